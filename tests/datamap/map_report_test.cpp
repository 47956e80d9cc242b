// The map command of the command-line tool, and the HTML report both it and the configurator write.
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "datamap/data_map.h"
#include "imported_project.h"
#include "support/run_cli.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace zz::test {
namespace {

// Adding a send rule for 0x201 that reads M2S byte 9 sets up the warning: no Master-to-Slave
// variable writes byte 9, since Mode sits at 0.
TEST(MapCommand, PrintsEveryUsedByteAndTheFindings) {
    TempProject p;
    MapProject project;
    project.send.push_back(sendRow("Y", "0x201", "1", {"9"}));
    project.writeTo(p);
    const CliRun run = runCli({"map", p.folder()});
    // Warnings alone leave the exit status at 0.
    EXPECT_EQ(run.status, 0) << run.output; // warnings only
    // Receive bytes {0,1,2} put frame byte 3 on S2M position 2, where Pump and Alarm share the
    // byte on bits 0 and 1. Rows are counted from 1, so Pump is variable row 2.
    EXPECT_NE(
        run.output.find("S2M 2: written by receive rule row 1 (0x100) frame byte 3; read by Slave to Master "
                        "variable row 2 (Pump) bit 0, Slave to Master variable row 3 (Alarm) bit 1\n"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("M2S 9: read by send rule row 2 (0x201) frame byte 1\n"), std::string::npos);
    EXPECT_NE(
        run.output.find("warning send-reads-nothing M2S: Send reads nothing: a send byte is read where no "
                        "variable is written: send rule row 2 (0x201); position 9\n"),
        std::string::npos);
}

// Two faults are planted here: a double-mapped receive byte and a clashing send identifier.
TEST(MapCommand, JsonCarriesEachFindingsCodeSeverityDirectionPositionsAndRows) {
    TempProject p;
    MapProject project;
    // Frame bytes 2 and 3 now both write position 1, which is an error, so the exit status becomes
    // 1.
    project.receive[0] = receiveRow("Y", "0x100", "3", {"0", "1", "1"});
    // Decimal 512 is 0x200, the identifier of send row 1, so the two rows collide although they
    // are written differently.
    project.send.push_back(sendRow("Y", "512", "1", {"0"}));
    project.writeTo(p);
    const CliRun run = runCli({"map", "--json", p.folder()});
    EXPECT_EQ(run.status, 1) << run.output; // an error finding
    EXPECT_EQ(run.output.front(), '{');
    // The only newline is the last character.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one JSON object on one line";
    EXPECT_NE(run.output.find(
                  R"({"code":"double-mapped-byte","severity":"error","direction":"S2M",)"
                  R"("positions":[1],"rows":[{"table":"receive","row":1}],"message":"Double-mapped byte: )"),
              std::string::npos)
        << run.output;
    // Identifiers belong to the bus, not to a direction.
    EXPECT_NE(run.output.find(R"({"code":"duplicate-identifier","severity":"warning","positions":[],)"
                              R"("rows":[{"table":"send","row":1},{"table":"send","row":2}],)"),
              std::string::npos);
    EXPECT_NE(run.output.find(R"("file_problems":[])"), std::string::npos);
    // Level is a UInt16 at position 0, so it covers byte 1 at offset 1, and both writers of that
    // byte are listed.
    EXPECT_NE(
        run.output.find(
            R"({"position":1,"writers":[{"table":"receive","row":1,"frame_byte":2},)"
            R"({"table":"receive","row":1,"frame_byte":3}],"readers":[{"table":"S2M","row":1,"offset":1}]})"),
        std::string::npos);
}

// This test runs on a project with the CAN database imported, so bytes carry DBC signals.
TEST(MapCommand, ListsTheImportedSignalsOnTheirBytes) {
    TempProject p;
    importEngine(p);
    const CliRun text = runCli({"map", p.folder()});
    EXPECT_EQ(text.status, 0) << text.output;
    EXPECT_NE(text.output.find("; carries signal Status.Ready, start bit 0, 1 bit, signal Status.Fault"),
              std::string::npos)
        << text.output;
    const CliRun json = runCli({"map", "--json", p.folder()});
    // The imported variables come after the three rows MapProject writes, which makes row 4 the
    // first of them.
    EXPECT_NE(json.output.find(
                  R"("readers":[{"table":"S2M","row":4,"offset":0}],"signals":["Engine.EngineSpeed"]})"),
              std::string::npos)
        << json.output;
    // Torque is carried decoded: 10 bits from start bit 3, in big-endian order.
    EXPECT_NE(
        json.output.find(R"({"message":"Engine","signal":"Torque","variable":"Torque","carried":"decoded",)"
                         R"("start_bit":3,"bit_length":10,"little_endian":false,"first":)"),
        std::string::npos);
}

// This test compares the map command's message for an unreadable file with the check command's.
TEST(MapCommand, ADamagedFileIsReportedAsTheCheckReportsIt) {
    TempProject p;
    MapProject{}.writeTo(p);
    // The mismatched closing tag makes the slave file unreadable XML.
    p.write("EtherCAT_Slave.xml", "<EtherCAT_Slave><oops></EtherCAT_Slave>");
    const CliRun map = runCli({"map", p.folder()});
    const CliRun check = runCli({"check", p.folder()});
    const std::size_t at = check.output.find("EtherCAT_Slave.xml: ");
    ASSERT_NE(at, std::string::npos) << check.output;
    // The slice runs from the file name through its newline, so the map output must repeat the
    // whole line exactly.
    const std::string line = check.output.substr(at, check.output.find('\n', at) + 1 - at);
    EXPECT_NE(map.output.find(line), std::string::npos) << map.output;
    EXPECT_EQ(map.status, 1);
    // What could be read is still mapped: the rules and the bytes they use.
    EXPECT_NE(map.output.find("S2M 0: written by receive rule row 1 (0x100) frame byte 1\n"),
              std::string::npos);
}

// Status 2 covers a bad command line or a missing project folder. Status 1 is for a run that
// starts but fails.
TEST(MapCommand, UsageErrorsAndMissingFoldersExitWithTwo) {
    TempProject p;
    MapProject{}.writeTo(p);
    EXPECT_EQ(runCli({"map"}).status, 2);
    EXPECT_EQ(runCli({"map", p.folder(), "extra"}).status, 2);
    EXPECT_EQ(runCli({"map", p.folder(), "--html"}).status, 2);
    // The folder path is valid, but the folder does not exist.
    EXPECT_EQ(runCli({"map", p.folder() / "missing"}).status, 2);
    const CliRun help = runCli({"map", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: zadezorere-cli map PROJECT_DIR [--json] [--html FILE]"),
              std::string::npos);
    // This usage is valid, but the report's folder does not exist, so writing it fails with status
    // 1 rather than 2.
    EXPECT_EQ(runCli({"map", p.folder(), "--html", p.folder() / "no" / "r.html"}).status, 1);
}

// The report is XHTML: it parses as XML, and carries one picture per direction, the findings and the tables.
TEST(MapReport, IsWellFormedAndDrawsEachDirection) {
    TempProject p;
    MapProject project;
    // The entities decode to Level <&> "tank". The report must escape them again to stay
    // well-formed.
    project.slaveToMaster[0] = variableRow("Y", "UInt16", "2", "Level &lt;&amp;&gt; &quot;tank&quot;", "0");
    std::string send = sendRow("Y", "0x201", "1", {"9"});
    const std::string noMnemonic = "Mnemonic=\"\"";
    send.replace(send.find(noMnemonic), noMnemonic.size(), "Mnemonic=\"Valve &amp; fan\"");
    project.send.push_back(send);
    project.writeTo(p);
    const std::filesystem::path report = p.folder() / "map.html";
    // The trailing slash checks that the title still takes the project folder's name.
    ASSERT_EQ(runCli({"map", p.folder().string() + "/", "--html", report}).status, 0);
    pugi::xml_document doc;
    const std::string bytes = readText(report);
    const pugi::xml_parse_result parsed = doc.load_string(bytes.c_str());
    ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset;
    // Without link elements, the report carries its styles inline.
    EXPECT_EQ(bytes.find("<link"), std::string::npos) << "no external file";
    EXPECT_EQ(std::string(doc.child("html").child("head").child_value("title")),
              "Data Map - " + p.folder().filename().string());
    const pugi::xml_node body = doc.child("html").child("body");
    ASSERT_TRUE(body);
    // There are two pictures, one for S2M and one for M2S.
    EXPECT_EQ(body.select_nodes("svg").size(), 2u);
    EXPECT_NE(std::string(doc.child("html").child("head").child_value("style")).find("@page{size:A4"),
              std::string::npos);
    std::string text;
    // All the body's text is gathered, so a name can be found wherever it is rendered.
    for (const auto& n : body.select_nodes("descendant::text()"))
        text += n.node().value();
    EXPECT_NE(text.find("Level <&> \"tank\""), std::string::npos) << "names are escaped, not lost";
    EXPECT_NE(text.find("Send reads nothing"), std::string::npos);
    // The send rules' table names each frame as the rule editor does, Mnemonic included.
    const pugi::xpath_node_set sendRules = body.select_nodes("table[thead/tr/th='Mnemonic'][2]/tr");
    ASSERT_EQ(sendRules.size(), 2u);
    EXPECT_EQ(std::string(sendRules[1].node().select_node("td[4]").node().text().get()), "Valve & fan");
    // The byte the send rule reads from nothing is outlined as a warning.
    EXPECT_EQ(body.select_nodes("svg[2]//rect[@stroke='#E09000']").size(), 1u);
}

TEST(MapReport, IsWrittenInTheCatalogsLanguage) {
    TempProject p;
    MapProject{}.writeTo(p);
    Catalog catalog;
    catalog.resetToEnglish();
    // Only the title is overridden, so the heading shows that entry was taken from the catalog.
    catalog.set(kEntryMapTitle, "Mappa dei dati");
    const std::string html = dataMapHtml(analyseProject(p.folder()), catalog, "Plant & Co");
    // The project name is escaped in the heading, so & becomes &amp;.
    EXPECT_NE(html.find("<h1>Mappa dei dati: Plant &amp; Co</h1>"), std::string::npos) << html.substr(0, 800);
}

} // namespace
} // namespace zz::test
