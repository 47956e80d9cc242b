// The replay model on small projects: frames into variables, timeouts with and without restore, short
// frames, identifiers shared or of both frame types, the master's writes and the sends they cause.
#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "simulation/replay_project.h"
#include "simulation/replay_text.h"

#include <gtest/gtest.h>

namespace zz::test {
namespace {

constexpr Direction kIn = Direction::SlaveToMaster;
constexpr Direction kOut = Direction::MasterToSlave;

std::string receiveWithTimeout(const std::string& cobId, const std::string& dim, const std::string& timeout,
                               const std::vector<std::string>& bytes,
                               const std::string& type = "2.0A (11 bits)") {
    return ruleRow("Y", cobId, type, dim, "TimeOut=\"" + timeout + "\"", bytes);
}

std::string inputRow(const std::string& type, const std::string& length, const std::string& name,
                     const std::string& position, const std::string& init, const std::string& bit = "0") {
    return "<row Enable=\"Y\" Type=\"" + type + "\" Length=\"" + length + "\" Name=\"" + name +
           "\" InitValue=\"" + init + "\" Position=\"" + position + "\" BitStart=\"" + bit +
           "\" Group=\"\" Mnemonic=\"\"/>";
}

TEST(ReplayModel, FrameBytesReachTheirVariables) {
    TempProject p;
    MapProject m; // 0x100, Dim 3 -> Level (UInt16 at 0), Pump and Alarm (Bools at 2, bits 0 and 1)
    m.writeTo(p);
    ReplayModel model = modelOf(p);
    ReplayStep step;
    model.receive(frame(1.0, 0x100, {0x34, 0x12, 0x02}), step);
    EXPECT_EQ(valueOf(model, kIn, "Level"), "4660");
    EXPECT_EQ(valueOf(model, kIn, "Pump"), "0");
    EXPECT_EQ(valueOf(model, kIn, "Alarm"), "1");
    ASSERT_EQ(step.changes.size(), 2u); // Pump stays 0
    EXPECT_EQ(step.changes[0].newValue, "4660");
    EXPECT_EQ(step.changes[1].newValue, "1");
    EXPECT_EQ(model.valueNumber(kIn, 0), 4660.0);
    // The same bytes again change nothing.
    step.clear();
    model.receive(frame(1.1, 0x100, {0x34, 0x12, 0x02}), step);
    EXPECT_TRUE(step.changes.empty());
    EXPECT_EQ(model.summary().framesCarried, 2u);
}

struct TimeoutCase {
    const char* restore;
    const char* afterTimeout;
};

TEST(ReplayModel, TimeoutsWithAndWithoutRestore) {
    for (const TimeoutCase c : {TimeoutCase{"1", "7"}, TimeoutCase{"0", "5"}}) {
        TempProject p;
        p.parGen(std::string("<CAN_ReturnInitValue>") + c.restore + "</CAN_ReturnInitValue>");
        p.receive(receiveWithTimeout("0x100", "1", "100", {"0"}) +
                  receiveWithTimeout("0x101", "1", "0", {"1"}));
        p.send("");
        p.variables(inputRow("UInt8", "1", "Fed", "0", "7") + inputRow("UInt8", "1", "Other", "1", ""), "");
        ReplayModel model = modelOf(p);
        ReplayStep step;
        model.receive(frame(10.0, 0x100, {5}), step);
        model.receive(frame(10.1, 0x101, {1}), step); // exactly the timeout: not lost yet
        EXPECT_EQ(model.summary().timeouts.size(), 0u) << c.restore;
        step.clear();
        model.receive(frame(10.3, 0x101, {2}), step);
        ASSERT_EQ(kindsOf(step), std::vector{ReplayEventKind::Timeout}) << c.restore;
        EXPECT_EQ(step.events[0].timeUs, 10'100'000);
        EXPECT_EQ(valueOf(model, kIn, "Fed"), c.afterTimeout) << c.restore;
        step.clear();
        model.receive(frame(10.4, 0x100, {6}), step);
        EXPECT_EQ(kindsOf(step), std::vector{ReplayEventKind::FrameBack});
        model.advanceTo(11'000'000, step);
        const ReplaySummary s = model.summary();
        ASSERT_EQ(s.timeouts.size(), 1u);
        EXPECT_EQ(s.timeouts[0].count, 2u);
        EXPECT_EQ(s.timeouts[0].firstTimeUs, 10'100'000);
    }
}

TEST(ReplayModel, ShortFrameCarriesTheBytesItHas) {
    TempProject p;
    p.receive(receiveRow("Y", "0x100", "4", {"0", "1", "2", "3"}));
    p.send("");
    p.variables(inputRow("UInt8", "1", "A", "0", "") + inputRow("UInt8", "1", "B", "1", "") +
                    inputRow("UInt16", "2", "C", "2", "513"),
                "");
    ReplayModel model = modelOf(p);
    ReplayStep step;
    model.receive(frame(1.0, 0x100, {9, 8}), step);
    EXPECT_EQ(valueOf(model, kIn, "A"), "9");
    EXPECT_EQ(valueOf(model, kIn, "B"), "8");
    EXPECT_EQ(valueOf(model, kIn, "C"), "513"); // its bytes were not in the frame
    EXPECT_EQ(kindsOf(step), std::vector{ReplayEventKind::ShortFrame});
    step.clear();
    model.receive(frame(1.1, 0x100, {1}), step);
    EXPECT_TRUE(step.events.empty()); // reported once per entry, counted every time
    const ReplaySummary s = model.summary();
    ASSERT_EQ(s.shortFrames.size(), 1u);
    EXPECT_EQ(s.shortFrames[0].count, 2u);
    EXPECT_EQ(s.variablesNeverFed, std::vector{2}); // C: no frame byte reached it
}

// Only the bytes whose value is different after the whole frame count: a byte two positions name is
// what the later one wrote, and a value without its text when the step takes none.
TEST(ReplayModel, AByteNamedTwiceChangesByItsLastWrite) {
    TempProject p;
    p.receive(receiveRow("Y", "0x100", "2", {"0", "0"}));
    p.send("");
    p.variables(inputRow("UInt8", "1", "A", "0", "5"), "");
    ReplayModel model = modelOf(p);
    ReplayStep step;
    model.receive(frame(1.0, 0x100, {7, 5}), step);
    EXPECT_TRUE(step.changes.empty());
    step.valueTexts = false;
    model.receive(frame(1.1, 0x100, {5, 9}), step);
    ASSERT_EQ(step.changes.size(), 1u);
    EXPECT_EQ(step.changes[0].newValue, "");
    EXPECT_EQ(valueOf(model, kIn, "A"), "9");
}

TEST(ReplayModel, StandardAndExtendedFramesOfOneNumberAndSharedIdentifiers) {
    TempProject p;
    p.receive(receiveRow("Y", "0x100", "1", {"0"}) + receiveRow("Y", "0x100", "1", {"1"}, "2.0B (29 bits)") +
              receiveRow("Y", "0x200", "1", {"2"}) + receiveRow("Y", "0x200", "1", {"3"}));
    p.send("");
    p.variables(inputRow("UInt8", "1", "Std", "0", "") + inputRow("UInt8", "1", "Ext", "1", "") +
                    inputRow("UInt8", "1", "First", "2", "") + inputRow("UInt8", "1", "Second", "3", ""),
                "");
    ReplayModel model = modelOf(p);
    ReplayStep step;
    model.receive(frame(1.0, 0x100, {1}), step);
    model.receive(frame(1.0, 0x100, {2}, true), step);
    EXPECT_EQ(valueOf(model, kIn, "Std"), "1");
    EXPECT_EQ(valueOf(model, kIn, "Ext"), "2");
    EXPECT_TRUE(step.events.empty());
    model.receive(frame(1.1, 0x200, {3}), step);
    EXPECT_EQ(valueOf(model, kIn, "First"), "3");
    EXPECT_EQ(valueOf(model, kIn, "Second"), "0");
    EXPECT_EQ(kindsOf(step), std::vector{ReplayEventKind::SharedIdentifier});
    model.receive(frame(1.2, 0x300, {3}), step);
    model.receive(frame(1.3, 0x300, {3}), step);
    const ReplaySummary s = model.summary();
    ASSERT_EQ(s.unknownIdentifiers.size(), 1u);
    EXPECT_EQ(s.unknownIdentifiers[0].count, 2u);
    EXPECT_EQ(s.unknownIdentifiers[0].firstTimeUs, 1'200'000);
    EXPECT_EQ(s.entriesNeverSeen, std::vector{3});
}

TEST(ReplayModel, WritesSendOnChangeAndTimersEveryPeriod) {
    TempProject p;
    p.receive("");
    p.send(sendRow("Y", "0x200", "2", {"0", "1"}) +
           ruleRow("Y", "0x201", "2.0A (11 bits)", "1",
                   "OnChange=\"N\" OnCMD=\"N\" OnTimer=\"Y\" Time=\"100\"", {"2"}) +
           ruleRow("Y", "0x202", "2.0A (11 bits)", "1", "OnChange=\"N\" OnCMD=\"Y\" OnTimer=\"N\" Time=\"\"",
                   {"2"}));
    p.variables("", variableRow("Y", "Int16", "2", "Set", "0") + variableRow("Y", "Bool", "1", "Run", "2"));
    ReplayModel model = modelOf(p);
    ReplayStep step;
    const int set = model.masterVariable("Set");
    ASSERT_TRUE(model.write(set, "-2", 1'000'000, step));
    ASSERT_EQ(step.sent.size(), 1u);
    EXPECT_EQ(step.sent[0].identifier, 0x200u);
    EXPECT_EQ(step.sent[0].length, 2);
    EXPECT_EQ(step.sent[0].data[0], 0xFE);
    EXPECT_EQ(step.sent[0].data[1], 0xFF);
    step.clear();
    ASSERT_TRUE(model.write(set, "-2", 1'010'000, step));
    EXPECT_TRUE(step.sent.empty()); // no byte changed
    EXPECT_FALSE(model.write(set, "40000", 1'020'000, step));
    EXPECT_FALSE(model.write(set, "abc", 1'020'000, step));
    EXPECT_EQ(kindsOf(step),
              (std::vector{ReplayEventKind::UnreadableWrite, ReplayEventKind::UnreadableWrite}));
    step.clear();
    ASSERT_TRUE(model.write(model.masterVariable("Run"), "1", 1'050'000, step));
    model.advanceTo(1'300'000, step);
    std::vector<std::int64_t> timerTimes;
    for (const CanFrame& f : step.sent)
        if (f.identifier == 0x201) {
            timerTimes.push_back(f.timeUs);
            EXPECT_EQ(f.data[0], 1);
        }
    EXPECT_EQ(timerTimes, (std::vector<std::int64_t>{1'100'000, 1'200'000, 1'300'000}));
    EXPECT_EQ(model.summary().onCommandEntries, std::vector{2});
}

// A Float32 the master writes is the decimal its bytes are made from: a text that would go out as 0.0
// instead ("inf", "nan", an empty text) is refused, never reported as written.
TEST(ReplayModel, AFloatWriteIsTheNumberItsBytesHold) {
    TempProject p;
    p.receive("");
    p.send(sendRow("Y", "0x200", "4", {"0", "1", "2", "3"}));
    p.variables("", variableRow("Y", "Float32", "4", "Flow", "0"));
    ReplayModel model = modelOf(p);
    const int flow = model.masterVariable("Flow");
    ReplayStep step;
    for (const char* refused : {"inf", "nan", "", " ", "1,5"}) {
        EXPECT_FALSE(model.write(flow, refused, 1'000'000, step)) << refused;
        EXPECT_TRUE(step.sent.empty()) << refused;
    }
    ASSERT_TRUE(model.write(flow, "-1.5e2", 1'000'000, step));
    ASSERT_EQ(step.sent.size(), 1u);
    EXPECT_EQ(model.valueNumber(kOut, flow), -150.0);
    EXPECT_EQ(model.summary().writes, 1u);
}

// A log that jumps ahead by days (a pause in the recording, or a damaged time): the timer's repeats over
// the gap are counted, as the device would send them, without a frame kept for each.
TEST(ReplayModel, TimerRepeatsOverAGapAreCountedNotListed) {
    TempProject p;
    p.receive("");
    p.send(ruleRow("Y", "0x201", "2.0A (11 bits)", "1",
                   "OnChange=\"N\" OnCMD=\"N\" OnTimer=\"Y\" Time=\"100\"", {"0"}));
    p.variables("", variableRow("Y", "UInt8", "1", "Run", "0"));
    ReplayModel model = modelOf(p);
    ReplayStep step;
    model.advanceTo(1'000'000, step);
    model.advanceTo(1'000'000 + 3'600'000'000'000, step); // a thousand hours later
    EXPECT_EQ(model.summary().framesSent, 36'000'000u);   // every 100 ms
    EXPECT_LT(step.sent.size(), 2000u);
    EXPECT_EQ(kindsOf(step), std::vector{ReplayEventKind::RepeatsCounted});
    // The timer keeps its beat after the gap.
    step.clear();
    model.advanceTo(1'000'000 + 3'600'000'000'000 + 200'000, step);
    ASSERT_EQ(step.sent.size(), 2u);
    EXPECT_EQ(step.sent[1].timeUs, 1'000'000 + 3'600'000'000'000 + 200'000);
}

// Master-to-Slave values through send rules into a log, the log replayed through receive rules that mirror
// the send rules: the Slave-to-Master variables get the same values back.
TEST(ReplayModel, RoundTripThroughALog) {
    TempProject p;
    const std::vector<std::string> bytesA = {"0", "1", "2", "3"},
                                   bytesB = {"4", "5", "6", "7", "8", "9", "10", "11"};
    p.send(sendRow("Y", "0x300", "4", bytesA) + sendRow("Y", "0x12345", "8", bytesB, "2.0B (29 bits)"));
    p.receive(receiveRow("Y", "0x300", "4", bytesA) +
              receiveRow("Y", "0x12345", "8", bytesB, "2.0B (29 bits)"));
    const std::string rows =
        variableRow("Y", "Float32", "4", "F", "0") + variableRow("Y", "Int16", "2", "I", "4") +
        variableRow("Y", "Bool", "1", "B0", "6", "0") + variableRow("Y", "Bool", "1", "B1", "6", "1") +
        variableRow("Y", "String", "3", "S", "7") + variableRow("Y", "Array", "1", "A", "11");
    p.variables(rows, rows);
    ReplayModel sender = modelOf(p);
    const std::vector<std::pair<std::string, std::string>> values = {
        {"F", "-12.5"}, {"I", "-300"}, {"B0", "1"}, {"B1", "0"}, {"S", "ab"}, {"A", "7F"}};
    ReplayStep step;
    std::int64_t t = 5'000'000;
    for (const auto& [name, value] : values)
        ASSERT_TRUE(sender.write(sender.masterVariable(name), value, t += 1000, step));
    std::string log;
    for (const CanFrame& f : step.sent)
        appendCandumpLine(f, "can0", log);
    std::istringstream in(log);
    LogReplay replay(modelOf(p));
    const ReplayStep replayed = replayText(replay, in);
    EXPECT_TRUE(replayed.events.empty());
    for (const auto& [name, value] : values)
        EXPECT_EQ(valueOf(replay.model(), kIn, name), value) << name;
}

TEST(ReplayModel, InitialValuesAndResetToThem) {
    TempProject p;
    p.receive(receiveRow("Y", "0x100", "2", {"0", "1"}));
    p.send("");
    p.variables(inputRow("Int16", "2", "T", "0", "-40") + inputRow("Bool", "1", "On", "2", "1") +
                    inputRow("String", "4", "Tag", "3", "AB") + inputRow("Float32", "4", "F", "8", "2.5"),
                "");
    ReplayModel model = modelOf(p);
    EXPECT_EQ(valueOf(model, kIn, "T"), "-40");
    EXPECT_EQ(valueOf(model, kIn, "On"), "1");
    EXPECT_EQ(valueOf(model, kIn, "Tag"), "AB");
    EXPECT_EQ(valueOf(model, kIn, "F"), "2.5");
    EXPECT_FALSE(model.valueNumber(kIn, 2).has_value());
    ReplayStep step;
    model.receive(frame(1, 0x100, {1, 0}), step);
    EXPECT_EQ(valueOf(model, kIn, "T"), "1");
    model.reset();
    EXPECT_EQ(valueOf(model, kIn, "T"), "-40");
    EXPECT_EQ(model.summary().framesRead, 0u);
}

TEST(ReplayModel, SignalsScaledFromTheirVariables) {
    TempProject p;
    MapProject().writeTo(p); // 0x100 -> Level (UInt16 at 0) and the Bools Pump, Alarm
    ReplayModel model = modelOf(p);
    CanSignals file;
    ImportedMessage& m = file.messages.emplace_back();
    m.name = "Tank";
    const auto signal = [](std::string name, std::string variable, int start, int bits, bool isSigned) {
        ImportedSignal s;
        s.name = std::move(name);
        s.carried = SignalCarriage::Decoded;
        s.variable = std::move(variable);
        s.decode.startBit = start;
        s.decode.bitLength = bits;
        s.decode.isSigned = isSigned;
        s.decode.factor = 0.5;
        s.decode.offset = -10;
        s.decode.unit = "l";
        return s;
    };
    m.signals = {signal("Level", "Level", 0, 16, true), signal("High", "Level", 8, 8, false),
                 signal("Alarm", "Alarm", 1, 1, false), signal("Lost", "Gone", 0, 8, false)};
    model.bindSignals(file);
    ReplayStep step;
    model.receive(frame(1.0, 0x100, {0xFE, 0xFF, 0x02}), step);
    EXPECT_EQ(model.signalValue(0), -11.0); // -2 * 0.5 - 10
    EXPECT_EQ(model.signalValue(1), 117.5); // 255 * 0.5 - 10
    EXPECT_EQ(model.signalValue(2), -9.5);  // the Bool's bit 1
    EXPECT_FALSE(model.signalValue(3).has_value());
    EXPECT_EQ(model.signals()[0].unit, "l");
    EXPECT_EQ(model.signalsOf(Direction::SlaveToMaster, 0).size(), 2u);

    // Bound again: the new binding replaces the first wholly, its decodes with it.
    m.signals = {signal("Raw", "Level", 0, 16, false)};
    m.signals[0].decode.factor = 1;
    m.signals[0].decode.offset = 0;
    model.bindSignals(file);
    ASSERT_EQ(model.signals().size(), 1u);
    EXPECT_EQ(model.signals()[0].name, "Raw");
    EXPECT_EQ(model.signalValue(0), 65534.0);
    EXPECT_EQ(model.signalsOf(Direction::SlaveToMaster, 0).size(), 1u);
}

// A variable record is the device's word for where its bytes lie: a hand-edited file (Position -1 is
// 0xFFFFFFFF to the device) or a damaged bank may put one gigabytes away, and the replay must say so
// rather than try to hold a block that long.
TEST(ReplayModel, AVariableFarBeyondAnyBlockIsRefusedByName) {
    struct Case {
        const char* position;
        bool loads;
    };
    for (const Case c :
         {Case{"65535", true}, Case{"70000", false}, Case{"2147483647", false}, Case{"-1", false}}) {
        SCOPED_TRACE(c.position);
        TempProject p;
        p.receive(ruleRow("Y", "0x100", "2.0A (11 bits)", "1", "TimeOut=\"0\"", {"0"}));
        p.send("");
        p.variables(
            inputRow("UInt8", "1", "Near", "0", "0") + inputRow("UInt16", "2", "Far", c.position, "0"), "");
        const CompiledBanks banks = p.compile();
        const ReplayModel::Load load = ReplayModel::fromBanks(banks.bank1, banks.bank2);
        EXPECT_EQ(load.model.has_value(), c.loads);
        if (c.loads) continue;
        ASSERT_TRUE(load.failure.has_value());
        EXPECT_EQ(*load.failure, Message::entry(kEntryReplayNotBanks).then(": Far"));
    }
}

TEST(ReplayModel, NotBankFiles) {
    const std::vector<std::uint8_t> small(100);
    const ReplayModel::Load load = ReplayModel::fromBanks(small, small);
    EXPECT_FALSE(load.model.has_value());
    ASSERT_TRUE(load.failure.has_value());
}

} // namespace
} // namespace zz::test
