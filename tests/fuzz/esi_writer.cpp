// The slave description written from a project whose EtherCAT_Slave.xml holds the fuzzed bytes.
#include "esi/esi_writer.h"
#include "shell/project_paths.h"
#include "fuzz_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& project = zz::fuzz::sampleProject();
    zz::fuzz::writeBytes(zz::projectPaths(project).etherCATSlave(), zz::fuzz::asText(data, size));
    const std::string bytes = zz::composeEsiFile(zz::Read_ESI_Data(project));
    // The description is single-byte text ended by CR LF on every line.
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") std::abort();
    return 0;
}
