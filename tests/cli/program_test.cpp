// The tool's main as a user starts it: the words reach the commands, each stream goes where it belongs,
// the command's status is the exit status, and the tool's own folder is its default workspace. The
// commands themselves are tested in their subsystems' folders, run in the test's own process.
#include "support/run_cli_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz::test {
namespace {

TEST(Program, PassesWordsStreamsAndExitStatusThrough) {
    const ProgramRun help = runCliProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zadezorere-cli COMMAND [ARGS]\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun unknown = runCliProgram({"bogus"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "zadezorere-cli: unknown command 'bogus' (try --help)\n");

    const TempFolder project;
    project.write("ParGen.xml", "<Par_Gen>");
    const ProgramRun check = runCliProgram({"check", project.path()});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("ParGen.xml: Warning! The file is damaged."), std::string::npos) << check.out;
}

TEST(Program, OffersTheLanguagesInItsOwnFolder) {
    const ProgramRun r = runCliProgram({"catalog", "--language", "Italiano"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("STR3200 = \xC2\xB6"
                         "Errore! Impossibile creare la cartella"),
              std::string::npos)
        << r.out.substr(0, 400);
}

} // namespace
} // namespace zz::test
