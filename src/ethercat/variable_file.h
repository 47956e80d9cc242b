#pragma once
// EtherCAT_Slave.xml: the two variable lists. Only the variable editor writes it; the ESI writer and
// the image compiler read it too.
#include "common/load_status.h"
#include "common/xml_access.h"
#include "ethercat/file_reading.h"
#include "ethercat/variables.h"

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

struct VariablesLoad {
    EtherCATVariables variables;
    FileReading reading;
};

// The editor's reading: the n-th row element of a direction fills slot n + 1, rows beyond the 256
// slots are not loaded and are reported. Anything but Enable "N" is enabled; the type rule runs before
// the file's Length is set, so the file's Length wins and the lock follows the type. Position, Start
// Bit and Group are not read: the editor recomputes them.
VariablesLoad loadVariables(const std::filesystem::path& path);

// The same reading of a file already parsed.
VariablesLoad variablesOf(const XmlFile& file);

// The row elements of one direction's list, whatever their names, in a parsed file's root element.
std::vector<pugi::xml_node> variableRows(pugi::xml_node root, Direction d);

// What the editor's layout reads of a row (as the editor reads it): anything but Enable "N" is
// enabled; Type and Length are the file's, empty when missing. Texts live as long as the document.
struct VariableLayoutFields {
    bool enabled = true;
    std::string_view type;
    std::string_view length;
};
VariableLayoutFields variableLayoutFields(RowAttributes& row);

// One row as the device takes it, which the compile lays into bank 2: only Enable "Y" is taken (a row
// that is not taken is read no further), and Position and Start Bit are the file's, not the editor's
// layout; a value that is not a number reads as 0. Texts are null when missing and live as long as the
// document.
struct VariableDeviceRow {
    bool taken = false;
    const char* type = nullptr;
    const char* length = nullptr;
    std::string_view name;
    std::string_view initValue; // Slave to Master only
    std::int32_t position = 0;
    std::uint8_t startBit = 0;
};
VariableDeviceRow variableDeviceRow(pugi::xml_node row, Direction d);

// Both readings of one row in one pass over it, for a reader that shows the device's rows beside the
// editor's layout.
struct VariableReadings {
    VariableLayoutFields layout;
    VariableDeviceRow device;
};
VariableReadings variableReadings(pugi::xml_node row, Direction d);

// One row per row of each list, disabled rows included, values as the table holds them.
SaveResult saveVariables(const EtherCATVariables& variables, const std::filesystem::path& path);
// The bytes saveVariables writes.
std::string variablesText(const EtherCATVariables& variables);

} // namespace zz
