// The compile over a project folder: the first byte picks which of the five project files of the sample
// project is replaced by the remaining bytes. The compile never writes here; it only builds the banks.
#include "image/compile.h"
#include "shell/project_paths.h"
#include "fuzz_folder.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& project = zz::fuzz::sampleProject();
    const zz::ProjectPaths paths = zz::projectPaths(project);
    const std::array<std::filesystem::path, 5> files = {paths.parGen(), paths.canReceive(), paths.canSend(),
                                                        paths.etherCATGroup(), paths.etherCATSlave()};
    const auto& target = files[data[0] % files.size()];
    std::string original;
    {
        std::ifstream in(target, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    zz::fuzz::writeBytes(target, zz::fuzz::asText(data + 1, size - 1));
    const zz::CompileResult result = zz::compileProject(project, '.');
    if (!result.failure && result.banks.bank1.size() != 2048) std::abort();
    zz::fuzz::writeBytes(target, original);
    return 0;
}
