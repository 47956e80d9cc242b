/*
 * Renders a PlcCode into one or both text files for the chosen format and writes them into one
 * folder as a single step.
 */
#include "plc/plc_files.h"

#include "common/atomic_file.h"
#include "plc/plcopen_text.h"
#include "plc/st_text.h"

namespace zz {

std::vector<PlcFile> plcFiles(const PlcCode& code, PlcFormat format) {
    std::vector<PlcFile> files;
    // Both produces both files: anything but PlcOpen adds Structured Text, and anything but
    // StructuredText adds XML.
    if (format != PlcFormat::PlcOpen) files.push_back({kPlcStructuredTextFile, structuredText(code)});
    if (format != PlcFormat::StructuredText) files.push_back({kPlcOpenFile, plcOpenText(code)});
    return files;
}

SaveResult savePlcFiles(const std::vector<PlcFile>& files, const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload reports failure as a SaveResult instead of throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec) return SaveResult::failure(ec.message(), folder);
    std::vector<std::pair<std::filesystem::path, std::string_view>> targets;
    for (const PlcFile& f : files)
        targets.emplace_back(folder / f.name, f.text);
    return writeFilesTogether(targets);
}

} // namespace zz
