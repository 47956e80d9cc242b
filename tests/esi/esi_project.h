#pragma once
// A throw-away project folder for the slave description tests, with helpers that write its two
// source files and summarise the process-data objects of a written description.
#include "esi/esi_writer.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zz::test {

// One row of EtherCAT_Slave.xml; a null Enable leaves the attribute out.
struct VarRow {
    const char* enable;
    const char* type;
    const char* length;
    const char* name;
};

inline std::vector<VarRow> repeated(VarRow row, int times) {
    return std::vector<VarRow>(times, row);
}

class TempProject {
  public:
    const std::filesystem::path& folder() const { return temp_.path(); }

    void writeFile(const std::string& name, const std::string& bytes) const { temp_.write(name, bytes); }

    void writeParGen(const char* revision, const char* name, const char* node) const {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("Par_Gen");
        if (revision) root.append_child("EtherCAT_Slave_Revision_Number").text().set(revision);
        if (name) root.append_child("EtherCAT_Slave_Name").text().set(name);
        if (node) root.append_child("EtherCAT_Slave_Node_Address").text().set(node);
        doc.save_file((folder() / "ParGen.xml").c_str());
    }

    void writeVariables(const std::vector<VarRow>& slaveToMaster,
                        const std::vector<VarRow>& masterToSlave) const {
        pugi::xml_document doc;
        pugi::xml_node vars = doc.append_child("EtherCAT_Slave").append_child("EtherCAT_Slave_Variables");
        const auto fill = [](pugi::xml_node direction, const std::vector<VarRow>& rows) {
            for (const VarRow& r : rows) {
                pugi::xml_node row = direction.append_child("row");
                if (r.enable) row.append_attribute("Enable") = r.enable;
                row.append_attribute("Type") = r.type;
                row.append_attribute("Length") = r.length;
                row.append_attribute("Name") = r.name;
            }
        };
        fill(vars.append_child("EtherCAT_Slave_To_Master"), slaveToMaster);
        fill(vars.append_child("EtherCAT_Master_To_Slave"), masterToSlave);
        doc.save_file((folder() / "EtherCAT_Slave.xml").c_str());
    }

    std::string esi() const { return composeEsiFile(Read_ESI_Data(folder())); }

  private:
    TempFolder temp_;
};

// The process-data objects of one kind ("RxPdo" or "TxPdo"), one line each: its index and name, then
// every entry as index:bits:type (a filler as index:bits).
inline std::string pdoSummary(const std::string& esi, const char* kind) {
    pugi::xml_document doc;
    if (!doc.load_string(esi.c_str())) return "not well-formed";
    std::string out;
    for (pugi::xml_node pdo :
         doc.child("EtherCATInfo").child("Descriptions").child("Devices").child("Device").children(kind)) {
        out += std::string(pdo.child_value("Index")) + " " + pdo.child_value("Name") + ":";
        for (pugi::xml_node e : pdo.children("Entry")) {
            out += std::string(" ") + e.child_value("Index") + ":" + e.child_value("BitLen");
            if (e.child("DataType")) out += std::string(":") + e.child_value("DataType");
        }
        out += "\n";
    }
    return out;
}

// The start address of the outputs' sync manager, as written.
inline std::string outputsSyncManagerStart(const std::string& esi) {
    pugi::xml_document doc;
    doc.load_string(esi.c_str());
    for (pugi::xml_node sm :
         doc.child("EtherCATInfo").child("Descriptions").child("Devices").child("Device").children("Sm"))
        if (std::string(sm.child_value()) == "Outputs") return sm.attribute("StartAddress").value();
    return "none";
}

} // namespace zz::test
