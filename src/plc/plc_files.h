#pragma once
// The files of the PLC code: Structured Text, PLCopen XML or both, named the same in every project so
// that a PLC project imports them again after a change.
#include "common/load_status.h"
#include "plc/plc_code.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zz {

enum class PlcFormat { StructuredText, PlcOpen, Both };

inline constexpr char kPlcStructuredTextFile[] = "ProcessData.st";
inline constexpr char kPlcOpenFile[] = "ProcessData.xml";

struct PlcFile {
    std::string name;
    std::string text;
};

std::vector<PlcFile> plcFiles(const PlcCode& code, PlcFormat format);

// Writes the files into `folder` (made when missing), all or none.
SaveResult savePlcFiles(const std::vector<PlcFile>& files, const std::filesystem::path& folder);

} // namespace zz
