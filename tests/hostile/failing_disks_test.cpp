// Every save on a failing disk: a writer that fails after a few bytes (a file-size limit, with the
// signal ignored so write() fails), the file replaced by a folder, a missing folder and a folder no file
// can be created in. Each failure is reported, the previous file stays as it was and nothing is left
// behind; the bank pair is never mixed from two compiles.
#include "can/can_rule_file.h"
#include "catalog/catalog.h"
#include "catalog/file_messages.h"
#include "esi/esi_writer.h"
#include "ethercat/group_file.h"
#include "ethercat/variable_file.h"
#include "hostile/hostile_files.h"
#include "image/compile_project.h"
#include "parameters/par_gen.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "update/update_job.h"
#include "workspace/project_paths.h"
#include "workspace/settings.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace zz::hostile {
namespace {

namespace fs = std::filesystem;

std::string english(const Message& m) {
    static const Catalog catalog = [] {
        Catalog c;
        c.resetToEnglish();
        return c;
    }();
    return catalog.compose(m);
}

// The box shown when a file cannot be written, or the empty text when the save succeeded.
std::string fileNotWritten(const fs::path& file, const SaveResult& r) {
    return r.ok ? std::string() : english(fileNotWrittenMessage(file, r));
}

template <class Rule> std::string saveOneCanRule(const fs::path& d, int g) {
    Rule rule;
    rule.text[Rule::CobId] = std::to_string(100 + g);
    const fs::path file = d / Rule::kFileName;
    return fileNotWritten(file, saveCanRules<Rule>({rule}, file));
}

// One save of the product. `generation` changes the content, so an old file and a new one differ;
// `prepare`, when there is one, changes the input before the save on a sound disk.
struct SaveKind {
    const char* name;
    fs::path (*target)(const fs::path& folder);
    std::string (*save)(const fs::path& folder, int generation);
    void (*prepare)(const fs::path& folder, int generation) = nullptr;
};

const SaveKind kSaves[] = {
    {"settings", [](const fs::path& d) { return d / "Zadezorere.xml"; },
     [](const fs::path& d, int g) {
         AppState s;
         s.lastIpAddress = "10.0.0." + std::to_string(g + 1);
         return fileNotWritten(d / "Zadezorere.xml", writeSettings(s, d / "Zadezorere.xml"));
     }},
    {"ParGen.xml", [](const fs::path& d) { return d / "ParGen.xml"; },
     [](const fs::path& d, int g) {
         ParGen v;
         v.Eth_Conn_Device_Name = "gateway" + std::to_string(g);
         return fileNotWritten(d / "ParGen.xml", saveParGen(v, d / "ParGen.xml"));
     }},
    {"CAN_Rec_Frames.xml", [](const fs::path& d) { return d / CanReceiveRule::kFileName; },
     saveOneCanRule<CanReceiveRule>},
    {"CAN_Send_Frames.xml", [](const fs::path& d) { return d / CanSendRule::kFileName; },
     saveOneCanRule<CanSendRule>},
    {"EtherCAT_Slave_Group.xml", [](const fs::path& d) { return d / "EtherCAT_Slave_Group.xml"; },
     [](const fs::path& d, int g) {
         EtherCATGroups groups;
         groups.slaveToMaster[0] = {"Group" + std::to_string(g), "1", ""};
         return fileNotWritten(d / "EtherCAT_Slave_Group.xml",
                               saveGroups(groups, d / "EtherCAT_Slave_Group.xml"));
     }},
    {"EtherCAT_Slave.xml", [](const fs::path& d) { return d / "EtherCAT_Slave.xml"; },
     [](const fs::path& d, int g) {
         EtherCATVariables variables;
         variables.slaveToMaster[0].type = "Int16";
         variables.slaveToMaster[0].length = "2";
         variables.slaveToMaster[0].name = "Value" + std::to_string(g);
         return fileNotWritten(d / "EtherCAT_Slave.xml", saveVariables(variables, d / "EtherCAT_Slave.xml"));
     }},
    {"bank pair", [](const fs::path& d) { return bank1Path(d); },
     [](const fs::path& d, int) {
         const auto failure = compileProjectToBankFiles(d);
         return failure ? english(*failure) : std::string();
     },
     [](const fs::path& d, int g) {
         test::copySampleProject(d);
         ParGen v = loadParGen(d / "ParGen.xml").values;
         v.Eth_Conn_Device_Name = "gateway" + std::to_string(g);
         ASSERT_TRUE(saveParGen(v, d / "ParGen.xml").ok);
     }},
    {"ESI file", [](const fs::path& d) { return d / "slave.xml"; },
     [](const fs::path& d, int g) {
         EsiData data;
         data.deviceName = "Slave " + std::to_string(g);
         return fileNotWritten(d / "slave.xml", Write_ESI_File(data, d / "slave.xml"));
     }},
    {"update job", [](const fs::path& d) { return updateJobPath(d); },
     [](const fs::path& d, int g) {
         UpdateJob job;
         job.deviceAddress = "192.168.0." + std::to_string(g + 5);
         const SaveResult r = writeUpdateJob(job, d);
         return r.ok ? std::string() : english(jobNotWritten(d, r));
     }},
};

// Runs `save` in a child process whose files may not grow beyond `limit` bytes; SIGXFSZ is ignored, so
// the write that would pass the limit fails with EFBIG instead of ending the process.
std::string saveWithFileSizeLimit(const SaveKind& kind, const fs::path& folder, rlim_t limit) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &l);
        const std::string text = kind.save(folder, 1);
        [[maybe_unused]] const auto n = ::write(pipeFds[1], text.data(), text.size());
        ::close(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the save crashed";
    return text;
}

