/*
 * Runs the `check` command three times on a temporary project, rewriting ParGen.xml between runs,
 * and looks in the output for the line it prints about that file. That line reads OK for a new
 * project, gives the first range error with exit status 1, and gives the damaged-file warning with
 * the file's path.
 */
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using zz::test::CliRun;
using zz::test::runCli;

// The ParGen.xml line of `check`: what the editor would say on OK, or the damaged-file warning.
TEST(CheckCommand, ParGenLineSaysWhatTheEditorWouldSay) {
    const zz::test::TempFolder project;
    auto write = [&](const std::string& text) { project.write("ParGen.xml", text); };

    CliRun r = runCli({"check", project.path()}); // a new project: the defaults pass
    EXPECT_NE(r.output.find("ParGen.xml: OK\n"), std::string::npos) << r.output;

    // DNS is switched on so its octets are checked. The third primary octet 256 is reported, while
    // the IP text "abc", later in table order, is not.
    write("<Par_Gen><Eth_Conn_Enable_DNS>1</Eth_Conn_Enable_DNS><Eth_Conn_Primary_DNS3>256</"
          "Eth_Conn_Primary_DNS3>"
          "<Ethernet_IP1>abc</Ethernet_IP1></Par_Gen>");
    r = runCli({"check", project.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("ParGen.xml: Error Primary DNS!! DNS 3 must be between 0 and 255\n"),
              std::string::npos)
        << r.output;

    // The IP element is never closed, so the file does not parse.
    write("<Par_Gen><Ethernet_IP1>1</Par_Gen>");
    r = runCli({"check", project.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("ParGen.xml: Warning! The file is damaged."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(project.file("ParGen.xml").string()), std::string::npos) << r.output;
}

} // namespace
