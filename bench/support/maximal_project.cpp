/*
 * Builds the largest project the benchmarks use, in a temporary folder kept for the program's
 * life. It writes general parameters, 512 receive and 512 send rules, 16 groups of 16 variables a
 * direction, 256 variables a direction and, on request, imported signals. Each file is assembled
 * as a pugixml document and written through writeFileAtomically. Any failed write aborts, so no
 * benchmark runs on a partial project. Two timing helpers sit beside it: the process's processor
 * time and a single compile.
 */
#include "support/maximal_project.h"

#include "canimport/signal_file.h"
#include "common/atomic_file.h"
#include "common/xml_access.h"
#include "ethercat/layout.h"
#include "ethercat/variables.h"
#include "image/compile.h"
#include "tests/support/temp_folder.h"
#include "workspace/project_paths.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace zz::bench {
namespace {

// Attributes are appended in the listed order after any the row already has.
void setAttributes(pugi::xml_node row, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values)
        row.append_attribute(name).set_value(value.c_str());
}

void save(pugi::xml_document& doc, const std::filesystem::path& file) {
    if (!zz::writeFileAtomically(file, zz::projectXmlText(doc)).ok) std::abort();
}

// Rows get identifiers 1 to 512 as 8-byte 11-bit frames. Send rows add change and timer triggers
// every 100, and receive rows a timeout of 1000.
void writeRules(const std::filesystem::path& file, const char* root, bool send) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child(root);
    for (int i = 0; i < 512; ++i) {
        pugi::xml_node row = r.append_child("row");
        setAttributes(row, {{"Enable", "Y"},
                            {"COBID", std::to_string(i + 1)},
                            {"CAN_Type", "2.0A (11 bits)"},
                            {"Dim", "8"}});
        if (send)
            setAttributes(row, {{"OnChange", "Y"}, {"OnCMD", "N"}, {"OnTimer", "Y"}, {"Time", "100"}});
        else
            setAttributes(row, {{"TimeOut", "1000"}});
        // Byte k of row i holds (i * 8 + k) % 2000, so the values wrap to 0 at row 249, byte 8
        // (1992 + 8 = 2000).
        for (int k = 1; k <= 8; ++k)
            row.append_attribute(("Byte" + std::to_string(k)).c_str())
                .set_value(std::to_string((i * 8 + k) % 2000).c_str());
        setAttributes(row, {{"Mnemonic", "Frame " + std::to_string(i)}});
    }
    save(doc, file);
}

// Each direction gets 16 groups of 16 variables, 256 in all, the count writeVariables lays out.
void writeGroups(const std::filesystem::path& file) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("PROFINET_Master_to_Modbus_TCP_Master");
    for (const char* section : {"Slave_to_Master", "Master_to_Slave"}) {
        pugi::xml_node s = r.append_child(section);
        for (int g = 0; g < 16; ++g)
            setAttributes(
                s.append_child("row"),
                {{"Group_Name", "Group " + std::to_string(g)}, {"Num_Variables", "16"}, {"Mnemonic", ""}});
    }
    save(doc, file);
}

void writeVariables(const std::filesystem::path& file) {
    // The two tables run in parallel: variable j takes type j % 10 and the value at the same
    // index.
    static const char* types[] = {"Bool",   "Int8",   "Int16",   "Int32", "UInt8",
                                  "UInt16", "UInt32", "Float32", "Array", "String"};
    static const char* values[] = {"1",     "-5",         "1234", "-100000",  "200",
                                   "60000", "3000000000", "21.5", "0A0B0C0D", "Boiler"};
    pugi::xml_document doc;
    pugi::xml_node lists = doc.append_child("EtherCAT_Slave").append_child("EtherCAT_Slave_Variables");
    for (const char* section : {"EtherCAT_Slave_To_Master", "EtherCAT_Master_To_Slave"}) {
        const bool slaveToMaster = std::string(section) == "EtherCAT_Slave_To_Master";
        pugi::xml_node s = lists.append_child(section);
        // Positions as the variable editor lays them out, as in every file it saves.
        zz::VariableTable laid(zz::kVariableSlots);
        for (int j = 0; j < 256; ++j) {
            laid[static_cast<std::size_t>(j)].type = types[j % 10];
            // Array and String, the last two types, take length 10; the others take 4.
            laid[static_cast<std::size_t>(j)].length = j % 10 >= 8 ? "10" : "4";
        }
        // The table holds kVariableSlots rows, of which only the first 256 are set. The positions
        // and start bits read below come from this call.
        zz::Calc_Position_Bit(laid);
        for (int j = 0; j < 256; ++j) {
            pugi::xml_node row = s.append_child("row");
            const int t = j % 10;
            const zz::VariableRow& at = laid[static_cast<std::size_t>(j)];
            setAttributes(row, {{"Enable", "Y"},
                                {"Type", types[t]},
                                {"Length", t >= 8 ? "10" : "4"},
                                {"Name", std::string("Process variable ") + std::to_string(j)}});
            // Only slave-to-master rows carry an initial value.
            if (slaveToMaster) setAttributes(row, {{"InitValue", values[t]}});
            setAttributes(row, {{"Position", at.position},
                                {"BitStart", at.startBit},
                                {"Group", "Group"},
                                {"Mnemonic", "m"}});
        }
    }
    save(doc, file);
}

