// The compile and inspect commands, run as the built command-line tool on the sample project.
#include "project_fixture.h"
#include "shell/project_paths.h"

#include <cstdio>
#include <sys/wait.h>

namespace zz::test {
namespace {

struct CliRun {
    int status;
    std::string output; // standard output and error together
};

CliRun runCli(const std::string& arguments) {
    // The sample's Float32 initial values are written with "." as the decimal separator.
    const std::string command = std::string("LC_ALL=C '") + ZZ_CLI_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    CliRun r{-1, {}};
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string quoted(const std::filesystem::path& p) { return std::string(1, '\'').append(p.string()).append("'"); }

// A copy of examples/Plant1 without its bin folder.
void copySample(const TempProject& p) {
    const std::filesystem::path repository = std::filesystem::path(ZZ_FIXTURES_DIR).parent_path().parent_path();
    const std::filesystem::path sample = repository / "examples" / "Plant1";
    for (const auto& f : std::filesystem::directory_iterator(sample))
        if (f.is_regular_file()) std::filesystem::copy_file(f.path(), p.folder() / f.path().filename());
    std::filesystem::remove_all(p.folder() / "bin");
}

TEST(Cli, CompileWritesTheBankFilesOfTheSampleProject) {
    TempProject p;
    copySample(p);
    const CliRun run = runCli("compile " + quoted(p.folder()));
    ASSERT_EQ(run.status, 0) << run.output;
    const CompiledBanks banks = p.compile();
    EXPECT_EQ(readBytes(bank1Path(p.folder())), banks.bank1);
    EXPECT_EQ(readBytes(bank2Path(p.folder())), banks.bank2);
    EXPECT_EQ(run.output, bank1Path(p.folder()).string() + ": 2048 bytes\n" + bank2Path(p.folder()).string() + ": " +
                              std::to_string(banks.bank2.size()) + " bytes\n");
    EXPECT_EQ(getU32(banks.bank1, 0x070), 6u); // four receive rules, one disabled, and three send rules
}

TEST(Cli, InspectDecodesBothBanks) {
    TempProject p;
    copySample(p);
    ASSERT_EQ(runCli("compile " + quoted(p.folder())).status, 0);
    const CliRun bank1 = runCli("inspect " + quoted(bank1Path(p.folder())));
    EXPECT_EQ(bank1.status, 0) << bank1.output;
    EXPECT_NE(bank1.output.find("ethercat_slave_name: \"Plant1 Gateway\"\n"), std::string::npos) << bank1.output;
    EXPECT_NE(bank1.output.find("can_bit_rate: 125000\n"), std::string::npos);
    const CliRun bank2 = runCli("inspect --json " + quoted(bank2Path(p.folder())));
    EXPECT_EQ(bank2.status, 0) << bank2.output;
    EXPECT_NE(bank2.output.find(R"("name":"Boiler temperature","type":"Float32")"), std::string::npos) << bank2.output;
    EXPECT_NE(bank2.output.find(R"("initial_value":"PLANT1")"), std::string::npos);
    EXPECT_NE(bank2.output.find(R"("positions":[0,1,2,3,null,null,null,null])"), std::string::npos);
    EXPECT_NE(bank2.output.find(R"("problems":[]})"), std::string::npos);
}

TEST(Cli, FailuresGiveTheirExitStatus) {
    TempProject p;
    p.write("CAN_Rec_Frames.xml", "<Receive_Frames><row COBID=\"1\"></Receive_Frames>");
    std::filesystem::remove_all(p.folder() / "bin");
    const CliRun damaged = runCli("compile " + quoted(p.folder()));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("not well-formed XML: " + p.file("CAN_Rec_Frames.xml").string()), std::string::npos)
        << damaged.output;
    EXPECT_FALSE(std::filesystem::exists(p.folder() / "bin"));

    const CliRun notBank = runCli("inspect " + quoted(p.file("CAN_Rec_Frames.xml")));
    EXPECT_EQ(notBank.status, 1);
    EXPECT_EQ(runCli("compile").status, 2);
    EXPECT_EQ(runCli("inspect").status, 2);
    EXPECT_EQ(runCli("compile " + quoted(p.folder() / "missing")).status, 2);
}

} // namespace
} // namespace zz::test
