#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status;
    std::string out;
};

CliRun runCheck(const fs::path& project) {
    const std::string command = std::string("'") + ZZ_CLI_PATH + "' check '" + project.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    CliRun r{-1, {}};
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        r.out += buffer.data();
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// The ParGen.xml line of `check`: what the editor would say on OK, or the damaged-file warning.
TEST(CheckCommand, ParGenLineSaysWhatTheEditorWouldSay) {
    std::string pattern = (fs::temp_directory_path() / "zz_check_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path project = pattern;
    auto write = [&](const std::string& text) { std::ofstream(project / "ParGen.xml") << text; };

    CliRun r = runCheck(project); // a new project: the defaults pass
    EXPECT_NE(r.out.find("ParGen.xml: OK\n"), std::string::npos) << r.out;

    write("<Par_Gen><Eth_Conn_Enable_DNS>1</Eth_Conn_Enable_DNS><Eth_Conn_Primary_DNS3>256</"
          "Eth_Conn_Primary_DNS3>"
          "<Ethernet_IP1>abc</Ethernet_IP1></Par_Gen>");
    r = runCheck(project);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("ParGen.xml: Error Primary DNS!! DNS 3 must be between 0 and 255\n"),
              std::string::npos)
        << r.out;

    write("<Par_Gen><Ethernet_IP1>1</Par_Gen>");
    r = runCheck(project);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("ParGen.xml: Warning! The file is damaged."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find((project / "ParGen.xml").string()), std::string::npos) << r.out;
    fs::remove_all(project);
}

} // namespace
