// zadezorere-cli plc: what it writes and refuses, the manifest tools read, and PLCopen XML that the
// exchange format's schema takes for every shared CAN database.
#include "candb/dbc_test_support.h"
#include "cli/report_tree.h"
#include "plc/plc_harness.h"
#include "plc/plc_project.h"
#include "support/run_cli.h"
#include "support/run_program.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zz {
namespace {

using test::readText;

std::filesystem::path copyOfSample(const test::TempFolder& folder) {
    const auto project = folder.path() / "Plant1";
    test::copySampleProject(project);
    return project;
}

TEST(PlcCommand, SampleProjectWithoutSignalsGetsItsDeclarations) {
    const test::TempFolder folder;
    const auto project = copyOfSample(folder);
    const auto out = folder.path() / "plc";
    const test::CliRun mapped = test::runCli({"plc", project.string(), "--out", out.string()});
    ASSERT_EQ(mapped.status, 0) << mapped.output;
    const std::string st = readText(out / "ProcessData.st");
    EXPECT_NE(st.find("Boiler_temperature AT %I* : REAL;"), std::string::npos) << st;
    EXPECT_NE(st.find("Temperature_setpoint AT %Q* : UINT;"), std::string::npos) << st;
    EXPECT_NE(st.find("Firmware_tag AT %I* : STRING(7);"), std::string::npos) << st;
    // Only the mapped form is checked for the absence of CONFIGURATION; the located form below is
    // the one handed to the IEC compiler.
    EXPECT_EQ(st.find("CONFIGURATION"), std::string::npos) << "the mapped form is for the engineering tool";

    // With input base 100 and output base 200, the first input, a REAL, lands on double word
    // %ID100, Pump_running lands on bit 0 of byte 110 (ten bytes past the input base), and the
    // first output, a UINT, lands on word %QW200.
    const test::CliRun located = test::runCli({"plc", project.string(), "--out", out.string(), "--addresses",
                                               "located", "--input-base", "100", "--output-base", "200"});
    ASSERT_EQ(located.status, 0) << located.output;
    const std::string standard = readText(out / "ProcessData.st");
    EXPECT_NE(standard.find("Boiler_temperature AT %ID100 : REAL;"), std::string::npos) << standard;
    EXPECT_NE(standard.find("Pump_running AT %IX110.0 : BOOL;"), std::string::npos) << standard;
    EXPECT_NE(standard.find("Temperature_setpoint AT %QW200 : UINT;"), std::string::npos) << standard;
    // The compiler is needed only for the last step, so the address checks above run even where it
    // is missing.
    if (!std::filesystem::exists(test::iecCompiler())) GTEST_SKIP() << "no IEC compiler beside the project";
    // The compiler gets the lib folder beside itself through -I and the temporary folder through
    // -T, and compiles the located ProcessData.st; the file text is printed on failure to show
    // which declaration it rejected.
    const test::ProgramRun compiled = test::runProgram(
        test::iecCompiler().string(), {"-I", (test::iecCompiler().parent_path() / "lib").string(), "-T",
                                       folder.path().string(), (out / "ProcessData.st").string()});
    EXPECT_EQ(compiled.status, 0) << compiled.out << compiled.err << standard;
}

TEST(PlcCommand, RefusesWhatCheckRefusesWithTheSameLine) {
    const test::TempFolder folder;
    const auto project = copyOfSample(folder);
    // Truncated XML that check must reject; the unnamed std::ofstream is closed at the end of the
    // statement, so the file is complete before check reads it.
    std::ofstream(project / "CAN_Rec_Frames.xml") << "<CAN_Rec_Frames><row";
    const test::CliRun check = test::runCli({"check", project.string()});
    ASSERT_EQ(check.status, 1);
    // The refused line runs from the file's name in check's output; the comparison below keeps it
    // only up to and including its first newline.
    const std::string refusedLine = check.out.substr(check.out.find("CAN_Rec_Frames.xml:"));
    const auto out = folder.path() / "plc";
    const test::CliRun plc = test::runCli({"plc", project.string(), "--out", out.string()});
    EXPECT_EQ(plc.status, 1);
    // plc must report the very same line as check, on its error stream.
    EXPECT_EQ(plc.err, refusedLine.substr(0, refusedLine.find('\n') + 1));
    // No out folder at all: the refusal comes before anything is written.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The files the code is made from, damaged or naming nothing: no code rather than code without them.
TEST(PlcCommand, RefusesADamagedSignalsFileAndAnUnnamedVariable) {
    const test::TempFolder folder;
    const auto project = copyOfSample(folder);
    const auto out = folder.path() / "plc";
    // A signals file cut off inside an element, so plc must refuse to build code from it.
    std::ofstream(project / "CAN_Signals.xml") << "<CAN_Signals><message";
    const test::CliRun damaged = test::runCli({"plc", project.string(), "--out", out.string()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("CAN_Signals.xml"), std::string::npos) << damaged.err;
    // Without the damaged signals file, the second run gets past the signals and reaches the
    // variables, so its refusal can only come from the empty name.
    std::filesystem::remove(project / "CAN_Signals.xml");
    std::string variables = readText(project / "EtherCAT_Slave.xml");
    // 25 is the length of Name="Boiler temperature" (6 for Name=", 18 for the name, 1 for the
    // closing quote), so the whole attribute becomes Name="".
    variables.replace(variables.find("Name=\"Boiler temperature\""), 25, "Name=\"\"");
    std::ofstream(project / "EtherCAT_Slave.xml") << variables;
    const test::CliRun unnamed = test::runCli({"plc", project.string(), "--out", out.string()});
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_NE(unnamed.err.find("Name must not be empty"), std::string::npos) << unnamed.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Builds a project from multiplex.dbc with every message received, then asks for both output
// formats and the JSON manifest on standard output.
TEST(PlcCommand, ManifestNamesBlocksPortsAndFiles) {
    const std::filesystem::path dbc = test::sharedDbcFolder() / "multiplex.dbc";
    if (!std::filesystem::exists(dbc)) GTEST_SKIP() << "no shared DBC files";
    const test::TempFolder folder;
    const auto project = folder.path() / "P";
    std::filesystem::create_directories(project);
    ASSERT_EQ(test::runCli({"import-dbc", project.string(), dbc.string(), "--receive", "all"}).status, 0);
    const auto out = folder.path() / "plc";
    const test::CliRun run =
        test::runCli({"plc", project.string(), "--out", out.string(), "--format", "both", "--json"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& json = run.out;
    // The manifest lists the files in order, .st then .xml; the decode block's identifier is
    // written with eight hex digits; the multiplexor is a Bytes_1 port bound to its variable;
    // BIT_J carries its multiplex value 8 and names its presence port.
    for (const std::string& expected :
         {"\"files\":[\"" + (out / "ProcessData.st").string() + "\",\"" + (out / "ProcessData.xml").string() +
              "\"]",
          std::string("\"name\":\"Message1_Decode\",\"kind\":\"decode\",\"message\":\"Message1\","
                      "\"identifier\":\"0x00123456\""),
          std::string("{\"name\":\"Multiplexor\",\"type\":\"Bytes_1\",\"variable\":\"Multiplexor\"}"),
          std::string(
              "{\"name\":\"BIT_J\",\"type\":\"BOOL\",\"signal\":\"Message1.BIT_J\",\"multiplexValue\":8,"
              "\"presence\":\"BIT_J_Present\"}")})
        EXPECT_NE(json.find(expected), std::string::npos) << expected << " in\n" << json;
    EXPECT_TRUE(std::filesystem::exists(out / "ProcessData.xml"));
}

// PLCopen XML of every shared database, in both forms, as the schema of the exchange format takes it.
TEST(PlcCommand, PlcOpenIsValidForEverySharedDatabase) {
    // The PLCopen schema and xmllint both come from outside the project; without either, the test
    // is skipped, not failed.
    const std::filesystem::path schema =
        std::filesystem::path(ZZ_SHARED_DIR) / "plcopen" / "tc6_xml_v201.xsd";
    if (!std::filesystem::exists(schema)) GTEST_SKIP() << "no PLCopen schema beside the project";
    if (!std::filesystem::exists("/usr/bin/xmllint")) GTEST_SKIP() << "no xmllint (libxml2-utils)";
    for (const auto& file : test::sharedDbcFiles()) {
        SCOPED_TRACE(file.filename().string());
        const CanDatabase db = test::readFileOrFail(file);
        // A database with no messages gives nothing to import, so there is no code to check.
        if (db.messages.empty()) continue;
        const test::TempFolder folder;
        const auto project = folder.path() / "P";
        std::filesystem::create_directories(project);
        const auto imported = test::importFitting(
            project, db,
            std::vector<std::optional<CanImportDirection>>(db.messages.size(), CanImportDirection::Receive));
        // importFitting returns text only when the import fails, and that text becomes the failure
        // message.
        ASSERT_FALSE(imported) << *imported;
        // Each address form gets its own out folder, so the located run cannot replace the mapped
        // run's XML.
        for (const char* addresses : {"mapped", "located"}) {
            const auto out = folder.path() / addresses;
            const test::CliRun run = test::runCli({"plc", project.string(), "--out", out.string(), "--format",
                                                   "plcopen", "--addresses", addresses});
            ASSERT_EQ(run.status, 0) << run.output;
            // --noout stops xmllint echoing the document, so the exit status and the error stream
            // carry only the validation result.
            const test::ProgramRun valid =
                test::runProgram("/usr/bin/xmllint", {"--noout", "--schema", schema.string(),
                                                      (out / "ProcessData.xml").string()});
            EXPECT_EQ(valid.status, 0) << addresses << ": " << valid.err;
        }
    }
}

} // namespace
} // namespace zz
