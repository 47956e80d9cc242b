// Compiling the largest project the editors can make (512 receive and 512 send rules, 256 variables
// with names and initial values in each direction, 16 groups in each direction), against the floor of
// only parsing the same five files with pugixml.
#include "common/atomic_file.h"
#include "common/xml_access.h"
#include "image/compile.h"
#include "shell/project_paths.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using zz::addTextElement;

void setAttributes(pugi::xml_node row, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values) row.append_attribute(name).set_value(value.c_str());
}

void save(pugi::xml_document& doc, const std::filesystem::path& file) {
    if (!zz::saveProjectXml(doc, file).ok) std::abort();
}

void writeRules(const std::filesystem::path& file, const char* root, bool send) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child(root);
    for (int i = 0; i < 512; ++i) {
        pugi::xml_node row = r.append_child("row");
        setAttributes(row, {{"Enable", "Y"}, {"COBID", std::to_string(i + 1)}, {"CAN_Type", "2.0A (11 bits)"}, {"Dim", "8"}});
        if (send)
            setAttributes(row, {{"OnChange", "Y"}, {"OnCMD", "N"}, {"OnTimer", "Y"}, {"Time", "100"}});
        else
            setAttributes(row, {{"TimeOut", "1000"}});
        for (int k = 1; k <= 8; ++k)
            row.append_attribute(("Byte" + std::to_string(k)).c_str()).set_value(std::to_string((i * 8 + k) % 2000).c_str());
        setAttributes(row, {{"Mnemonic", "Frame " + std::to_string(i)}});
    }
    save(doc, file);
}

void writeGroups(const std::filesystem::path& file) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("PROFINET_Master_to_Modbus_TCP_Master");
    for (const char* section : {"Slave_to_Master", "Master_to_Slave"}) {
        pugi::xml_node s = r.append_child(section);
        for (int g = 0; g < 16; ++g)
            setAttributes(s.append_child("row"),
                          {{"Group_Name", "Group " + std::to_string(g)}, {"Num_Variables", "16"}, {"Mnemonic", ""}});
    }
    save(doc, file);
}

void writeVariables(const std::filesystem::path& file) {
    static const char* types[] = {"Bool", "Int8", "Int16", "Int32", "UInt8", "UInt16", "UInt32", "Float32", "Array", "String"};
    static const char* values[] = {"1", "-5", "1234", "-100000", "200", "60000", "3000000000", "21.5", "0A0B0C0D", "Boiler"};
    pugi::xml_document doc;
    pugi::xml_node lists = doc.append_child("EtherCAT_Slave").append_child("EtherCAT_Slave_Variables");
    for (const char* section : {"EtherCAT_Slave_To_Master", "EtherCAT_Master_To_Slave"}) {
        const bool slaveToMaster = std::string(section) == "EtherCAT_Slave_To_Master";
        pugi::xml_node s = lists.append_child(section);
        for (int j = 0; j < 256; ++j) {
            pugi::xml_node row = s.append_child("row");
            const int t = j % 10;
            setAttributes(row, {{"Enable", "Y"}, {"Type", types[t]}, {"Length", t >= 8 ? "10" : "4"},
                                {"Name", std::string("Process variable ") + std::to_string(j)}});
            if (slaveToMaster) setAttributes(row, {{"InitValue", values[t]}});
            setAttributes(row, {{"Position", std::to_string(j * 4)}, {"BitStart", "0"}, {"Group", "Group"}, {"Mnemonic", "m"}});
        }
    }
    save(doc, file);
}

// Written once, into a folder removed when the program ends.
struct MaximalProject {
    zz::test::TempFolder folder;
    MaximalProject() {
        const zz::ProjectPaths paths = zz::projectPaths(folder.path());
        pugi::xml_document parGen;
        pugi::xml_node r = parGen.append_child("Par_Gen");
        addTextElement(r, "EtherCAT_Slave_Name", "Bench");
        addTextElement(r, "CAN_ReturnInitValue", "1");
        save(parGen, paths.parGen());
        writeRules(paths.canReceive(), "Receive_Frames", false);
        writeRules(paths.canSend(), "Transmit_Frames", true);
        writeGroups(paths.etherCATGroup());
        writeVariables(paths.etherCATSlave());
    }
};

const std::filesystem::path& maximalProject() {
    static const MaximalProject project;
    return project.folder.path();
}

bool compileOnce(const std::filesystem::path& folder) {
    zz::CompileResult r = zz::compileProject(folder, '.');
    benchmark::DoNotOptimize(r.banks.bank2.data());
    return !r.failure;
}

// The floor: reading and parsing the five files, nothing else.
void parseOnce(const zz::ProjectPaths& paths) {
    for (const auto* file : {&paths.parGen(), &paths.canReceive(), &paths.canSend(), &paths.etherCATGroup(),
                             &paths.etherCATSlave()}) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(file->c_str()));
    }
}

void BM_CompileMaximalProject(benchmark::State& state) {
    const auto& folder = maximalProject();
    for (auto _ : state)
        if (!compileOnce(folder)) state.SkipWithError("compile failed");
}
BENCHMARK(BM_CompileMaximalProject)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ParseMaximalProjectOnly(benchmark::State& state) {
    const zz::ProjectPaths paths = zz::projectPaths(maximalProject());
    for (auto _ : state) parseOnce(paths);
}
BENCHMARK(BM_ParseMaximalProjectOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The two in turns within one loop, so that a busy moment of the machine weighs on both alike. The
// counter is the figure the compile is held to: its time over the floor's, at most 2.
void BM_CompileOverParseFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& folder = maximalProject();
    const zz::ProjectPaths paths = zz::projectPaths(folder);
    Clock::duration compiling{};
    Clock::duration parsing{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!compileOnce(folder)) state.SkipWithError("compile failed");
        const auto compiled = Clock::now();
        parseOnce(paths);
        parsing += Clock::now() - compiled;
        compiling += compiled - start;
    }
    state.counters["compile_over_parse"] =
        static_cast<double>(compiling.count()) / static_cast<double>(parsing.count());
}
BENCHMARK(BM_CompileOverParseFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
