#include "esi/esi_project.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace zz {
namespace {

using test::TempProject;

struct CliRun {
    int status;
    std::string err;
};

// Runs `zadezorere-cli esi ARGS`, capturing its error stream.
CliRun runEsi(const TempProject& p, const std::string& args) {
    const std::filesystem::path errFile = p.folder() / "stderr.txt";
    const std::string cmd =
        std::string("'") + ZZ_CLI_PATH + "' esi " + args + " 2> '" + errFile.string() + "'";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readText(errFile)};
}

std::string quoted(const std::filesystem::path& p) {
    std::string out = "'";
    out.append(p.string()).append("'");
    return out;
}

TEST(EsiCommand, WritesTheDescriptionAndReplacesAFileOnlyWithForce) {
    TempProject p;
    p.writeVariables({{"Y", "Int16", "2", "w"}}, {});
    const std::filesystem::path out = p.folder() / "device.xml";

    CliRun r = runEsi(p, quoted(p.folder()) + " " + quoted(out));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readText(out), p.esi());

    p.writeFile("device.xml", "keep me");
    r = runEsi(p, quoted(p.folder()) + " " + quoted(out));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(test::readText(out), "keep me");

    r = runEsi(p, "--force " + quoted(p.folder()) + " " + quoted(out));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readText(out), p.esi());
}

TEST(EsiCommand, ReportsAFileThatCannotBeCreatedAndWarnsOfDamagedProjectFiles) {
    TempProject p;
    CliRun r = runEsi(p, quoted(p.folder()) + " " + quoted(p.folder() / "missing" / "device.xml"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing"), std::string::npos) << r.err;

    p.writeFile("EtherCAT_Slave.xml", "<EtherCAT_Slave>");
    r = runEsi(p, quoted(p.folder()) + " " + quoted(p.folder() / "device.xml"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("EtherCAT_Slave.xml is damaged"), std::string::npos) << r.err;
}

TEST(EsiCommand, UsageErrorsExitWithTwo) {
    TempProject p;
    const std::string cases[] = {
        "",
        quoted(p.folder()),
        quoted(p.folder()) + " a.xml b.xml",
        quoted(p.folder() / "no such project") + " " + quoted(p.folder() / "device.xml"),
    };
    for (const std::string& args : cases) {
        const CliRun r = runEsi(p, args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(p.folder() / "device.xml"));
}

} // namespace
} // namespace zz
