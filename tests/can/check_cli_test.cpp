// The CAN lines of `zadezorere-cli check`: what each editor would say on OK.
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
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.out += buffer.data();
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(CheckCommand, CanLinesSayWhatEachEditorWouldSay) {
    std::string pattern = (fs::temp_directory_path() / "zz_check_can_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path project = pattern;

    CliRun r = runCheck(project); // no files: empty lists pass
    EXPECT_NE(r.out.find("CAN_Rec_Frames.xml: OK\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CAN_Send_Frames.xml: OK\n"), std::string::npos) << r.out;

    std::ofstream(project / "CAN_Rec_Frames.xml")
        << "<Receive_Frames><row COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\"/>"
           "<row COBID=\"2\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" Byte2=\"2000\"/></Receive_Frames>";
    std::ofstream(project / "CAN_Send_Frames.xml") << "<Transmit_Frames><row COBID=\"1\"";
    r = runCheck(project);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("CAN_Rec_Frames.xml: Error row 2!! Byte2 must be between 0 and 1999 or None\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("CAN_Send_Frames.xml: Warning! The file is damaged."), std::string::npos) << r.out;
    fs::remove_all(project);
}

} // namespace
