// The CAN lines of `zadezorere-cli check`: what each editor would say on OK.
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using zz::test::CliRun;
using zz::test::runCli;

TEST(CheckCommand, CanLinesSayWhatEachEditorWouldSay) {
    const zz::test::TempFolder project;

    // A missing rule file reads as an empty list, so both lines say OK.
    CliRun r = runCli({"check", project.path()}); // no files: empty lists pass
    EXPECT_NE(r.output.find("CAN_Rec_Frames.xml: OK\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("CAN_Send_Frames.xml: OK\n"), std::string::npos) << r.output;

    // Row 2 puts Byte2 at 2000, one past the receive limit of 1999.
    project.write("CAN_Rec_Frames.xml",
                  "<Receive_Frames><row COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\"/>"
                  "<row COBID=\"2\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" Byte2=\"2000\"/></Receive_Frames>");
    // A send file cut off inside a row is damaged.
    project.write("CAN_Send_Frames.xml", "<Transmit_Frames><row COBID=\"1\"");
    r = runCli({"check", project.path()});
    // Any failing file makes the command end with status 1; each file still gets its own line.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("CAN_Rec_Frames.xml: Error row 2!! Byte2 must be between 0 and 1999 or None\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("CAN_Send_Frames.xml: Warning! The file is damaged."), std::string::npos)
        << r.output;
}

} // namespace
