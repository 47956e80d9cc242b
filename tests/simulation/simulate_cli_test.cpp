// zadezorere-cli simulate on the sample project with a small log: the summary, the CSV of changes, the
// sent frames as a log, the JSON report, the bank files given, and the exit statuses. Every time but the
// sent frames' (a log of the converter's frames keeps the log's clock) counts from the log's first frame.
#include "image/project_fixture.h"
#include "simulation/can_log.h"
#include "support/run_cli.h"
#include "support/sample_project.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>
#include <sstream>

namespace zz::test {
namespace {

const std::string kPlant = kSampleProject.string();

// 0x181 feeds Boiler temperature (Float32 22), 0x1A0 Return temperature (18) and Outside temperature
// (-256); 0x181's timeout of one second and 0x1A0's of two run out before the last frame. 0x1A0 is the
// fourth receive rule row: the third is disabled.
const char* const kLog = "(1700000000.000000) can0 181#0000B041\n"
                         "(1700000000.010000) can0 1A0#0000904100FF0000\n"
                         "(1700000000.020000) can0 7FF#01\n"
                         "(1700000000.030000) can0 181##1AA\n"
                         "(1700000000.040000) can0 181#R\n"
                         "(1700000000.050000) can0 20000080#0000000000000000\n"
                         "this is no frame\n"
                         "(1700000003.000000) can0 181#00000000\n";

class SimulateCommand : public ::testing::Test {
  protected:
    ScopedEnv locale{"LC_ALL", "C"};
    TempFolder folder;
    std::string log() const { return (folder.path() / "bus.log").string(); }
    std::string file(const char* name) const { return (folder.path() / name).string(); }
    void SetUp() override { writeText(log(), kLog); }
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(SimulateCommand, SummaryOfTheLog) {
    const CliRun run = runCli({"simulate", kPlant, "--can-log", log()});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line :
         {"Log lines read: 8\n", "Frames read: 4\n", "Frames taken by receive entries: 3\n",
          "Remote frames (not carried): 1\n", "CAN FD frames (not carried): 1\n", "Error frames: 1\n",
          "Malformed lines: 1, the first at line 7\n",
          "Time: from 0.000000 to 3.000000 s after the log's first frame, which the log stamps "
          "1700000000.000000\n",
          "Identifiers no receive entry takes: 0x7FF: 1 frame, at 0.020000\n",
          "Send entries on command (not modelled): send rule row 3 (0x1FFFF000)\n",
          "Timeouts: receive rule row 1 (0x181): 1 time, at 1.000000, receive rule row 4 (0x1A0): 1 time, "
          "at 2.010000\n"})
        EXPECT_TRUE(has(run.out, line)) << line << "\n" << run.out;
    EXPECT_TRUE(has(run.err, "1.000000: Frame lost (timeout): receive rule row 1 (0x181)")) << run.err;
    // A line without a time is named by its number, not by a time it does not have.
    EXPECT_TRUE(has(run.err, "\nNot a line of a CAN log: line 7\n")) << run.err;
}

// Counted words in the singular for one and in the plural otherwise.
TEST_F(SimulateCommand, CountsInTheSingularAndThePlural) {
    writeText(log(), "(5.000000) can0 7FF#01\n(5.100000) can0 7FF#01\n(5.200000) can0 181#00\n"
                     "(5.300000) can0 7FE#01\n");
    const CliRun run = runCli({"simulate", kPlant, "--can-log", log()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run.out, "0x7FF: 2 frames, the first at 0.000000, 0x7FE: 1 frame, at 0.300000\n"))
        << run.out;
    EXPECT_TRUE(has(run.out, "receive rule row 1 (0x181): 1 time, at 0.200000")) << run.out;
    EXPECT_TRUE(
        has(run.err, "0.200000: Frame shorter than the Dim of receive rule row 1 (0x181): 1 byte of 4"))
        << run.err;
}

TEST_F(SimulateCommand, CsvOfChangesAndSentFramesAsALog) {
    // Half a second after the log's first frame, however the log stamps it.
    writeText(file("writes.csv"), "time,variable,value\n0.5,Temperature setpoint,500\nnonsense\n");
    const CliRun run = runCli({"simulate", kPlant, "--can-log", log(), "--outputs", file("writes.csv"),
                               "--csv", file("changes.csv"), "--can-out", file("sent.log")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(has(run.err, "Line 3: not a write of the form time,variable,value")) << run.err;
    const std::string csv = readText(file("changes.csv"));
    EXPECT_EQ(csv.rfind("time,direction,variable,value\n", 0), 0u) << csv;
    for (const char* row : {"0.000000,S2M,Boiler temperature,22\n", "0.010000,S2M,Outside temperature,-256\n",
                            "0.500000,M2S,Temperature setpoint,500\n",
                            // restored on timeout (the sample restores initial values)
                            "1.000000,S2M,Boiler temperature,21.5\n"})
        EXPECT_TRUE(has(csv, row)) << row << "\n" << csv;
    // The setpoint goes out on change; the cyclic frame every 100 ms; every line one candump -l frame.
    std::istringstream sent(readText(file("sent.log")));
    CanLogReader reader(sent);
    LogLine line;
    int setpoints = 0, cyclic = 0;
    while (reader.next(line)) {
        ASSERT_EQ(line.kind, LogLineKind::Frame) << reader.lineText();
        if (line.frame.identifier == 513) {
            ++setpoints;
            EXPECT_EQ(line.frame.timeUs, 1700000000500000);
            EXPECT_EQ(line.frame.data[0], 0xF4);
            EXPECT_EQ(line.frame.data[1], 0x01);
        }
        cyclic += line.frame.identifier == 514;
    }
    EXPECT_EQ(setpoints, 1);
    EXPECT_EQ(cyclic, 30); // 3 s at 100 ms: no gap to run over
    EXPECT_TRUE(has(run.out, "Master writes: 1\n")) << run.out;
}

TEST_F(SimulateCommand, SignalsAndJson) {
    const CliRun run = runCli({"simulate", kPlant, "--can-log", log(), "--json", "--signals"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.out.front(), '{');
    for (const char* part :
         {"\"frames_read\":4", "\"malformed_lines\":1", "\"slave_to_master\"",
          "\"log_start\":\"1700000000.000000\",\"last_time\":\"3.000000\"",
          "{\"rules\":\"receive\",\"row\":4,\"identifier\":\"0x1A0\",\"count\":1,\"first_time\":\"2."
          "010000\"}",
          "{\"name\":\"Operating hours\",\"type\":\"UInt32\",\"value\":\"125000\",\"number\":125000}",
          "\"signals\":[]"})
        EXPECT_TRUE(has(run.out, part)) << part << "\n" << run.out;
}

TEST_F(SimulateCommand, BankFilesGivenInsteadOfTheCompile) {
    TempProject p;
    const CliRun compiled = runCli({"simulate", kPlant, "--can-log", log(), "--json"});
    std::filesystem::create_directories(folder.path() / "banks");
    const CompileResult banks = compileProject(kPlant, '.');
    writeText(folder.path() / "banks" / "bank1.bin",
              std::string(banks.banks.bank1.begin(), banks.banks.bank1.end()));
    writeText(folder.path() / "banks" / "bank2.bin",
              std::string(banks.banks.bank2.begin(), banks.banks.bank2.end()));
    // The banks given take the compile's place; the project's rule files still number the rule rows.
    const CliRun given = runCli({"simulate", kPlant, "--can-log", log(), "--json", "--banks", file("banks")});
    ASSERT_EQ(given.status, 0) << given.output;
    EXPECT_EQ(given.out, compiled.out);
    // Without rule files the rows are numbered by their place among the entries of their direction.
    const CliRun alone =
        runCli({"simulate", p.folder().string(), "--can-log", log(), "--banks", file("banks")});
    ASSERT_EQ(alone.status, 0) << alone.output;
    EXPECT_TRUE(has(alone.out, "receive rule row 3 (0x1A0)")) << alone.out;
}

TEST_F(SimulateCommand, ExitStatuses) {
    TempProject broken;
    broken.write("CAN_Rec_Frames.xml", "<Receive_Frames><row");
    const struct {
        cli::Args args;
        int status;
    } cases[] = {
        {{"simulate", kPlant}, 2},
        {{"simulate", "--can-log", log()}, 2},
        {{"simulate", kPlant, "--can-log"}, 2},
        {{"simulate", file("nowhere"), "--can-log", log()}, 2},
        {{"simulate", kPlant, "extra", "--can-log", log()}, 2},
        {{"simulate", kPlant, "--can-log", file("missing.log")}, 1},
        {{"simulate", kPlant, "--can-log", log(), "--outputs", file("missing.csv")}, 1},
        {{"simulate", kPlant, "--can-log", log(), "--banks", file("no-banks")}, 2},
        {{"simulate", broken.folder().string(), "--can-log", log()}, 1},
        {{"simulate", kPlant, "--can-log", log(), "--csv", file("no-folder/changes.csv")}, 1},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        std::string words;
        for (const auto& w : c.args)
            words += w + " ";
        EXPECT_EQ(run.status, c.status) << words << "\n" << run.output;
        if (c.status == 1) {
            EXPECT_FALSE(run.err.empty()) << words;
        }
    }
}

} // namespace
} // namespace zz::test
