/*
 * Tells whether a project lacks ParGen.xml and builds the warning for that case. The preset values
 * come from the bank 1 layout constants and a default ParGen header, not from any file.
 */
#include "image/built_in_presets.h"

#include "catalog/entries.h"
#include "image/bank1_layout.h"
#include "image/general_block.h"
#include "workspace/project_paths.h"

#include <string>

namespace zz {

bool compilesWithBuiltInPresets(const std::filesystem::path& projectFolder, const XmlLoader& load) {
    XmlFile file;
    load(projectFilePath(projectFolder, kParGenFile), file);
    // Only a missing file counts; a damaged ParGen.xml returns false.
    return file.status == LoadStatus::Missing;
}

Message builtInPresetsWarning() {
    std::string ip;
    for (const std::uint8_t octet : bank1::kPresetIp)
        ip += (ip.empty() ? "" : ".") + std::to_string(octet);
    return Message::entry(kEntryPresetsNoParGen)
        .then(std::to_string(bank1::kPresetBitRate / 1000))
        .then(kEntryPresetsKbits)
        .then(ip)
        .then(kEntryPresetsSlaveName)
        .then(std::to_string(ParGenHeaderValues{}.nodeAddress))
        .then(kEntryPresetsNotShown);
}

} // namespace zz
