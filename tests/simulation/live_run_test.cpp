// The live run without a bus: frames fed at their times give the values a log of the same frames gives,
// its record (the converter's frames marked T) replays to the same summary, and the bus overview sorts
// and flags the identifiers seen.
#include "catalog/entries.h"
#include "common/atomic_file.h"
#include "image/compile.h"
#include "replay_project.h"
#include "simulation/bus_overview.h"
#include "simulation/live_run.h"
#include "simulation/replay_text.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zz::test {
namespace {

ReplayModel plantModel() {
    const CompileResult compiled = compileProject(kSampleProject);
    EXPECT_FALSE(compiled.failure.has_value());
    ReplayModel::Load load = ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
    return std::move(*load.model);
}

// Plant1's sensors, an identifier no rule takes, 0x181 as an extended frame, a short 0x1A0, and a gap
// long enough for 0x181's timeout; 0x202 is sent every 100 ms throughout.
std::vector<CanFrame> plantFrames() {
    return {frame(1700000000.000, 0x181, {0x00, 0x00, 0xB0, 0x41}),
            frame(1700000000.010, 0x1A0, {0x00, 0x00, 0x90, 0x41, 0x00, 0xFF, 0x00, 0x00}),
            frame(1700000000.020, 0x182, {0x01, 0x02}),
            frame(1700000000.030, 0x181, {0x01}, true),
            frame(1700000000.040, 0x1A0, {0x00, 0x00}),
            frame(1700000001.500, 0x182, {0x03, 0x04}),
            frame(1700000002.000, 0x181, {0x00, 0x00, 0x20, 0x41})};
}

std::string logOf(const std::vector<CanFrame>& frames) {
    std::string log;
    for (const CanFrame& f : frames)
        appendCandumpLine(f, "can0", log);
    return log;
}

// The summary's lines but the count of log lines, which a record has more of (the converter's frames).
std::vector<Message> summaryBesidesLines(const ReplayModel& model) {
    std::vector<Message> lines = summaryLines(model.summary(), model, LogRead::Whole, FrameSource::Log);
    std::erase_if(lines, [](const Message& m) { return m.parts().front().entry == kEntryReplayLinesRead; });
    return lines;
}

TEST(LiveRun, GivesTheValuesOfTheSameFramesAsALogAndItsRecordReplaysToTheSameSummary) {
    TempFolder folder;
    const auto record = folder.path() / "record.log";
    const std::vector<MasterWrite> writes = {{0, "Temperature setpoint", "215"},
                                             {1200000, "Pump command", "1"}};

    LiveRun live(plantModel());
    live.setMasterWrites(writes);
    live.recordTo(record, "can0");
    ReplayStep liveStep;
    live.start(plantFrames().front().timeUs, liveStep); // the first frame comes the instant it starts
    for (const CanFrame& f : plantFrames()) {
        live.tick(f.timeUs - 5000, liveStep); // the clock's ticks between frames
        live.receive(f, liveStep);
    }
    ASSERT_TRUE(live.finish().ok);

    LogReplay replay(plantModel());
    replay.setMasterWrites(writes);
    std::istringstream log(logOf(plantFrames()));
    const ReplayStep replayed = replayText(replay, log);

    for (const Direction d : {Direction::SlaveToMaster, Direction::MasterToSlave})
        for (std::size_t i = 0; i < live.model().variables(d).size(); ++i)
            EXPECT_EQ(live.model().valueText(d, static_cast<int>(i)),
                      replay.model().valueText(d, static_cast<int>(i)))
                << live.model().variables(d)[i].name;
    EXPECT_EQ(liveStep.sent, replayed.sent);
    EXPECT_GT(live.model().summary().framesSent, 10u);
    EXPECT_EQ(summaryBesidesLines(live.model()), summaryBesidesLines(replay.model()));

    // The record: every frame received in time order, the converter's own frames marked T.
    std::string text;
    ASSERT_TRUE(readWholeFile(record, text));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("(1700000000.030000) can0 00000181#01 R\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(1700000000.100000) can0 202#"), std::string::npos) << text;
    EXPECT_NE(text.find(" T\n"), std::string::npos);

    LogReplay again(plantModel());
    again.setMasterWrites(writes);
    ASSERT_FALSE(again.openFile(record).has_value());
    ReplayStep step;
    while (again.step(step))
        step.clear();
    EXPECT_EQ(summaryBesidesLines(again.model()), summaryBesidesLines(live.model()));
    for (std::size_t i = 0; i < live.model().variables(Direction::SlaveToMaster).size(); ++i)
        EXPECT_EQ(again.model().valueText(Direction::SlaveToMaster, static_cast<int>(i)),
                  live.model().valueText(Direction::SlaveToMaster, static_cast<int>(i)));
}

TEST(LiveRun, ErrorFramesAreCountedAndRecordedAsTheLogReaderReadsThem) {
    TempFolder folder;
    const auto record = folder.path() / "record.log";
    LiveRun live(plantModel());
    live.recordTo(record, "vcan0");
    ReplayStep step;
    live.errorFrame(1700000000000000, 0x40, step);
    ASSERT_TRUE(live.finish().ok);
    EXPECT_EQ(live.model().summary().errorFrames, 1u);
    std::string text;
    ASSERT_TRUE(readWholeFile(record, text));
    LogLine line;
    parseCandumpLine(std::string_view(text).substr(0, text.size() - 1), line);
    EXPECT_EQ(line.kind, LogLineKind::Error) << text;
}

TEST(LiveRun, WithoutARecordFinishingDoesNothing) {
    LiveRun live(plantModel());
    EXPECT_TRUE(live.finish().ok);
    EXPECT_FALSE(live.recording());
}

TEST(BusOverview, ListsTheIdentifiersNoRuleTakesFirstAndPointsOutTheNearMisses) {
    const ReplayModel model = plantModel();
    BusOverview overview(model);
    for (const CanFrame& f : plantFrames())
        overview.add(f);
    const std::vector<BusIdentifier> rows = overview.rows();
    ASSERT_EQ(rows.size(), 4u);
    // Not taken: 0x182 (no rule), 0x181 extended (the rule is a standard frame's).
    EXPECT_EQ(rows[0].identifier, 0x182u);
    EXPECT_EQ(rows[0].entry, -1);
    EXPECT_EQ(rows[0].otherTypeEntry, -1);
    EXPECT_EQ(rows[0].count, 2u);
    ASSERT_TRUE(rows[0].rate().has_value());
    EXPECT_NEAR(*rows[0].rate(), 1 / 1.48, 1e-9);
    EXPECT_EQ(dataText(rows[0].last), "03 04");
    EXPECT_TRUE(rows[1].extended);
    EXPECT_EQ(rows[1].entry, -1);
    EXPECT_GE(rows[1].otherTypeEntry, 0);
    // Taken: 0x181 as its rule has it, 0x1A0 once shorter than its Dim of 8.
    EXPECT_EQ(rows[2].identifier, 0x181u);
    EXPECT_GE(rows[2].entry, 0);
    EXPECT_FALSE(rows[2].shorterThanDim);
    EXPECT_EQ(rows[3].identifier, 0x1A0u);
    EXPECT_TRUE(rows[3].shorterThanDim);

    const std::vector<Message> lines = overviewLines(rows, model);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].parts().back().entry, kEntryLiveNotTaken);
    EXPECT_EQ(lines[4].parts().back().entry, kEntryLiveShorter);
}

} // namespace
} // namespace zz::test