// The most an import brings: every message takes a variable of its own, so at most 256 messages a
// direction, here the rules of the first 256 rows, each with four 16-bit signals over its eight bytes,
// each naming a variable of its direction.
void writeSignals(const std::filesystem::path& file) {
    std::vector<zz::ImportedMessage> messages;
    for (const auto direction : {zz::CanImportDirection::Receive, zz::CanImportDirection::Send})
        for (int i = 0; i < zz::kVariableSlots; ++i) {
            zz::ImportedMessage& m = messages.emplace_back();
            m.name = "Frame" + std::to_string(i);
            m.id = static_cast<std::uint32_t>(i + 1);
            m.direction = direction;
            m.ruleRow = i + 1;
            for (int k = 0; k < 4; ++k) {
                zz::ImportedSignal& s = m.signals.emplace_back();
                s.name = "Signal" + std::to_string(k);
                s.carried = zz::SignalCarriage::Decoded;
                // Message 70, signal 2 takes variable (280 + 2) % 256 = 26, so every 64 messages
                // reuse the same 256 variables.
                s.variable = "Process variable " + std::to_string((i * 4 + k) % 256);
                s.decode.bitLength = 16;
                s.decode.factor = 0.1;
                s.decode.unit = "V";
                // Signal k starts at bit 16 * k (0, 16, 32, 48), so four 16-bit signals fill the
                // eight bytes.
                s.frame = zz::FramePlace{16 * k, true};
            }
        }
    if (!zz::saveCanSignals(messages, file).ok) std::abort();
}

struct MaximalProject {
    zz::test::TempFolder folder;
    // Parameters carry only the slave name and one CAN setting. The signals file is written only
    // when asked for.
    explicit MaximalProject(bool withSignals = false) {
        const zz::ProjectPaths paths = zz::projectPaths(folder.path());
        pugi::xml_document parGen;
        pugi::xml_node r = parGen.append_child("Par_Gen");
        zz::addTextElement(r, "EtherCAT_Slave_Name", "Bench");
        zz::addTextElement(r, "CAN_ReturnInitValue", "1");
        save(parGen, paths.parGen());
        writeRules(paths.canReceive(), "Receive_Frames", false);
        writeRules(paths.canSend(), "Transmit_Frames", true);
        writeGroups(paths.etherCATGroup());
        writeVariables(paths.etherCATSlave());
        if (withSignals) writeSignals(folder.path() / zz::kCanSignalsFileName);
    }
};

} // namespace

// Built on the first call and kept. The two functions hold separate statics, so calling both
// builds two folders.
const std::filesystem::path& maximalProject() {
    static const MaximalProject project;
    return project.folder.path();
}

const std::filesystem::path& maximalProjectWithSignals() {
    static const MaximalProject project(true);
    return project.folder.path();
}

// Seconds and nanoseconds are joined into one count: 2 s and 5 ns give 2000000005.
std::int64_t processorNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// Returns true when the compile reports no failure. The second bank's data is kept observable so
// the compile is not optimized away.
bool compileOnce(const std::filesystem::path& folder) {
    zz::CompileResult r = zz::compileProject(folder, '.');
    benchmark::DoNotOptimize(r.banks.bank2.data());
    return !r.failure;
}

} // namespace zz::bench
