#include "esi/esi_project.h"
#include "support/run_cli.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zz {
namespace {

using test::TempProject;

// Runs `zadezorere-cli esi ARGS`.
test::CliRun runEsi(cli::Args args) {
    args.insert(args.begin(), "esi");
    return test::runCli(args);
}

TEST(EsiCommand, WritesTheDescriptionAndReplacesAFileOnlyWithForce) {
    TempProject p;
    p.writeVariables({{"Y", "Int16", "2", "w"}}, {});
    const std::filesystem::path out = p.folder() / "device.xml";

    test::CliRun r = runEsi({p.folder(), out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readText(out), p.esi());

    p.writeFile("device.xml", "keep me");
    r = runEsi({p.folder(), out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(test::readText(out), "keep me");

    r = runEsi({"--force", p.folder(), out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readText(out), p.esi());
}

TEST(EsiCommand, ReportsAFileThatCannotBeCreatedAndWarnsOfDamagedProjectFiles) {
    TempProject p;
    test::CliRun r = runEsi({p.folder(), p.folder() / "missing" / "device.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing"), std::string::npos) << r.err;

    p.writeFile("EtherCAT_Slave.xml", "<EtherCAT_Slave>");
    r = runEsi({p.folder(), p.folder() / "device.xml"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("EtherCAT_Slave.xml is damaged"), std::string::npos) << r.err;
}

TEST(EsiCommand, UsageErrorsExitWithTwo) {
    TempProject p;
    const cli::Args cases[] = {
        {},
        {p.folder()},
        {p.folder(), "a.xml", "b.xml"},
        {p.folder() / "no such project", p.folder() / "device.xml"},
    };
    for (const cli::Args& args : cases) {
        const test::CliRun r = runEsi(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(p.folder() / "device.xml"));
}

} // namespace
} // namespace zz
