// Every project file, damaged or hostile in each way of the table, given to the compile, the slave
// description writer and the command-line tool (started as its own process with bounded memory): nothing
// crashes, damaged input is refused with one clear line, nothing is written on failure and no project file
// changes.
#include "hostile/hostile_files.h"
#include "image/compile_project.h"
#include "support/run_cli_program.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "workspace/project_paths.h"

#include <gtest/gtest.h>

namespace zz::hostile {
namespace {

namespace fs = std::filesystem;

// Each name is replaced in turn by every hostile case. It is also searched for in the tool's error
// line and in the map's JSON, so it must match the sample project's file name.
const char* const kProjectFiles[] = {"ParGen.xml", "CAN_Rec_Frames.xml", "CAN_Send_Frames.xml",
                                     "EtherCAT_Slave_Group.xml", "EtherCAT_Slave.xml"};

// One table cell: the project file to replace and the case that makes its bytes. hostile points at
// an element of what hostileCases() returns.
struct Param {
    const char* file;
    const HostileCase* hostile;
};

// Test names allow only letters, digits and underscores, so every other character becomes '_'. For
// example, ParGen.xml with the case 100000 rows gives ParGen_xml_100000_rows. The unsigned char
// cast keeps isalnum defined for bytes above 127.
std::string nameOf(const testing::TestParamInfo<Param>& info) {
    std::string n = std::string(info.param.file) + "_" + info.param.hostile->name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Files form the outer loop, so all cases for ParGen.xml come first. There are five cells for each
// hostile case.
std::vector<Param> allParams() {
    std::vector<Param> params;
    for (const char* f : kProjectFiles)
        for (const auto& c : hostileCases())
            params.push_back({f, &c});
    return params;
}

// Each command runs in its own process under bounded memory. A crash or exhausted memory then
// comes back as a status, which the compile test checks against -1.
test::ProgramRun runTool(const cli::Args& words) {
    return test::runCliProgram(words, test::Memory::Bounded);
}

// Counts newline characters only: a message ending in one newline counts 1, and one without a
// final newline counts a line fewer.
int lineCount(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

class HostileProjectFile : public testing::TestWithParam<Param> {
  protected:
    // Each test gets its own copy of the sample project, and the chosen file is rewritten from its
    // own original bytes. bytes keeps what was written for the unchanged check.
    void SetUp() override {
        project = temp.path() / "Plant1";
        test::copySampleProject(project);
        hostileFile = project / GetParam().file;
        bytes = GetParam().hostile->make(readFile(hostileFile));
        writeFile(hostileFile, bytes);
    }
    // Only cases marked Damaged must be refused. The other cases may build or fail, and each test
    // then checks what that outcome requires.
    bool damaged() const { return GetParam().hostile->expect == Expect::Damaged; }
    void expectProjectFileUnchanged() const {
        EXPECT_TRUE(readFile(hostileFile) == bytes) << "the file changed";
    }

    test::TempFolder temp;
    fs::path project;
    fs::path hostileFile;
    std::string bytes;
};

TEST_P(HostileProjectFile, CompileRefusesOrBuildsAWholePairAndChangesNoSource) {
    const auto failure = compileProjectToBankFiles(project);
    if (damaged()) {
        EXPECT_TRUE(failure) << "a damaged file was compiled";
    }
    // Whatever the case expects, a failed compile must leave neither bank file, and a successful
    // one both, with bank 1 at its full 2048 bytes.
    if (failure) {
        EXPECT_FALSE(fs::exists(bank1Path(project)));
        EXPECT_FALSE(fs::exists(bank2Path(project)));
    } else {
        EXPECT_EQ(fs::file_size(bank1Path(project)), 2048u);
        EXPECT_TRUE(fs::exists(bank2Path(project)));
    }
    expectProjectFileUnchanged();
}

TEST_P(HostileProjectFile, CompileCommandExitsWithOneLine) {
    const test::ProgramRun run = runTool({"compile", project});
    // A status of -1 makes every later check meaningless, so this assertion stops the test.
    ASSERT_NE(run.status, -1) << "the tool crashed or ran out of memory\n" << run.err;
    if (damaged()) {
        EXPECT_EQ(run.status, 1);
    }
    // Any refusal, damaged or not, is a single error line, prints nothing to standard output and
    // leaves no bank 1.
    if (run.status != 0) {
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(bank1Path(project)));
    }
    if (damaged()) {
        EXPECT_NE(run.err.find(GetParam().file), std::string::npos) << run.err;
    }
    expectProjectFileUnchanged();
}

TEST_P(HostileProjectFile, CheckAndDescriptionCommandsNeverCrash) {
    const test::ProgramRun check = runTool({"check", project});
    EXPECT_TRUE(check.status == 0 || check.status == 1) << check.status << "\n" << check.err;
    // The description is written to the temporary folder, outside the project folder.
    const fs::path esi = temp.path() / "out.xml";
    const test::ProgramRun description = runTool({"esi", project, esi});
    EXPECT_TRUE(description.status == 0 || description.status == 1) << description.status << "\n"
                                                                    << description.err;
    if (description.status != 0) {
        EXPECT_EQ(lineCount(description.err), 1) << description.err;
    }
    expectProjectFileUnchanged();
}

TEST_P(HostileProjectFile, MapCommandNeverCrashesAndTellsADamagedFile) {
    const fs::path report = temp.path() / "map.html";
    const test::ProgramRun map = runTool({"map", project, "--json", "--html", report});
    EXPECT_TRUE(map.status == 0 || map.status == 1) << map.status << "\n" << map.err;
    // The map does not read the communication parameters.
    if (damaged() && std::string(GetParam().file) != "ParGen.xml") {
        EXPECT_EQ(map.status, 1);
        // The JSON must contain an object whose file field begins with the damaged file's name,
        // such as {"file":"CAN_Rec_Frames.xml.
        EXPECT_NE(map.out.find(std::string(R"({"file":")") + GetParam().file), std::string::npos)
            << map.out.substr(0, 400);
    }
    EXPECT_TRUE(fs::exists(report));
    expectProjectFileUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Table, HostileProjectFile, testing::ValuesIn(allParams()), nameOf);

} // namespace
} // namespace zz::hostile
