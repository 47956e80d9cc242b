// A log replayed with the master's values: a value the user typed stays the master's through restarts
// (the dialog's seeks go back by restarting), the writes of a CSV count from the log's first frame, and
// the entries are named by the rule rows they were compiled from.
#include "catalog/entries.h"
#include "simulation/replay_project.h"
#include "simulation/replay_text.h"
#include "simulation/rule_rows.h"

#include <gtest/gtest.h>

namespace zz::test {
namespace {

constexpr Direction kOut = Direction::MasterToSlave;

// 0x200 sends Set (Int16) on change, 0x201 sends Run (Bool) every 100 ms; 0x100 feeds nothing in particular.
void masterProject(const TempProject& p) {
    p.receive(receiveRow("Y", "0x100", "1", {"0"}));
    p.send(sendRow("Y", "0x200", "2", {"0", "1"}) +
           ruleRow("Y", "0x201", "2.0A (11 bits)", "1",
                   "OnChange=\"N\" OnCMD=\"N\" OnTimer=\"Y\" Time=\"100\"", {"2"}));
    p.variables(variableRow("Y", "UInt8", "1", "In", "0"),
                variableRow("Y", "Int16", "2", "Set", "0") + variableRow("Y", "Bool", "1", "Run", "2"));
}

const char* const kLog = "(1700000000.000000) can0 100#01\n"
                         "(1700000000.250000) can0 100#02\n"
                         "(1700000000.500000) can0 100#03\n";

struct Replay {
    TempProject project;
    std::filesystem::path log = project.file("bus.log");
    std::optional<LogReplay> replay;
    Replay() {
        masterProject(project);
        project.write("bus.log", kLog);
        replay.emplace(modelOf(project));
        EXPECT_FALSE(replay->openFile(log).has_value());
    }
    void toEnd() {
        ReplayStep step;
        while (replay->step(step))
            step.clear();
    }
    std::string set() const { return valueOf(replay->model(), kOut, "Set"); }
};

TEST(LogReplay, ATypedValueStaysTheMastersThroughRestarts) {
    Replay r;
    ReplayStep step;
    ASSERT_TRUE(r.replay->step(step)); // the first line
    ASSERT_TRUE(r.replay->write(r.replay->model().masterVariable("Set"), "300", step));
    EXPECT_FALSE(r.replay->write(r.replay->model().masterVariable("Set"), "abc", step)); // refused, not kept
    r.toEnd();
    EXPECT_EQ(r.set(), "300");
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        ReplayStep again;
        ASSERT_TRUE(r.replay->restart(again));
        // Written at the log's first frame, before any line is read: what the master holds from the start.
        EXPECT_EQ(r.set(), "300");
        ASSERT_EQ(again.sent.size(), 1u);
        EXPECT_EQ(again.sent[0].timeUs, 1700000000000000);
        EXPECT_EQ(again.sent[0].data[0], 0x2C);
        ASSERT_EQ(again.changes.size(), 1u);
        EXPECT_EQ(again.changes[0].timeUs, 1700000000000000);
        ReplayStep played;
        ASSERT_TRUE(r.replay->advanceTo(1700000000300000, played));
        EXPECT_EQ(r.set(), "300");
        // The timer's frames carry the master's value too, from the start on.
        EXPECT_EQ(played.sent.size(), 3u);
        r.toEnd();
        EXPECT_EQ(r.set(), "300");
    }
    // Another value replaces it; the Bool typed beside it stays as well.
    ASSERT_TRUE(r.replay->write(r.replay->model().masterVariable("Set"), "-1", step));
    ASSERT_TRUE(r.replay->write(r.replay->model().masterVariable("Run"), "1", step));
    ReplayStep again;
    ASSERT_TRUE(r.replay->restart(again));
    EXPECT_EQ(r.set(), "-1");
    EXPECT_EQ(valueOf(r.replay->model(), kOut, "Run"), "1");
    EXPECT_EQ(r.replay->typed(), (LogReplay::Typed{{"Set", "-1"}, {"Run", "1"}}));
}

// A CSV counts from the recording's start: 0.5 s is half a second after the first frame, however the log
// stamps it, and the timer does not run over a gap of 1.7e9 s.
TEST(LogReplay, MasterWritesCountFromTheLogsFirstFrame) {
    for (const bool stream : {false, true}) {
        SCOPED_TRACE(stream);
        Replay r;
        std::istringstream text(kLog);
        if (stream) r.replay->openStream(text);
        r.replay->setMasterWrites({{500000, "Set", "500"}, {250000, "Nobody", "1"}, {0, "Run", "1"}});
        ReplayStep all, step;
        while (r.replay->step(step)) {
            all.sent.insert(all.sent.end(), step.sent.begin(), step.sent.end());
            all.events.insert(all.events.end(), step.events.begin(), step.events.end());
            step.clear();
        }
        EXPECT_EQ(r.replay->origin(), std::int64_t{1700000000000000});
        std::vector<std::int64_t> setSent;
        for (const CanFrame& f : all.sent)
            if (f.identifier == 0x200) setSent.push_back(f.timeUs);
        EXPECT_EQ(setSent, std::vector<std::int64_t>{1700000000500000});
        EXPECT_EQ(r.replay->model().summary().framesSent, 6u); // 5 timer frames over 0.5 s, 1 on change
        ASSERT_EQ(all.events.size(), 1u);
        EXPECT_EQ(all.events[0].timeUs, 1700000000250000);
        // A CSV's value keeps its time: it is not the master's value from the start, as a typed one is.
        EXPECT_TRUE(r.replay->typed().empty());
    }
}

// A disabled row is not in the bank: the entries after it keep the row numbers the editors show.
TEST(LogReplay, EntriesAreNamedByTheirRuleRows) {
    TempProject p;
    p.receive(receiveRow("Y", "0x100", "1", {"0"}) + receiveRow("N", "0x101", "1", {"1"}) +
              receiveRow("Y", "0x102", "1", {"2"}));
    p.send(sendRow("N", "0x200", "1", {"0"}) + sendRow("Y", "0x201", "1", {"0"}));
    p.variables(variableRow("Y", "UInt8", "1", "In", "0"), variableRow("Y", "UInt8", "1", "Out", "0"));
    ReplayModel model = modelOf(p);
    const auto labels = [&] {
        std::vector<Message> out;
        for (const ReplayEntry& e : model.entries())
            out.push_back(entryLabel(e));
        return out;
    };
    const auto label = [](CatalogEntry rules, const char* rest) { return Message::entry(rules).then(rest); };
    // Without the project's rows (banks from elsewhere): by place.
    EXPECT_EQ(labels(),
              (std::vector{label(kEntryReceiveRuleRow, "1 (0x100)"), label(kEntryReceiveRuleRow, "2 (0x102)"),
                           label(kEntrySendRuleRow, "1 (0x201)")}));
    model.numberRules(readRuleRows(p.folder()));
    EXPECT_EQ(labels(),
              (std::vector{label(kEntryReceiveRuleRow, "1 (0x100)"), label(kEntryReceiveRuleRow, "3 (0x102)"),
                           label(kEntrySendRuleRow, "2 (0x201)")}));
    // Rows that do not match the banks are not taken.
    model.numberRules({{1, 2, 3}, {2}});
    EXPECT_EQ(labels()[1], label(kEntryReceiveRuleRow, "2 (0x102)"));
}

} // namespace
} // namespace zz::test
