// The DBC reader on the sample databases shared beside the project: Intel and Motorola signals,
// multiplexing, floats, extended identifiers, CAN FD, Windows-1252 text, attributes of every kind.
#include "candb/dbc_reader.h"
#include "common/atomic_file.h"
#include "dbc_test_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zz {
namespace {

using test::readFileOrFail;
using test::sharedDbcFiles;
using test::sharedDbcFolder;

// Lines of the file that begin with `keyword` after blanks: a count taken without the reader.
std::size_t linesStartingWith(const std::string& bytes, std::string_view keyword) {
    std::size_t count = 0;
    // Lines are cut at '\n' only, so a '\r' stays at the end of each line. That does no harm,
    // because only the start of a line is tested.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        // Leading spaces and tabs are skipped, so the indented " SG_ " lines count as well. A line
        // made only of blanks gives npos and is never counted.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line.substr(first).starts_with(keyword)) ++count;
        // On a last line without '\n', end equals size, so start passes size and the loop stops.
        start = end + 1;
    }
    return count;
}

CanDatabase sharedFile(const char* name) {
    return readFileOrFail(sharedDbcFolder() / name);
}

#define SKIP_WITHOUT_SHARED_FILES()                                                                          \
    if (sharedDbcFiles().empty()) {                                                                          \
        GTEST_SKIP() << "no DBC files in " << sharedDbcFolder();                                             \
    }

// The counts come from scanning the raw text, not from the reader, so they check it on its own
// terms. The trailing space in "BO_ " and "SG_ " keeps keywords such as BO_TX_BU_ and SG_MUL_VAL_
// out of the counts.
TEST(SharedDbcFiles, EveryFileReadsWithAMessageForEachMessageLineAndASignalForEachSignalLine) {
    SKIP_WITHOUT_SHARED_FILES();
    for (const auto& file : sharedDbcFiles()) {
        SCOPED_TRACE(file.filename().string());
        std::string bytes;
        // The raw bytes are needed for the line counts. The database itself comes from the file
        // reader, so both paths meet the same file.
        ASSERT_TRUE(readWholeFile(file, bytes));
        const CanDatabase db = readFileOrFail(file);
        std::size_t signals = 0;
        for (const CanMessage& m : db.messages)
            signals += m.signals.size();
        EXPECT_EQ(db.messages.size(), linesStartingWith(bytes, "BO_ "));
        EXPECT_EQ(signals, linesStartingWith(bytes, "SG_ "));
    }
}

// The file with the damage the common CAN tools read past: the ';' taken off every one-line VAL_ and
// CM_ statement, and every plain signal marked with a lone "m"; `edits` counts them.
std::string damaged(const std::string& bytes, std::size_t& edits) {
    std::string out;
    edits = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        // The '\r' of a CRLF line is taken off before the tests, so ends_with(";") sees the real
        // last character. It is put back on output, which leaves the line endings exactly as the
        // file had them.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        // Only a signal whose name is followed directly by " : " is plain. In " SG_ Foo : 0|8@1+
        // ...", the first space from index 5 is the one before the colon, so " m" goes in and
        // gives " SG_ Foo m : ...". In " SG_ Foo M : ..." the earlier space fails the test, so
        // signals already marked stay as they are.
        const std::size_t colon = line.find(" : ");
        // A CM_ line qualifies only if it ends with `";`, which means its quoted text closes on
        // that same line. A comment spread over several lines is left whole.
        if ((line.starts_with("VAL_ ") || (line.starts_with("CM_ ") && line.ends_with("\";"))) &&
            line.ends_with(";")) {
            line.pop_back();
            ++edits;
        } else if (line.starts_with(" SG_ ") && colon != std::string::npos &&
                   line.find_first_of(" ", 5) == colon) {
            line.insert(colon, " m");
            ++edits;
        }
        out += line + (cr ? "\r\n" : "\n");
    }
    return out;
}

TEST(SharedDbcFiles, DamageTheCommonToolsReadPastReadsAsTheWholeFileWithAWarningForEach) {
    SKIP_WITHOUT_SHARED_FILES();
    std::size_t total = 0;
    for (const auto& file : sharedDbcFiles()) {
        SCOPED_TRACE(file.filename().string());
        std::string bytes;
        ASSERT_TRUE(readWholeFile(file, bytes));
        std::size_t edits = 0;
        const std::string text = damaged(bytes, edits);
        CanDatabase db = test::readOrFail(text);
        EXPECT_EQ(db.warnings.size(), edits);
        // The damage warnings are dropped so that only the messages, signals and the rest are
        // compared with the clean read.
        db.warnings.clear();
        EXPECT_TRUE(db == readFileOrFail(file)) << "read otherwise than the whole file";
        total += edits;
    }
    // This guards against damaged() matching nothing. With no edits, every file would pass the
    // loop with zero warnings and test nothing.
    EXPECT_GT(total, 100u); // the damage reaches most files
}

