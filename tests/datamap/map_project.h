#pragma once
// A small project for the data map's tests, clean as it stands: three Slave-to-Master variables (a
// UInt16 and two Bools sharing a byte) fed by one receive rule, one Master-to-Slave variable read by one
// send rule. Each test changes a row or adds one and writes the files.
#include "image/project_fixture.h"

#include <string>
#include <vector>

namespace zz::test {

// A rule row: the fields of its kind between the frame's and its bytes.
inline std::string ruleRow(const std::string& enable, const std::string& cobId, const std::string& type,
                           const std::string& dim, const std::string& fields,
                           const std::vector<std::string>& bytes) {
    std::string row = "<row Enable=\"" + enable + "\" COBID=\"" + cobId + "\" CAN_Type=\"" + type +
                      "\" Dim=\"" + dim + "\" " + fields;
    for (std::size_t k = 0; k < 8; ++k)
        row += " Byte" + std::to_string(k + 1) + "=\"" + (k < bytes.size() ? bytes[k] : "") + "\"";
    return row + " Mnemonic=\"\"/>";
}

inline std::string receiveRow(const std::string& enable, const std::string& cobId, const std::string& dim,
                              const std::vector<std::string>& bytes,
                              const std::string& type = "2.0A (11 bits)") {
    return ruleRow(enable, cobId, type, dim, "TimeOut=\"0\"", bytes);
}

inline std::string sendRow(const std::string& enable, const std::string& cobId, const std::string& dim,
                           const std::vector<std::string>& bytes,
                           const std::string& type = "2.0A (11 bits)") {
    return ruleRow(enable, cobId, type, dim, "OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\"", bytes);
}

inline std::string variableRow(const std::string& enable, const std::string& type, const std::string& length,
                               const std::string& name, const std::string& position,
                               const std::string& bit = "0") {
    return "<row Enable=\"" + enable + "\" Type=\"" + type + "\" Length=\"" + length + "\" Name=\"" + name +
           "\" InitValue=\"\" Position=\"" + position + "\" BitStart=\"" + bit +
           "\" Group=\"\" Mnemonic=\"\"/>";
}

struct MapProject {
    std::vector<std::string> receive{receiveRow("Y", "0x100", "3", {"0", "1", "2"})};
    std::vector<std::string> send{sendRow("Y", "0x200", "1", {"0"})};
    std::vector<std::string> slaveToMaster{variableRow("Y", "UInt16", "2", "Level", "0"),
                                           variableRow("Y", "Bool", "1", "Pump", "2", "0"),
                                           variableRow("Y", "Bool", "1", "Alarm", "2", "1")};
    std::vector<std::string> masterToSlave{variableRow("Y", "UInt8", "1", "Mode", "0")};

    void writeTo(const TempProject& p) const {
        const auto join = [](const std::vector<std::string>& rows) {
            std::string all;
            for (const auto& r : rows)
                all += r;
            return all;
        };
        p.receive(join(receive));
        p.send(join(send));
        p.variables(join(slaveToMaster), join(masterToSlave));
        p.groups("", "");
        p.parGen(""); // confirmed in Set Communication, as every project the map is drawn for here
    }
};

} // namespace zz::test
