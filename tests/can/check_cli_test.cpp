// The CAN lines of `zadezorere-cli check`: what each editor would say on OK.
#include "support/run_cli.h"
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

using zz::test::CliRun;
using zz::test::runCli;
using zz::test::shellQuoted;

namespace fs = std::filesystem;



TEST(CheckCommand, CanLinesSayWhatEachEditorWouldSay) {
    std::string pattern = (fs::temp_directory_path() / "zz_check_can_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path project = pattern;

    CliRun r = runCli("check " + shellQuoted(project)); // no files: empty lists pass
    EXPECT_NE(r.output.find("CAN_Rec_Frames.xml: OK\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("CAN_Send_Frames.xml: OK\n"), std::string::npos) << r.output;

    std::ofstream(project / "CAN_Rec_Frames.xml")
        << "<Receive_Frames><row COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\"/>"
           "<row COBID=\"2\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" Byte2=\"2000\"/></Receive_Frames>";
    std::ofstream(project / "CAN_Send_Frames.xml") << "<Transmit_Frames><row COBID=\"1\"";
    r = runCli("check " + shellQuoted(project));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("CAN_Rec_Frames.xml: Error row 2!! Byte2 must be between 0 and 1999 or None\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("CAN_Send_Frames.xml: Warning! The file is damaged."), std::string::npos) << r.output;
    fs::remove_all(project);
}

} // namespace
