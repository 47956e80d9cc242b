// The slave description written from the sample project whose EtherCAT_Slave.xml holds the fuzzed bytes.
#include "esi/esi_writer.h"

#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = zz::composeEsiFile(zz::Read_ESI_Data(
        zz::fuzz::kProjectFolder, zz::fuzz::sampleWith("EtherCAT_Slave.xml", zz::fuzz::asText(data, size))));
    // The description is single-byte text ended by CR LF on every line.
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") std::abort();
    return 0;
}
