#pragma once
// The update job file Ethernet_Update.xml: what the external updater transfers to the device. It lies in
// the program folder beside the updater, which finds it there without being told.
#include "common/load_status.h"
#include "common/message.h"

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zz {

inline constexpr std::string_view kUpdateJobFileName = "Ethernet_Update.xml";
inline constexpr std::string_view kUpdaterFileName = "Ethernet_Update.exe";
inline constexpr std::string_view kFirmwareFileName = "Zed48E26.sim";
// The protection code of this converter model, checked by the device's boot loader.
inline constexpr std::string_view kProtectionCode = "0x4C7";

// The choices of the update dialog's option list, at their positions in the list.
enum class UpdateOption : int { FirmwareAndConfiguration = 0, Firmware = 1, Configuration = 2 };

// An option list position as an option; positions outside the list give the first option.
UpdateOption updateOptionAt(int index);

struct UpdateJob {
    std::string deviceAddress; // the octet texts joined by "."
    UpdateOption option = UpdateOption::FirmwareAndConfiguration;
    bool readBack = true;
    std::filesystem::path masterFolder;  // holds the firmware file
    std::filesystem::path projectFolder; // holds bin/bank1.bin and bin/bank2.bin
};

std::filesystem::path updateJobPath(const std::filesystem::path& workspaceFolder);
std::filesystem::path updaterPath(const std::filesystem::path& workspaceFolder);

// Rebuilds `doc` as the job's document.
void buildUpdateJob(const UpdateJob& job, pugi::xml_document& doc);
// Compile_XML_Parameter_New_Boot: writes the job file into the workspace, replacing any earlier one.
SaveResult writeUpdateJob(const UpdateJob& job, const std::filesystem::path& workspaceFolder);
// What the user is told when the job file cannot be written: the file, then the system's reason.
Message jobNotWritten(const std::filesystem::path& workspaceFolder, const SaveResult& failure);

} // namespace zz
