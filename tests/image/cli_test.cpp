// The compile and inspect commands of the command-line tool, run on the sample project.
#include "project_fixture.h"
#include "support/run_cli.h"
#include "support/sample_project.h"
#include "support/scoped_env.h"
#include "workspace/project_paths.h"

namespace zz::test {
namespace {

// The sample's Float32 initial values are written with "." as the decimal separator, which the tool
// takes from the environment's locale.
class Cli : public ::testing::Test {
    ScopedEnv locale{"LC_ALL", "C"};
};

TEST_F(Cli, CompileWritesTheBankFilesOfTheSampleProject) {
    TempProject p;
    copySampleProject(p.folder());
    const CliRun run = runCli({"compile", p.folder()});
    ASSERT_EQ(run.status, 0) << run.output;
    const CompiledBanks banks = p.compile();
    EXPECT_EQ(readBytes(bank1Path(p.folder())), banks.bank1);
    EXPECT_EQ(readBytes(bank2Path(p.folder())), banks.bank2);
    EXPECT_EQ(run.output, bank1Path(p.folder()).string() + ": 2048 bytes\n" + bank2Path(p.folder()).string() +
                              ": " + std::to_string(banks.bank2.size()) + " bytes\n");
    EXPECT_EQ(getU32(banks.bank1, 0x070), 7u); // five receive rules, one disabled, and three send rules
}

// A project whose communication parameters were never confirmed compiles with bank 1's presets, which are
// not what Set Communication shows: every command that checks, maps or compiles it says so, without failing.
TEST_F(Cli, AProjectWithoutParGenIsToldItGetsTheBuiltInPresets) {
    const std::string warning = "No ParGen.xml: the device gets the built-in presets, CAN 250 kbit/s, IP "
                                "192.168.2.205, an empty EtherCAT slave name, node address 0: not what Set "
                                "Communication shows.";
    TempProject p;
    copySampleProject(p.folder());
    std::filesystem::remove(p.folder() / "ParGen.xml");
    const struct {
        std::vector<std::string> command;
        std::string expected; // where the warning appears
    } cases[] = {
        {{"check", p.folder().string()}, "ParGen.xml: warning: " + warning + "\n"},
        {{"compile", p.folder().string()}, "warning: " + warning + "\n"},
        {{"map", p.folder().string()}, warning},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.command);
        EXPECT_EQ(run.status, 0) << c.command[0] << "\n" << run.output;
        EXPECT_NE((c.command[0] == "compile" ? run.err : run.out).find(c.expected), std::string::npos)
            << c.command[0] << "\n"
            << run.output;
    }
    EXPECT_EQ(getU32(readBytes(bank1Path(p.folder())), 0x000), 250000u); // the compile went on
    p.write("ParGen.xml", "<Par_Gen/>");
    for (const auto& c : cases) {
        const CliRun run = runCli(c.command);
        EXPECT_EQ(run.output.find("No ParGen.xml"), std::string::npos) << c.command[0] << "\n" << run.output;
    }
}

TEST_F(Cli, InspectDecodesBothBanks) {
    TempProject p;
    copySampleProject(p.folder());
    ASSERT_EQ(runCli({"compile", p.folder()}).status, 0);
    const CliRun bank1 = runCli({"inspect", bank1Path(p.folder())});
    EXPECT_EQ(bank1.status, 0) << bank1.output;
    EXPECT_NE(bank1.output.find("ethercat_slave_name: \"Plant1 Gateway\"\n"), std::string::npos)
        << bank1.output;
    EXPECT_NE(bank1.output.find("can_bit_rate: 125000\n"), std::string::npos);
    const CliRun bank2 = runCli({"inspect", "--json", bank2Path(p.folder())});
    EXPECT_EQ(bank2.status, 0) << bank2.output;
    EXPECT_NE(bank2.output.find(R"("name":"Boiler temperature","type":"Float32")"), std::string::npos)
        << bank2.output;
    EXPECT_NE(bank2.output.find(R"("initial_value":"PLANT1")"), std::string::npos);
    EXPECT_NE(bank2.output.find(R"("positions":[0,1,2,3,null,null,null,null])"), std::string::npos);
    EXPECT_NE(bank2.output.find(R"("problems":[]})"), std::string::npos);
}

TEST_F(Cli, FailuresGiveTheirExitStatus) {
    TempProject p;
    p.write("CAN_Rec_Frames.xml", "<Receive_Frames><row COBID=\"1\"></Receive_Frames>");
    std::filesystem::remove_all(p.folder() / "bin");
    const CliRun damaged = runCli({"compile", p.folder()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("not well-formed XML: " + p.file("CAN_Rec_Frames.xml").string()),
              std::string::npos)
        << damaged.output;
    EXPECT_FALSE(std::filesystem::exists(p.folder() / "bin"));

    const CliRun notBank = runCli({"inspect", p.file("CAN_Rec_Frames.xml")});
    EXPECT_EQ(notBank.status, 1);
    EXPECT_EQ(runCli({"compile"}).status, 2);
    EXPECT_EQ(runCli({"inspect"}).status, 2);
    EXPECT_EQ(runCli({"compile", p.folder() / "missing"}).status, 2);
}

} // namespace
} // namespace zz::test