TEST(SharedDbcFiles, MotorolaSignalsWithCommentValueNamesAndReceivers) {
    SKIP_WITHOUT_SHARED_FILES();
    const CanDatabase db = sharedFile("motohawk.dbc");
    ASSERT_EQ(db.messages.size(), 1u);
    const CanMessage& m = db.messages[0];
    EXPECT_EQ(m.name, "ExampleMessage");
    EXPECT_EQ(m.id, 496u);
    EXPECT_FALSE(m.extended);
    EXPECT_EQ(m.sender, "PCM1");
    EXPECT_EQ(m.comment, "Example message used as template in MotoHawk models.");
    // The message sets no cycle time of its own, so the value comes from the attribute's default.
    EXPECT_EQ(m.cycleTimeMs, 0) << "the attribute's default";
    ASSERT_EQ(m.signals.size(), 3u);
    const CanSignal& radius = m.signals[1];
    EXPECT_EQ(radius.name, "AverageRadius");
    EXPECT_EQ(radius.startBit, 6);
    EXPECT_EQ(radius.bitLength, 6);
    EXPECT_FALSE(radius.littleEndian);
    EXPECT_FALSE(radius.isSigned);
    EXPECT_EQ(radius.factor, 0.1);
    EXPECT_EQ(radius.maximum, 5);
    EXPECT_EQ(radius.unit, "m");
    // Receivers keep the order in which the file lists them.
    EXPECT_EQ(m.signals[0].receivers, (std::vector<std::string>{"PCM1", "FOO"}));
    EXPECT_EQ(m.signals[2].valueNames, (std::vector<DbcValueName>{{0, "Disabled"}, {1, "Enabled"}}));
}

TEST(SharedDbcFiles, FrameFormatsFromTheAttributeAndItsDefault) {
    SKIP_WITHOUT_SHARED_FILES();
    struct Expected {
        const char* file;
        const char* message;
        bool extended;
        CanFrameFormat format;
    };
    // Each entry checks the extended flag and the frame format separately, since the two can
    // differ: an extended message may be Classic, FD or J1939.
    const Expected expected[] = {
        {"fd_test.dbc", "TestMsg_Ex", true, CanFrameFormat::Classic},
        {"fd_test.dbc", "TestMsg_Std", false, CanFrameFormat::Classic},
        {"fd_test.dbc", "TestMsg_FDStd", false, CanFrameFormat::Fd},
        {"fd_test.dbc", "TestMsg_FDEx", true, CanFrameFormat::Fd},
        {"foobar.dbc", "CanFd", true, CanFrameFormat::Fd},
        {"foobar.dbc", "FOOBAR", false, CanFrameFormat::Classic},
        {"j1939.dbc", "Message2", true, CanFrameFormat::J1939},
        {"multiplex.dbc", "Message1", true, CanFrameFormat::J1939},
        {"motohawk.dbc", "ExampleMessage", false, CanFrameFormat::Classic},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(e.file) + " " + e.message);
        const CanDatabase db = sharedFile(e.file);
        // Messages are found by name, so the check does not rest on their order in the file.
        const auto m = std::find_if(db.messages.begin(), db.messages.end(),
                                    [&](const CanMessage& x) { return x.name == e.message; });
        ASSERT_NE(m, db.messages.end());
        EXPECT_EQ(m->extended, e.extended);
        EXPECT_EQ(m->frameFormat, e.format);
    }
}

TEST(SharedDbcFiles, CycleTimesFromTheMessageOrTheDefault) {
    SKIP_WITHOUT_SHARED_FILES();
    const CanDatabase timing = sharedFile("timing.dbc");
    EXPECT_EQ(timing.messages.at(0).cycleTimeMs, 200);
    EXPECT_EQ(timing.messages.at(1).cycleTimeMs, 0);
    const CanDatabase foobar = sharedFile("foobar.dbc");
    EXPECT_EQ(foobar.messages.at(1).cycleTimeMs, 1);
    EXPECT_EQ(foobar.messages.at(0).cycleTimeMs, 100) << "the default";
    // cycleTimeMs is optional, and a file that gives no value at all leaves it empty rather than
    // 0.
    EXPECT_EQ(sharedFile("choices.dbc").messages.at(0).cycleTimeMs, std::nullopt);
}

TEST(SharedDbcFiles, FloatSignalsAndTheirWidths) {
    SKIP_WITHOUT_SHARED_FILES();
    const CanDatabase db = sharedFile("floating_point.dbc");
    EXPECT_EQ(db.messages.at(0).signals.at(0).valueType, CanSignalValueType::Double);
    EXPECT_EQ(db.messages.at(1).signals.at(0).valueType, CanSignalValueType::Float32);
    EXPECT_EQ(db.messages.at(1).signals.at(1).valueType, CanSignalValueType::Float32);
}

