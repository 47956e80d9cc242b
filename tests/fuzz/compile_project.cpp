// The compile of the sample project with one of its five files replaced: the first byte picks which
// (0 ParGen, 1 CAN receive, 2 CAN send, 3 groups, 4 variables), the remaining bytes are its content.
#include "fuzz_input.h"
#include "image/compile.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::array<std::string_view, 5> kFiles = {
        "ParGen.xml", "CAN_Rec_Frames.xml", "CAN_Send_Frames.xml", "EtherCAT_Slave_Group.xml",
        "EtherCAT_Slave.xml"};
    const std::string_view replaced = kFiles[data[0] % kFiles.size()];
    const zz::CompileResult result = zz::compileProject(
        zz::fuzz::kProjectFolder, '.', zz::fuzz::sampleWith(replaced, zz::fuzz::asText(data + 1, size - 1)));
    if (!result.failure && result.banks.bank1.size() != 2048) std::abort();
    return 0;
}
