/*
 * Runs the command-line tool through runCli and checks its exit status and printed text. "layout"
 * prints one line per list row of each direction, and "check" prints, for each file, OK or the
 * first error the editors' checks find. Status 0 means success, 1 a damaged file or a failed
 * check, and 2 a path that does not exist or no path at all.
 */
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace zz {
namespace {

using zz::test::CliRun;
using zz::test::runCli;

// Each line holds the direction, the 1-based row, Position, Start Bit and the group label. A row
// without a label, like row 5, still keeps the space before the empty label.
TEST(Cli, LayoutPrintsEveryListRowAsTheEditorShowsIt) {
    const CliRun r = runCli({"layout", std::filesystem::path(ZZ_FIXTURES_DIR) / "ethercat" / "worked"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "S2M 1 0 0 Flags\n"
                        "S2M 2 0 1 Flags\n"
                        "S2M 3 1 0 Measures\n"
                        "S2M 4 3 0 Measures\n"
                        "S2M 5 0 0 \n"
                        "S2M 6 14 0 Measures\n"
                        "M2S 1 0 0 Commands\n"
                        "M2S 2 1 0 \n");
}

TEST(Cli, LayoutOfAnEmptyOrDamagedProject) {
    test::TempFolder dir;
    EXPECT_EQ(runCli({"layout", dir.path()}).output, "");
    EXPECT_EQ(runCli({"layout", dir.path()}).status, 0);
    // Unclosed elements make the file unreadable, so the tool warns and exits with 1 instead of
    // printing an empty layout.
    test::writeText(dir.file("EtherCAT_Slave.xml"), "<EtherCAT_Slave><EtherCAT_Slave_Variables>");
    const CliRun damaged = runCli({"layout", dir.path()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("Warning! The file is damaged."), std::string::npos);
    EXPECT_EQ(runCli({"layout", dir.path() / "nowhere"}).status, 2);
    EXPECT_EQ(runCli({"layout"}).status, 2);
}

TEST(Cli, CheckRunsBothEditorsChecks) {
    test::TempFolder dir;
    // A count of 0 is below the group check's lower bound of 1.
    test::writeText(dir.file("EtherCAT_Slave_Group.xml"),
                    "<R><Slave_to_Master><row Group_Name=\"A\" Num_Variables=\"0\"/></Slave_to_Master></R>");
    // An Array Length of 256 is one past the 255 the variable check allows.
    test::writeText(dir.file("EtherCAT_Slave.xml"),
                    "<E><EtherCAT_Slave_Variables><EtherCAT_Master_To_Slave><row Enable=\"Y\" Type=\"Array\" "
                    "Length=\"256\"/></EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></E>");
    const CliRun r = runCli({"check", dir.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(
                  "EtherCAT_Slave_Group.xml: Error row 1!! [Slave to Master] Num Variables must be beetween "
                  "1 and 256\n"),
              std::string::npos);
    EXPECT_NE(r.output.find(
                  "EtherCAT_Slave.xml: Error row 1!! [Master to Slave] Length must be beetween 1 and 255\n"),
              std::string::npos);
    // Replacing the variable file gives a different failure: 99999 lies outside the Int16 range.
    test::writeText(
        dir.file("EtherCAT_Slave.xml"),
        "<E><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master><row Enable=\"Y\" Type=\"Int16\" "
        "Name=\"t\" InitValue=\"99999\"/></EtherCAT_Slave_To_Master></EtherCAT_Slave_Variables></E>");
    EXPECT_NE(
        runCli({"check", dir.path()})
            .output.find("EtherCAT_Slave.xml: Error row 1!! [Slave to Master] Init Value must be an integer "
                         "between -32768 and 32767\n"),
        std::string::npos);
    // The fixture passes both checks, and the group file's line comes before the variable file's.
    const CliRun ok = runCli({"check", std::filesystem::path(ZZ_FIXTURES_DIR) / "ethercat" / "worked"});
    EXPECT_NE(ok.output.find("EtherCAT_Slave_Group.xml: OK\nEtherCAT_Slave.xml: OK\n"), std::string::npos);
}

} // namespace
} // namespace zz