TEST(SharedDbcFiles, Windows1252TextBecomesUtf8) {
    SKIP_WITHOUT_SHARED_FILES();
    const std::string comment = sharedFile("cp1252.dbc").nodes.at(0).comment;
    EXPECT_TRUE(comment.starts_with(" !#$%&'()*+,-./0123456789:;<=>?@ABC")) << comment;
    EXPECT_NE(comment.find("\xE2\x82\xAC"), std::string::npos) << "the euro sign of 0x80";
    EXPECT_TRUE(comment.ends_with("\xC3\xBE\xC3\xBF")) << "thorn and y with diaeresis of 0xFE and 0xFF";
    const CanDatabase choices = sharedFile("choices.dbc");
    EXPECT_EQ(choices.messages.at(0).signals.at(0).valueNames.at(5).text, "#%=*\xC3\xA4'");
    EXPECT_EQ(choices.messages.at(0).signals.at(0).valueNames.at(7), (DbcValueName{-5, "A negative value"}));
    // The file's value table and the signal's value names read to the same list.
    EXPECT_EQ(choices.valueTables.at(0).values, choices.messages[0].signals[0].valueNames);
}

TEST(SharedDbcFiles, MultiplexorAndTheValuesThatSelectSignals) {
    SKIP_WITHOUT_SHARED_FILES();
    const CanDatabase db = sharedFile("multiplex.dbc");
    const CanMessage& m = db.messages.at(0);
    EXPECT_EQ(m.id, 0x123456u);
    const CanSignal* selector = findSignal(m, "Multiplexor");
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->multiplexor);
    EXPECT_EQ(selector->comment, "Defines data content for response messages.");
    EXPECT_EQ(findSignal(m, "BIT_K")->multiplexValue, 24u);
    EXPECT_EQ(findSignal(m, "BIT_L")->multiplexValue, 8u);
}

TEST(SharedDbcFiles, AttributesOfEveryObjectKind) {
    SKIP_WITHOUT_SHARED_FILES();
    const CanDatabase db = sharedFile("big_numbers.dbc");
    // message() looks a message up by the identifier as the file writes it, flag bit included.
    const CanMessage* m = db.message(2147483705u);
    ASSERT_TRUE(m);
    EXPECT_EQ(db.attribute(m->attributes, "TheFloatAttribute")->number, 58.7);
    EXPECT_EQ(db.attribute(m->attributes, "GenMsgSendType")->text, "Cyclic");
    EXPECT_EQ(db.attribute(m->signals.at(0).attributes, "TheSignalStringAttribute")->text, "TestString");
    EXPECT_EQ(db.attribute(db.messages.at(1).signals.at(0).attributes, "TheSignalStringAttribute")->text,
              "100");
    EXPECT_EQ(db.attribute(db.nodes.at(0).attributes, "TheNodeAttribute")->number, 99);
    EXPECT_EQ(db.nodes.at(0).comment, "TheNodeComment");
    EXPECT_EQ(db.attribute(db.attributes, "TheNetworkAttribute")->number, 51);
    const DbcAttributeDefinition* wide = db.definition("TheNodeAttribute");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->type, DbcAttributeType::Int);
    // The comparison is exact, so the written exponent form must parse to the same double.
    EXPECT_EQ(wide->maximum, 1.84467440737096E+019);
}

// The first message of any shared file written with `rawId`; null when none is.
std::optional<CanMessage> messageWrittenAs(std::uint32_t rawId) {
    for (const auto& file : sharedDbcFiles()) {
        const CanDatabase db = readFileOrFail(file);
        // *m is copied into the optional, because db and the message it holds are destroyed at the
        // end of each pass.
        if (const CanMessage* m = db.message(rawId)) return *m;
    }
    return std::nullopt;
}

TEST(SharedDbcFiles, IdentifiersKeepWhatTheFileWrites) {
    SKIP_WITHOUT_SHARED_FILES();
    // All 31 bits below the flag, although only 29 make a CAN identifier: the import decides.
    const auto widest = messageWrittenAs(0xFFFFFFFFu);
    ASSERT_TRUE(widest);
    // The top bit written in the file becomes the extended flag and is cleared from the id. Every
    // lower bit is kept.
    EXPECT_EQ(widest->id, 0x7FFFFFFFu);
    EXPECT_TRUE(widest->extended);
    // Written without the flag although longer than 11 bits.
    const auto unflagged = messageWrittenAs(272629760u);
    ASSERT_TRUE(unflagged);
    // An id is marked extended only by the flag, never by its size.
    EXPECT_EQ(unflagged->id, 272629760u);
    EXPECT_FALSE(unflagged->extended);
}

} // namespace
} // namespace zz
