/*
 * Runs the tool's update command in-process against a temporary program folder and project. It
 * checks the stages in order: compile, the reachability test by ICMP echo to the loopback, writing
 * the job file, and starting a fake updater. Each stage that stops the command has its own exit
 * status: 2 for usage, 3 for compile, 4 for a device not found, 5 for an updater that cannot
 * start, and 1 for a job file that cannot be written. Cases that need a real echo reply are
 * skipped on systems that refuse ICMP sockets.
 */
#include "common/xml_access.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"
#include "update/fake_updater.h"
#include "update/icmp_echo.h"
#include "update/reachability.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zz {
namespace {

using zz::test::CliRun;
using zz::test::runCli;

namespace fs = std::filesystem;

class CliUpdate : public ::testing::Test {
  protected:
    // Apart from MASTER both folders start empty, and each case adds what it needs.
    void SetUp() override {
        fs::create_directories(program / "MASTER");
        fs::create_directories(project);
    }

    // Only NoSocket counts as refused, so a loopback that opens a socket but stays silent still
    // gives true.
    static bool loopbackAnswers() {
        return IcmpEcho().echo("127.0.0.1", kEchoPayload, kEchoTimeoutMs).failure !=
               EchoResult::Failure::NoSocket;
    }
    // `zadezorere-cli update PROJECT --program-folder PROGRAM` followed by `more`.
    CliRun runUpdate(const cli::Args& more) const {
        // The project and program folder come first, so `more` adds options after them. An empty
        // `more` leaves out --ip, which the usage test expects to fail.
        cli::Args words{"update", project, "--program-folder", program};
        words.insert(words.end(), more.begin(), more.end());
        return runCli(words);
    }

    test::TempFolder root;
    fs::path program = root.file("prog");
    fs::path project = root.file("Plant1");
};

TEST_F(CliUpdate, RunsEveryStageAndTheUpdaterFindsItsJob) {
    if (!loopbackAnswers()) GTEST_SKIP() << "this system refuses both ICMP socket kinds";
    test::writeFakeUpdater(program);
    const CliRun run = runUpdate({"--ip", " 127 . 0.0.1", "--option", "configuration", "--no-read-back"});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* stage : {"compile: ", "reachability test: the device answered",
                              "update job: ", "updater: starting ", "updater: ended"})
        EXPECT_NE(run.output.find(stage), std::string::npos) << stage << "\n" << run.output;

    const std::string record = test::readText(program / test::kStartRecord);
    // The fake updater appends one record per start, and count=0 means it got no arguments.
    EXPECT_NE(record.find("program=" + (program / "Ethernet_Update.exe").string() + "\ncount=0\n"),
              std::string::npos)
        << record;
    XmlFile job;
    loadXmlBuffer(test::readText(program / test::kJobSeen), job);
    ASSERT_EQ(job.status, LoadStatus::Loaded);
    EXPECT_EQ(childText(job.root(), "IP_Address_Dev", ""), "127.0.0.1");
    const auto ops = rowsOf(job.root().child("Operations"));
    // The first operation names the compiled bank in the project's bin folder, and --no-read-back
    // shows as 0 in the second.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(childText(ops[0], "Ope_FileName", ""), (project / "bin" / "bank1.bin").string());
    EXPECT_EQ(childText(ops[1], "Ope_Read_Back", ""), "0");
}

TEST_F(CliUpdate, EachStoppingStageHasItsOwnStatus) {
    {
        SCOPED_TRACE("a project that does not compile: nothing else happens");
        // The unclosed tag makes the compile fail. The file is removed afterwards so the later
        // cases compile.
        std::ofstream(project / "ParGen.xml") << "<ParGen><unclosed></ParGen>";
        const CliRun run = runUpdate({"--ip", "127.0.0.1"});
        EXPECT_EQ(run.status, 3) << run.output;
        EXPECT_NE(run.output.find("compile failed: "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("reachability test: "), std::string::npos) << run.output;
        fs::remove(project / "ParGen.xml");
    }
    {
        SCOPED_TRACE("an address the echo refuses: device not found");
        // The hexadecimal octet passes the usage check, but the echo refuses it as a bad address,
        // so no job file is written.
        const CliRun run = runUpdate({"--ip", "0x7F.0.0.1"});
        EXPECT_EQ(run.status, 4) << run.output;
        EXPECT_NE(run.output.find("Error!!! Check the Ip Address"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(program / "Ethernet_Update.xml"));
    }
    // The cases below need a loopback reply, while the two above fail before any reply matters.
    if (!loopbackAnswers()) GTEST_SKIP() << "this system refuses both ICMP socket kinds";
    {
        SCOPED_TRACE("no updater in the program folder");
        const CliRun run = runUpdate({"--ip", "127.0.0.1"});
        EXPECT_EQ(run.status, 5) << run.output;
        EXPECT_NE(run.output.find("Error! The updater cannot be started: "), std::string::npos) << run.output;
        // The job is written before the updater is started, so it exists even though no updater
        // ran.
        EXPECT_TRUE(fs::exists(program / "Ethernet_Update.xml"));
    }
    {
        SCOPED_TRACE("a job file that cannot be written: the updater is not started");
        fs::remove(program / "Ethernet_Update.xml");
        // A folder in the job file's place makes writing it fail.
        fs::create_directory(program / "Ethernet_Update.xml");
        test::writeFakeUpdater(program);
        const CliRun run = runUpdate({"--ip", "127.0.0.1"});
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("Error! The file cannot be written: "), std::string::npos) << run.output;
        // No start record means the updater was never run after the failed write.
        EXPECT_FALSE(fs::exists(program / test::kStartRecord));
    }
}

TEST_F(CliUpdate, UsageErrorsStopBeforeAnything) {
    // In order: an octet over 255, three octets, no --ip, an unknown option value, an extra word,
    // and --ip with no value.
    for (const cli::Args& args : {cli::Args{"--ip", "10.0.0.300"}, cli::Args{"--ip", "10.1.2"}, cli::Args{},
                                  cli::Args{"--ip", "10.0.0.1", "--option", "everything"},
                                  cli::Args{"--ip", "10.0.0.1", "extra"}, cli::Args{"--ip"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = runUpdate(args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output.find("compile: "), std::string::npos) << run.output;
    }
    // A missing project folder is a usage error too. Without --program-folder the tool uses its
    // own empty folder.
    EXPECT_EQ(runCli({"update", root.file("missing"), "--ip", "10.0.0.1"}).status, 2);
}

} // namespace
} // namespace zz
