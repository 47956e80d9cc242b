/*
 * Runs the compile and writes its two banks to the project's bank files, creating their folder
 * first. A compile failure is returned without touching the disk.
 */
#include "image/compile_project.h"

#include "catalog/file_messages.h"
#include "common/atomic_file.h"
#include "workspace/project_paths.h"

#include <string_view>

namespace zz {
namespace {

std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    // Views the bytes as characters without copying, for the writer that takes text.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::optional<Message> writeBankFiles(const std::filesystem::path& projectFolder,
                                      const CompiledBanks& banks) {
    const std::filesystem::path bank1 = bank1Path(projectFolder);
    const std::filesystem::path bank2 = bank2Path(projectFolder);
    std::error_code ec;
    std::filesystem::create_directories(bank1.parent_path(), ec);
    // A folder that cannot be created is reported against bank1's path, before either file is
    // written.
    if (ec)
        return fileNotWrittenMessage(bank1,
                                     SaveResult::failure(bank1.parent_path().string() + ": " + ec.message()));
    // Both files go through one call, so a failure replaces neither of them.
    const SaveResult r = writeFilesTogether({{bank1, asText(banks.bank1)}, {bank2, asText(banks.bank2)}});
    if (r.ok) return std::nullopt;
    // Neither file was replaced; the message names the one that failed.
    return fileNotWrittenMessage(r.file, r);
}

std::optional<Message> compileProjectToBankFiles(const std::filesystem::path& projectFolder) {
    const CompileResult compiled = compileProject(projectFolder);
    if (compiled.failure) return compiled.failure;
    return writeBankFiles(projectFolder, compiled.banks);
}

} // namespace zz