std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(e.path().string());
    return found;
}

class FailingDisk : public testing::TestWithParam<const SaveKind*> {
  protected:
    void SetUp() override {
        folder = temp.path() / "folder";
        fs::create_directories(folder);
        prepare(folder, 0);
        ASSERT_EQ(save().save(folder, 0), "") << "the first save must succeed";
        previous = readFile(save().target(folder));
        prepare(folder, 1);
    }
    void prepare(const fs::path& where, int generation) const {
        if (save().prepare) save().prepare(where, generation);
    }
    const SaveKind& save() const { return *GetParam(); }
    void expectPreviousIntact() const {
        EXPECT_TRUE(readFile(save().target(folder)) == previous) << "the previous file changed";
        EXPECT_EQ(leftovers(folder), std::vector<std::string>());
    }

    test::TempFolder temp;
    fs::path folder;
    std::string previous;
};

TEST_P(FailingDisk, WriterFailingAfterSixteenBytesIsReported) {
    const std::string shown = saveWithFileSizeLimit(save(), folder, 16);
    EXPECT_NE(shown, "");
    RecordProperty("user_sees", shown);
    expectPreviousIntact();
}

TEST_P(FailingDisk, FileReplacedByAFolderIsReported) {
    const fs::path target = save().target(folder);
    fs::remove(target);
    fs::create_directories(target / "inside");
    const std::string shown = save().save(folder, 1);
    EXPECT_NE(shown, "");
    RecordProperty("user_sees", shown);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(leftovers(folder), std::vector<std::string>());
}

TEST_P(FailingDisk, MissingFolderIsReportedOrMade) {
    const fs::path target = save().target(folder);
    fs::remove_all(target.parent_path());
    const std::string shown = save().save(folder, 1);
    RecordProperty("user_sees", shown);
    if (save().prepare) {
        // The bin folder is part of the project: the compile makes it again.
        EXPECT_EQ(shown, "");
        EXPECT_TRUE(fs::exists(bank1Path(folder)) && fs::exists(bank2Path(folder)));
    } else {
        EXPECT_NE(shown, "");
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_P(FailingDisk, FolderWithoutWriteAccessIsReported) {
    if (::geteuid() == 0) {
        // Permissions do not stop root: a folder of a read-only system file system does.
        if (save().prepare)
            GTEST_SKIP() << "running as root: no project can be prepared in a read-only folder";
        const std::string shown = save().save("/proc", 1);
        EXPECT_NE(shown, "");
        RecordProperty("user_sees", shown);
        return;
    }
    const fs::path locked = save().target(folder).parent_path();
    ::chmod(locked.c_str(), 0555);
    const std::string shown = save().save(folder, 1);
    ::chmod(locked.c_str(), 0755);
    EXPECT_NE(shown, "");
    expectPreviousIntact();
}

INSTANTIATE_TEST_SUITE_P(EverySave, FailingDisk, testing::ValuesIn([] {
                             std::vector<const SaveKind*> all;
                             for (const auto& s : kSaves)
                                 all.push_back(&s);
                             return all;
                         }()),
                         [](const auto& info) {
                             std::string n = info.param->name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The compile writes bank 1 completely and fails on bank 2: both files must stay from the earlier compile.
TEST(FailingDiskBankPair, FailureBetweenTheTwoBankFilesKeepsTheEarlierPair) {
    test::TempFolder temp;
    const SaveKind& banks = *std::find_if(std::begin(kSaves), std::end(kSaves), [](const SaveKind& k) {
        return std::string(k.name) == "bank pair";
    });
    banks.prepare(temp.path(), 0);
    ASSERT_EQ(banks.save(temp.path(), 0), "");
    const std::string bank1 = readFile(bank1Path(temp.path()));
    const std::string bank2 = readFile(bank2Path(temp.path()));
    banks.prepare(temp.path(), 1);
    const std::string shown = saveWithFileSizeLimit(banks, temp.path(), 4096);
    EXPECT_NE(shown.find("Error! The file cannot be written: "), std::string::npos) << shown;
    EXPECT_TRUE(readFile(bank1Path(temp.path())) == bank1);
    EXPECT_TRUE(readFile(bank2Path(temp.path())) == bank2);
    EXPECT_EQ(leftovers(temp.path()), std::vector<std::string>());
}

} // namespace
} // namespace zz::hostile
