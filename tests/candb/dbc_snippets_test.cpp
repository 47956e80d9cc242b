// The DBC reader on small hand-written files: what each statement gives, and where and why a damaged
// file is refused.
#include "candb/dbc_reader.h"
#include "dbc_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace zz {
namespace {

using test::readOrFail;

// The same text with CR LF line ends.
std::string withCrLf(std::string_view text) {
    // Puts '\r' before each '\n', so "a\nb" becomes "a\r\nb". A text that already had CR LF would
    // get two CRs; the cases here have none.
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// "read" stands for a successful read, so a case that should be refused shows "read" as the actual
// text when it is not.
std::string errorOf(std::string_view text) {
    const DbcReadResult r = readDbc(text);
    const auto* error = std::get_if<DbcError>(&r);
    return error ? error->text() : "read";
}

TEST(DbcSnippets, DamageIsRefusedNamingItsLineColumnAndWhatWasExpected) {
    const std::string message = "BO_ 1 M: 8 N\n";
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // Columns count from 1, at the first character that breaks the rule. In " SG_ S : 0 8@1+",
    // column 10 is the start bit 0 and column 12 is the '8' where '|' was expected. A Motorola
    // start bit of 505 is bit 1 of byte 63, so 8 bits run through bits 1 and 0 into byte 64. In
    // the text cases, the UTF-8 "°" and the single byte 0xB0 each count as one column, putting 'x'
    // at column 10.
    const Case cases[] = {
        {"missing bar between start bit and length", message + " SG_ S : 0 8@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 12: expected '|'"},
        {"byte order other than 0 or 1", message + " SG_ S : 0|8@2+ (1,0) [0|0] \"\" N\n",
         "line 2, column 14: expected 0 (Motorola order) or 1 (Intel order)"},
        {"no sign", message + " SG_ S : 0|8@1 (1,0) [0|0] \"\" N\n",
         "line 2, column 16: expected '+' or '-'"},
        {"zero bits", message + " SG_ S : 0|0@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 12: expected a bit length from 1 to 64"},
        {"more bits than 64", message + " SG_ S : 0|65@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 12: expected a bit length from 1 to 64"},
        {"start bit past 64 bytes", message + " SG_ S : 512|8@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 10: expected a start bit from 0 to 511"},
        {"Intel signal running past 64 bytes", message + " SG_ S : 500|16@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 10: expected a signal that ends within 64 bytes"},
        {"Motorola signal running past 64 bytes", message + " SG_ S : 505|8@0+ (1,0) [0|0] \"\" N\n",
         "line 2, column 10: expected a signal that ends within 64 bytes"},
        {"factor that is no number", message + " SG_ S : 0|8@1+ (x,0) [0|0] \"\" N\n",
         "line 2, column 18: expected a number"},
        {"number running into a name", message + " SG_ S : 0|8@1+ (1,0) [0|12abc] \"\" N\n",
         "line 2, column 26: expected a number"},
        {"unit without quotes", message + " SG_ S : 0|8@1+ (1,0) [0|0] degC N\n",
         "line 2, column 29: expected a quoted text"},
        {"receiver list with a stray character", message + " SG_ S : 0|8@1+ (1,0) [0|0] \"\" N,#\n",
         "line 2, column 34: expected a name"},
        {"multiplexing mark without the colon after it", message + " SG_ S m 0|8@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 8: expected ':'"},
        {"signal before any message", " SG_ S : 0|8@1+ (1,0) [0|0] \"\" N\n",
         "line 1, column 2: expected a message (BO_) before this signal"},
        {"signal after a damaged message line", "BX_ 1 M: 8 N\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" N\n",
         "line 2, column 2: expected a message (BO_) before this signal"},
        {"identifier past 32 bits", "BO_ 4294967296 M: 8 N\n",
         "line 1, column 5: expected a message identifier from 0 to 4294967295"},
        {"second message with the same identifier", message + "BO_ 1 Other: 8 N\n",
         "line 2, column 5: expected an identifier no earlier message has"},
        {"message longer than an FD frame", "BO_ 1 M: 65 N\n",
         "line 1, column 10: expected a length from 0 to 64 bytes"},
        {"message without sender", "BO_ 1 M: 8\nCM_ \"x\";\n",
         "line 1, column 11: expected the name of the sending node"},
        {"text that never closes", "CM_ \"abc;\nBO_ 1 M: 8 N\n",
         "line 1, column 5: expected '\"' closing this text"},
        {"statement without its semicolon, the next line starting none",
         message + "CM_ BO_ 1 \"x\"\n  x;\nBO_ 2 O: 8 N\n", "line 3, column 3: expected ';'"},
        {"lines inside a text still count", "CM_ \"a\nb\nc\";\nBO_ 1 M: 8 N\n SG_ S : 0|8@1+ (1,0) [0|0] N\n",
         "line 5, column 29: expected a quoted text"},
        {"columns count characters, not bytes",
         "CM_ \"\xC2\xB0"
         "C\" x;\n",
         "line 1, column 10: expected ';'"},
        {"a Windows-1252 character is one column too",
         "CM_ \"\xB0"
         "C\" x;\n",
         "line 1, column 10: expected ';'"},
        {"words that are no keyword", message + "hello world;\n", "line 2, column 1: expected a keyword"},
        {"stray punctuation", message + ";\n", "line 2, column 1: expected a keyword"},
        {"float type on a 12-bit signal",
         message + " SG_ S : 0|12@1+ (1,0) [0|0] \"\" N\nSIG_VALTYPE_ 1 S : 1;\n",
         "line 3, column 20: expected 0 (integer) for a signal of 12 bits"},
        {"value type other than 0, 1, 2", message + "SIG_VALTYPE_ 1 S : 3;\n",
         "line 2, column 20: expected 0 (integer), 1 (32-bit float) or 2 (64-bit float)"},
        {"value description that is no integer", message + "VAL_ 1 S 1.5 \"half\" ;\n",
         "line 2, column 10: expected an integer value or ';'"},
        {"value description without its name", message + "VAL_ 1 S 1 2 \"two\" ;\n",
         "line 2, column 12: expected a quoted text"},
        {"attribute of an unknown type", "BA_DEF_ BO_ \"X\" LONG 0 1;\n",
         "line 1, column 17: expected INT, HEX, FLOAT, STRING or ENUM"},
        {"attribute of an unknown object kind", "BA_ \"X\" XX_ 1 2;\n",
         "line 1, column 9: expected BU_, BO_, SG_, EV_ or a value"},
        {"attribute definition for an unknown object kind", "BA_DEF_ XX_ \"X\" INT 0 1;\n",
         "line 1, column 9: expected BU_, BO_, SG_, EV_ or a quoted name"},
        {"attribute value missing", message + "BA_ \"X\" BO_ 1 ;\n", "line 2, column 15: expected a number"},
        {"node list without colon", "BU_ A B\n", "line 1, column 5: expected ':'"},
    };
    // Each case is read again with CR LF. The same line and column must come back, so a CR counts
    // as neither a column nor a line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.text), c.error);
        EXPECT_EQ(errorOf(withCrLf(c.text)), c.error) << "with CR LF line ends";
    }
}

TEST(DbcSnippets, DamageTheCommonToolsReadPastIsReadWithAWarningAndTheRestOfTheFile) {
    // One message with one signal, then a second message after the damage. Reading that second
    // message shows reading went on past the warning.
    const std::string message = "BO_ 1 M: 8 N\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" N\n";
    const std::string last = "BO_ 2 Last: 1 N\n";
    using enum DbcWarningKind;
    struct Case {
        const char* name;
        std::string text;
        // Line where the statement or signal starts, kind, keyword or signal name, and the mark
        // that could not be read.
        DbcWarning warning;
    };
    // Unlike the error case whose next line starts with no keyword, here the line after each
    // unterminated statement starts a keyword. The reader then warns and goes on.
    const Case cases[] = {
        {"value names without their semicolon",
         message + "VAL_ 1 S 0 \"off\" 1 \"on\"\n" + last,
         {3, MissingSemicolon, "VAL_", ""}},
        {"comment without its semicolon",
         message + "CM_ SG_ 1 S \"a\nlong one\"\n" + last,
         {3, MissingSemicolon, "CM_", ""}},
        {"attribute value without its semicolon, then the end of the file",
         last + message + "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 100;\nBA_ \"GenMsgCycleTime\" BO_ 1 20",
         {5, MissingSemicolon, "BA_", ""}},
        {"lone lower-case m",
         message + " SG_ T m : 8|8@1+ (1,0) [0|0] \"\" N\n" + last,
         {3, UnknownMultiplexer, "T", "m"}},
        {"mark of no known form",
         message + " SG_ T mx1F : 8|8@1+ (1,0) [0|0] \"\" N\n" + last,
         {3, UnknownMultiplexer, "T", "mx1F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both line-end forms must give the same single warning and the same messages.
        for (const std::string& text : {c.text, withCrLf(c.text)}) {
            const CanDatabase db = readOrFail(text);
            EXPECT_EQ(db.warnings, std::vector<DbcWarning>{c.warning});
            ASSERT_EQ(db.messages.size(), 2u);
            const CanMessage& m = *db.message(1);
            EXPECT_EQ(db.message(2)->name, "Last");
            EXPECT_EQ(m.signals[0].name, "S");
            // A mark that cannot be read leaves a plain signal, neither multiplexor nor
            // multiplexed. Its start bit 8 is still read past the mark.
            if (c.warning.kind == UnknownMultiplexer) {
                ASSERT_EQ(m.signals.size(), 2u);
                EXPECT_FALSE(m.signals[1].multiplexor);
                EXPECT_FALSE(m.signals[1].multiplexValue);
                EXPECT_EQ(m.signals[1].startBit, 8);
            }
        }
    }
    // What the statement held before its end is kept.
    const CanDatabase db =
        readOrFail(message + "VAL_ 1 S 0 \"off\" 1 \"on\"\nCM_ SG_ 1 S \"a\nlong one\"\n" + last);
    // Both statements lack their semicolon, giving two warnings, yet the value names and the
    // multi-line comment are both kept.
    ASSERT_EQ(db.messages.size(), 2u);
    EXPECT_EQ(db.messages[0].signals[0].valueNames, (std::vector<DbcValueName>{{0, "off"}, {1, "on"}}));
    EXPECT_EQ(db.messages[0].signals[0].comment, "a\nlong one");
    EXPECT_EQ(db.warnings.size(), 2u);
    // In cases[2] the message "Last" comes first, so messages[1] is identifier 1. Its cycle time
    // of 20 comes from the BA_ line cut off by the end of the file.
    const CanDatabase timed = readOrFail(cases[2].text);
    ASSERT_EQ(timed.messages.size(), 2u);
    EXPECT_EQ(timed.messages[1].cycleTimeMs, 20);
}

TEST(DbcSnippets, UnreadableFileIsAnErrorWithoutPlace) {
    // A file that cannot be read gives an error text with no line and column.
    const DbcReadResult r = readDbcFile("/nonexistent/folder/file.dbc");
    ASSERT_TRUE(std::holds_alternative<DbcError>(r));
    EXPECT_EQ(std::get<DbcError>(r).text(), "cannot read the file");
}

TEST(DbcSnippets, ExtendedFlagMarksA29BitFrameAndIsKeptInTheRawIdentifier) {
    // 2147483749 is 0x80000000 + 101. Bit 31 sets the extended flag and stays in rawId, while id
    // keeps 0x65. 2684354559 is 0x80000000 + 0x1FFFFFFF, the widest 29-bit identifier.
    const CanDatabase db = readOrFail("BO_ 2147483749 Ext: 8 N\n"
                                      "BO_ 101 Std: 8 N\n"
                                      "BO_ 2684354559 Widest: 8 N\n");
    ASSERT_EQ(db.messages.size(), 3u);
    EXPECT_EQ(db.messages[0].rawId, 0x80000065u);
    EXPECT_EQ(db.messages[0].id, 0x65u);
    EXPECT_TRUE(db.messages[0].extended);
    EXPECT_EQ(db.messages[1].rawId, 101u);
    EXPECT_EQ(db.messages[1].id, 101u);
    EXPECT_FALSE(db.messages[1].extended);
    EXPECT_EQ(db.messages[2].id, 0x1FFFFFFFu);
    EXPECT_TRUE(db.messages[2].extended);
}

TEST(DbcSnippets, SignalFieldsAsWrittenAndThePlaceholderNodeLeftOut) {
    // Vector__XXX is left out of the node list, leaving Engine and Gauge. It also becomes an empty
    // sender and an empty receiver list. Numbers may carry a leading '+', lack an integer part or
    // use an exponent: "+1E-2" is 0.01, "-.5" is -0.5 and "1e3" is 1000. Receivers may be split by
    // commas or by blanks.
    const CanDatabase db =
        readOrFail("BU_: Engine Gauge Vector__XXX\n"
                   "BO_ 496 Example: 8 Vector__XXX\n"
                   " SG_ Temperature : 0|12@0- (0.01,250) [229.52|270.47] \"degK\"  Gauge,Engine\n"
                   " SG_ Enable : 7|1@0+ (1,0) [0|0] \"-\" Vector__XXX\n"
                   " SG_ Pressure : 16|16@1+ (+1E-2,-5.5) [-.5|1e3] \"\" Gauge Engine\n");
    ASSERT_EQ(db.nodes.size(), 2u);
    EXPECT_EQ(db.nodes[1].name, "Gauge");
    ASSERT_EQ(db.messages.size(), 1u);
    const CanMessage& m = db.messages[0];
    EXPECT_EQ(m.sender, "");
    EXPECT_EQ(m.length, 8);
    ASSERT_EQ(m.signals.size(), 3u);
    const CanSignal& t = m.signals[0];
    EXPECT_EQ(t.name, "Temperature");
    EXPECT_EQ(t.startBit, 0);
    EXPECT_EQ(t.bitLength, 12);
    EXPECT_FALSE(t.littleEndian);
    EXPECT_TRUE(t.isSigned);
    EXPECT_EQ(t.factor, 0.01);
    EXPECT_EQ(t.offset, 250);
    EXPECT_EQ(t.minimum, 229.52);
    EXPECT_EQ(t.maximum, 270.47);
    EXPECT_EQ(t.unit, "degK");
    EXPECT_EQ(t.receivers, (std::vector<std::string>{"Gauge", "Engine"}));
    EXPECT_TRUE(m.signals[1].receivers.empty());
    const CanSignal& p = m.signals[2];
    // @1 is Intel order, read as little endian; '+' makes the signal unsigned.
    EXPECT_TRUE(p.littleEndian);
    EXPECT_FALSE(p.isSigned);
    EXPECT_EQ(p.factor, 0.01);
    EXPECT_EQ(p.offset, -5.5);
    EXPECT_EQ(p.minimum, -0.5);
    EXPECT_EQ(p.maximum, 1000);
    EXPECT_EQ(p.receivers, (std::vector<std::string>{"Gauge", "Engine"}));
}

TEST(DbcSnippets, MultiplexorAndMultiplexedSignals) {
    // "M" marks a multiplexor and "m17" a signal shown when the multiplexor is 17. "m1M" is both:
    // shown for 1 and itself a multiplexor for signals below it.
    const CanDatabase db = readOrFail("BO_ 1 Mux: 8 N\n"
                                      " SG_ Plain : 56|8@1+ (1,0) [0|0] \"\" N\n"
                                      " SG_ Selector M : 0|8@1+ (1,0) [0|0] \"\" N\n"
                                      " SG_ First m0 : 8|8@1+ (1,0) [0|0] \"\" N\n"
                                      " SG_ Second m17 : 8|16@1+ (1,0) [0|0] \"\" N\n"
                                      " SG_ Inner m1M : 24|8@1+ (1,0) [0|0] \"\" N\n");
    ASSERT_EQ(db.messages.size(), 1u);
    const auto& s = db.messages[0].signals;
    ASSERT_EQ(s.size(), 5u);
    struct Expected {
        bool multiplexor;
        std::optional<std::uint64_t> value;
    };
    const Expected expected[] = {{false, {}}, {true, {}}, {false, 0}, {false, 17}, {true, 1}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(s[i].name);
        EXPECT_EQ(s[i].multiplexor, expected[i].multiplexor);
        EXPECT_EQ(s[i].multiplexValue, expected[i].value);
    }
}

TEST(DbcSnippets, SignalValueTypesMakeFloatsOfWholeWidthSignals) {
    // Type 1 needs a 32-bit signal and type 2 a 64-bit one, as the 12-bit error case above shows.
    // SIG_VALTYPE_ lines naming no such signal or message are passed over without error.
    const CanDatabase db = readOrFail("BO_ 1024 Floats: 16 N\n"
                                      " SG_ Single : 0|32@1- (1,0) [0|0] \"\" N\n"
                                      " SG_ Double : 32|64@1- (1,0) [0|0] \"\" N\n"
                                      " SG_ Integer : 96|32@1- (1,0) [0|0] \"\" N\n"
                                      "SIG_VALTYPE_ 1024 Single : 1;\n"
                                      "SIG_VALTYPE_ 1024 Double : 2;\n"
                                      "SIG_VALTYPE_ 1024 Integer : 0;\n"
                                      "SIG_VALTYPE_ 1024 NoSuchSignal : 1;\n"
                                      "SIG_VALTYPE_ 77 NoSuchMessage : 2;\n");
    const auto& s = db.messages.at(0).signals;
    EXPECT_EQ(s.at(0).valueType, CanSignalValueType::Float32);
    EXPECT_EQ(s.at(1).valueType, CanSignalValueType::Double);
    EXPECT_EQ(s.at(2).valueType, CanSignalValueType::Integer);
}

TEST(DbcSnippets, ValueNamesPerSignalAndNamedTablesKeepNegativeValuesAndEscapedQuotes) {
    // A named table keeps its pairs in the order written, negative values included. INT64_MIN is
    // read whole, although it lies far outside the signal's [-128|127]. \" in a name becomes '"'.
    // A VAL_ line for a variable rather than a message is passed over.
    const CanDatabase db = readOrFail("VAL_TABLE_ Gear 3 \"Park\" 0 \"Drive\" -1 \"Reverse\" ;\n"
                                      "BO_ 1 M: 8 N\n"
                                      " SG_ State : 0|8@1- (1,0) [-128|127] \"\" N\n"
                                      "VAL_ 1 State 1 \"On\" 0 \"Off\" -5 \"The \\\"bad\\\" one\" "
                                      "-9223372036854775808 \"Lowest\";\n"
                                      "VAL_ SomeVariable 1 \"ignored\" ;\n");
    ASSERT_EQ(db.valueTables.size(), 1u);
    EXPECT_EQ(db.valueTables[0].name, "Gear");
    EXPECT_EQ(db.valueTables[0].values,
              (std::vector<DbcValueName>{{3, "Park"}, {0, "Drive"}, {-1, "Reverse"}}));
    EXPECT_EQ(
        db.messages.at(0).signals.at(0).valueNames,
        (std::vector<DbcValueName>{{1, "On"}, {0, "Off"}, {-5, "The \"bad\" one"}, {INT64_MIN, "Lowest"}}));
}

TEST(DbcSnippets, CommentsOnEveryObjectRunOverLinesWithEscapedQuotes) {
    const std::string text = "BU_: Engine\n"
                             "BO_ 2147483649 M: 8 Engine\n"
                             " SG_ S : 0|8@1+ (1,0) [0|0] \"\" N\n"
                             "CM_ \"The whole network\";\n"
                             "CM_ BU_ Engine \"Runs the \\\"show\\\"\";\n"
                             "CM_ BO_ 2147483649 \"First line\n"
                             "second line\";\n"
                             "CM_ SG_ 2147483649 S \"A back\\\\slash, a \\d kept\";\n"
                             "CM_ EV_ Variable \"not kept\";\n"
                             "CM_ BO_ 99 \"no such message\";\n";
    // In the CR LF variant the comment's inner line end is read as a plain '\n', so both variants
    // give the same text.
    for (const std::string& variant : {text, withCrLf(text)}) {
        const CanDatabase db = readOrFail(variant);
        EXPECT_EQ(db.comment, "The whole network");
        EXPECT_EQ(db.nodes.at(0).comment, "Runs the \"show\"");
        EXPECT_EQ(db.messages.at(0).comment, "First line\nsecond line");
        EXPECT_EQ(db.messages.at(0).signals.at(0).comment, "A back\\slash, a \\d kept");
    }
}

TEST(DbcSnippets, Windows1252AndUtf8TextsReadAlike) {
    const std::string body =
        " SG_ T : 0|8@1+ (1,0) [0|0] \"%C\" N\nCM_ BO_ 1 \"20 %C is room temperature\";\n";
    // Replaces each '%' with the degree text given, so the three readings differ only in how the
    // degree sign is encoded.
    auto with = [&](std::string_view degree) {
        std::string text = "BO_ 1 M: 8 N\n" + body;
        for (std::size_t at; (at = text.find('%')) != std::string::npos;)
            text.replace(at, 1, degree);
        return text;
    };
    // The single Windows-1252 byte 0xB0 becomes the UTF-8 pair C2 B0. A UTF-8 text and one behind
    // a byte order mark give equal databases.
    const CanDatabase windows = readOrFail(with("\xB0"));
    const CanDatabase utf8 = readOrFail(with("\xC2\xB0"));
    const CanDatabase utf8WithMark = readOrFail("\xEF\xBB\xBF" + with("\xC2\xB0"));
    EXPECT_EQ(windows.messages.at(0).signals.at(0).unit, "\xC2\xB0"
                                                         "C");
    EXPECT_EQ(windows.messages.at(0).comment, "20 \xC2\xB0"
                                              "C is room temperature");
    EXPECT_EQ(windows, utf8);
    EXPECT_EQ(windows, utf8WithMark);
}

TEST(DbcSnippets, AttributesKeepTheirValuesDefaultsAndEnumerationNames) {
    // BA_DEF_ with no object kind defines a network attribute. HEX values are numbers, and
    // enumeration values are indexes into the names. BA_DEF_DEF_ sets the defaults that messages
    // without their own BA_ take. Relation definitions and values, and values for absent messages,
    // are passed over.
    const CanDatabase db = readOrFail(
        "BU_: Engine\n"
        "BO_ 1 Cyclic: 8 Engine\n"
        " SG_ S : 0|8@1+ (1,0) [0|0] \"\" N\n"
        "BO_ 2147483650 Fd: 64 Engine\n"
        "BO_ 3 Plain: 8 Engine\n"
        "BA_DEF_ \"BusType\" STRING ;\n"
        "BA_DEF_ BU_ \"NodeAddress\" HEX 0 255;\n"
        "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;\n"
        "BA_DEF_ BO_ \"VFrameFormat\" ENUM \"StandardCAN\",\"ExtendedCAN\",\"reserved\",\"J1939PG\","
        "\"StandardCAN_FD\",\"ExtendedCAN_FD\";\n"
        "BA_DEF_ SG_ \"GenSigStartValue\" FLOAT -1E+3 1.5E3;\n"
        "BA_DEF_REL_ BU_SG_REL_ \"Timeout\" INT 0 65535;\n"
        "BA_DEF_DEF_ \"BusType\" \"CAN\";\n"
        "BA_DEF_DEF_ \"GenMsgCycleTime\" 100;\n"
        "BA_DEF_DEF_ \"VFrameFormat\" \"StandardCAN\";\n"
        "BA_DEF_DEF_REL_ \"Timeout\" 0;\n"
        "BA_ \"BusType\" \"CAN FD\";\n"
        "BA_ \"NodeAddress\" BU_ Engine 17;\n"
        "BA_ \"GenMsgCycleTime\" BO_ 1 20;\n"
        "BA_ \"VFrameFormat\" BO_ 2147483650 5;\n"
        "BA_ \"VFrameFormat\" BO_ 3 3;\n"
        "BA_ \"GenSigStartValue\" SG_ 1 S -2.5;\n"
        "BA_ \"GenMsgCycleTime\" BO_ 99 5;\n"
        "BA_REL_ \"Timeout\" BU_SG_REL_ Engine SG_ 1 S 200;\n");
    EXPECT_EQ(db.attribute(db.attributes, "BusType")->text, "CAN FD");
    const DbcAttributeValue* address = db.attribute(db.nodes.at(0).attributes, "NodeAddress");
    ASSERT_TRUE(address && address->number);
    EXPECT_EQ(*address->number, 17);

    const CanMessage& cyclic = db.messages.at(0);
    const CanMessage& fd = db.messages.at(1);
    const CanMessage& plain = db.messages.at(2);
    // Message 1 has its own 20. The others fall back to the default of 100.
    EXPECT_EQ(cyclic.cycleTimeMs, 20);
    EXPECT_EQ(fd.cycleTimeMs, 100) << "the default";
    // Index 5, ExtendedCAN_FD, gives Fd, and index 3, J1939PG, gives J1939. The default
    // StandardCAN gives Classic.
    EXPECT_EQ(cyclic.frameFormat, CanFrameFormat::Classic) << "the default";
    EXPECT_EQ(fd.frameFormat, CanFrameFormat::Fd);
    EXPECT_EQ(plain.frameFormat, CanFrameFormat::J1939);
    const DbcAttributeValue* format = db.attribute(fd.attributes, "VFrameFormat");
    ASSERT_TRUE(format);
    EXPECT_EQ(format->text, "ExtendedCAN_FD");
    EXPECT_EQ(format->number, 5);
    // A default also shows as an attribute value on objects that set none, with the default's
    // text.
    const DbcAttributeValue* formatDefault = db.attribute(plain.attributes, "GenMsgCycleTime");
    ASSERT_TRUE(formatDefault);
    EXPECT_EQ(formatDefault->text, "100");

    const DbcAttributeValue* start = db.attribute(cyclic.signals.at(0).attributes, "GenSigStartValue");
    ASSERT_TRUE(start && start->number);
    EXPECT_EQ(*start->number, -2.5);
    EXPECT_EQ(start->text, "-2.5");
    const DbcAttributeDefinition* startDefinition = db.definition("GenSigStartValue");
    ASSERT_TRUE(startDefinition);
    EXPECT_EQ(startDefinition->object, DbcAttributeObject::Signal);
    EXPECT_EQ(startDefinition->type, DbcAttributeType::Float);
    // -1E+3 and 1.5E3 read as -1000 and 1500.
    EXPECT_EQ(startDefinition->minimum, -1000);
    EXPECT_EQ(startDefinition->maximum, 1500);
    EXPECT_EQ(db.definition("Timeout"), nullptr) << "relation attributes are passed over";
    EXPECT_EQ(db.attribute(plain.attributes, "NoSuchAttribute"), nullptr);
}

TEST(DbcSnippets, WithoutFrameFormatAttributesEveryMessageIsClassicAndHasNoCycleTime) {
    // With no frame format or cycle time definitions, there is no default to fall back on.
    const CanDatabase db = readOrFail("BO_ 2147483649 M: 8 N\n");
    EXPECT_EQ(db.messages.at(0).frameFormat, CanFrameFormat::Classic);
    EXPECT_EQ(db.messages.at(0).cycleTimeMs, std::nullopt);
}

TEST(DbcSnippets, SectionsTheConverterDoesNotUseArePassedOver) {
    // Passed-over statements may span lines or hold ';' inside quotes, as in FILTER. The NS_ list,
    // even its unindented BA_DEF_ line, is not read as statements. The CM_ after them all is still
    // read. A multiplexed signal may also come before its multiplexor.
    const std::string text = "VERSION \"1.0\"\n"
                             "\n"
                             "NS_ :\n"
                             "\tNS_DESC_\n"
                             "\tCM_\n"
                             "BA_DEF_\n"
                             "\n"
                             "\tSG_MUL_VAL_\n"
                             "BS_: 500 : 12,34\n"
                             "BU_: A B\n"
                             "VAL_TABLE_ T 1 \"one\" ;\n"
                             "BO_ 100 M: 8 A\n"
                             " SG_ S m1 : 8|8@1+ (1,0) [0|0] \"\" B\n"
                             " SG_ X M : 0|8@1+ (1,0) [0|0] \"\" B\n"
                             "BO_TX_BU_ 100 : A,B;\n"
                             "EV_ Variable: 0 [0|1] \"\" 0 1 DUMMY_NODE_VECTOR0 Vector__XXX;\n"
                             "ENVVAR_DATA_ Variable: 4;\n"
                             "SGTYPE_ Type : 8@1+ (1,0) [0|0] \"\" 0 , T;\n"
                             "SIG_GROUP_ 100 Group 1 : S X;\n"
                             "SG_MUL_VAL_ 100 S X 1-1, 3-5;\n"
                             "CAT_DEF_ 1 Category 0;\n"
                             "FILTER 0 \"ignored ; inside\" ;\n"
                             "BA_DEF_SGTYPE_ \"A\" INT 0 1;\n"
                             "SIGTYPE_VALTYPE_ Type : 1;\n"
                             "BU_BO_REL_\n"
                             "CM_ BO_ 100 \"kept\";\n";
    const CanDatabase db = readOrFail(text);
    EXPECT_EQ(db.version, "1.0");
    ASSERT_EQ(db.nodes.size(), 2u);
    ASSERT_EQ(db.messages.size(), 1u);
    EXPECT_EQ(db.messages[0].signals.size(), 2u);
    EXPECT_EQ(db.messages[0].comment, "kept");
    EXPECT_EQ(db.valueTables.size(), 1u);
    // The CR LF form must give an equal database.
    EXPECT_EQ(readOrFail(withCrLf(text)), db);
}

TEST(DbcSnippets, EmptyAndBlankFilesAreEmptyDatabases) {
    // Empty text, blank lines, a lone byte order mark and an empty version all read without error.
    for (const char* text : {"", "\n\n", "\xEF\xBB\xBF", "VERSION \"\"\n"}) {
        SCOPED_TRACE(text);
        const CanDatabase db = readOrFail(text);
        EXPECT_TRUE(db.messages.empty());
        EXPECT_TRUE(db.nodes.empty());
    }
}

TEST(DbcSnippets, LastLineWithoutLineEnd) {
    // The receiver list ends at the end of the text. The two blanks before N are passed over.
    const CanDatabase db = readOrFail("BO_ 1 M: 1 N\n SG_ S : 0|1@0+ (1,0) [0|0] \"\"  N");
    ASSERT_EQ(db.messages.at(0).signals.size(), 1u);
    EXPECT_EQ(db.messages[0].signals[0].receivers, std::vector<std::string>{"N"});
}

} // namespace
} // namespace zz
