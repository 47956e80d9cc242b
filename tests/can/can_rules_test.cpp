/*
 * Tests for the CAN rule files of both directions: reading them with their defaults and limits,
 * saving them, the per-row checks and their messages, and the table that edits them. Rules are
 * built from (field, text) pairs on top of a default-constructed rule, so each case names only the
 * fields it changes. Check results are compared either as the structured Message or as the English
 * text `composed` makes of it, where "OK" stands for no failure. The on-disk tests each get their
 * own temporary folder from the fixture.
 */
#include "can/can_rule_checks.h"
#include "can/can_rule_file.h"
#include "can/can_rule_table.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace zz {
namespace {

// A rule from (field, text) pairs; every other field as a new row has it.
template <class Rule> Rule rule(std::initializer_list<std::pair<int, const char*>> fields) {
    // A default-constructed rule supplies every field the pairs leave out.
    Rule r;
    for (const auto& [f, text] : fields)
        r.text[static_cast<std::size_t>(f)] = text;
    return r;
}

using Rx = CanReceiveRule;
using Tx = CanSendRule;

// A valid enabled frame of each direction, as a starting point.
Rx goodRx() {
    // CobID 16 is inside the 11-bit range of the standard type, Dim 2 is inside 1 to 8, and
    // TimeOut 0 is in range, so this row passes every receive check, as the "valid" case shows.
    return rule<Rx>({{Rx::CobId, "16"}, {Rx::Type, kCanTypeStandard}, {Rx::Dim, "2"}, {Rx::TimeOut, "0"}});
}
Tx goodTx() {
    // A send rule has no TimeOut, and its Time is only checked when OnTimer is on, so these three
    // fields are enough to pass.
    return rule<Tx>({{Tx::CobId, "16"}, {Tx::Type, kCanTypeStandard}, {Tx::Dim, "2"}});
}

// A fresh catalog reset to English makes the expected texts independent of any language loaded
// elsewhere.
std::string composed(const std::optional<CheckFailure>& failure) {
    if (!failure) return "OK";
    Catalog english;
    english.resetToEnglish();
    return english.compose(*failure);
}

// Comparing whole rows as string vectors makes a failure print every field.
template <class Rule> std::vector<std::string> texts(const Rule& r) {
    return {r.text.begin(), r.text.end()};
}

// Attributes left out of a row are not all empty: each direction fills them with its own defaults.
TEST(CanRuleFile, MissingAttributesTakeEachDirectionsOwnDefaults) {
    const auto rx = parseCanRules<Rx>("<Receive_Frames><row COBID=\"16\" Dim=\"2\"/></Receive_Frames>");
    ASSERT_EQ(rx.rules.size(), 1u);
    EXPECT_EQ(texts(rx.rules[0]),
              (std::vector<std::string>{"Y", "16", "", "2", "0", "", "", "", "", "", "", "", "", ""}));

    const auto tx = parseCanRules<Tx>("<Transmit_Frames><row COBID=\"16\" Dim=\"2\"/></Transmit_Frames>");
    ASSERT_EQ(tx.rules.size(), 1u);
    EXPECT_EQ(texts(tx.rules[0]), (std::vector<std::string>{"Y", "16", kCanTypeStandard, "2", "Y", "N", "N",
                                                            "", "", "", "", "", "", "", "", "", ""}));

    // The Time default looks at the row's OnTimer, exactly "Y".
    const auto timed =
        parseCanRules<Tx>("<Transmit_Frames><row COBID=\"1\" OnTimer=\"Y\"/><row COBID=\"2\" OnTimer=\"y\"/>"
                          "<row COBID=\"3\" OnTimer=\"Y\" Time=\"\"/></Transmit_Frames>");
    // The reader compares OnTimer to "Y" exactly, so "y" gets no Time default, although the
    // checker further down accepts " y " as on.
    ASSERT_EQ(timed.rules.size(), 3u);
    EXPECT_EQ(timed.rules[0].text[Tx::Time], "0");
    EXPECT_EQ(timed.rules[1].text[Tx::Time], "");
    EXPECT_EQ(timed.rules[2].text[Tx::Time], "") << "a present empty attribute stays empty";
}

TEST(CanRuleFile, DamagedMissingAndOversizedFilesAreReportedNotTrusted) {
    EXPECT_EQ(parseCanRules<Rx>("<Receive_Frames><row COBID=\"1\"></Receive_Frames>").status,
              LoadStatus::Damaged);
    // A file cut off inside a row yields no rules at all, not the rows read so far.
    EXPECT_TRUE(parseCanRules<Rx>("<Receive_Frames><row").rules.empty());
    EXPECT_EQ(loadCanRules<Tx>("/nonexistent/CAN_Send_Frames.xml").status, LoadStatus::Missing);

    std::string big = "<Receive_Frames>";
    for (int i = 0; i < 600; ++i)
        big += "<row COBID=\"" + std::to_string(i) + "\"/>";
    big += "</Receive_Frames>";
    // 600 rows go over the 512 a table holds: the file still counts as Loaded, but rowsInFile
    // keeps the real count so that rowsBeyondTable can warn.
    const auto list = parseCanRules<Rx>(big);
    EXPECT_EQ(list.status, LoadStatus::Loaded);
    EXPECT_EQ(list.rules.size(), 512u);
    EXPECT_EQ(list.rowsInFile, 600u);
    EXPECT_TRUE(list.rowsBeyondTable());
    // The kept rows are the first 512 in file order, so index 511 has COBID "511".
    EXPECT_EQ(list.rules[511].text[Rx::CobId], "511");
}

class CanRuleFileOnDisk : public ::testing::Test {
  protected:
    test::TempFolder dir;
};

TEST_F(CanRuleFileOnDisk, EveryAttributeRoundTripsAsTypedAndOnlyUsedRowsAreSaved) {
    Tx odd;
    for (std::size_t f = 0; f < odd.text.size(); ++f)
        odd.text[f] = " v" + std::to_string(f) + " <&\"> ";
    Tx disabled = goodTx();
    disabled.text[Tx::Enable] = "N";
    Tx hidden = goodTx();
    // A CobID of spaces counts as empty and ends the list, so this row and the good one after it
    // are not saved; the disabled row before it is.
    hidden.text[Tx::CobId] = "  ";
    const std::vector<Tx> rules = {odd, disabled, hidden, goodTx()};

    const auto path = dir.path() / Tx::kFileName;
    ASSERT_TRUE(saveCanRules(rules, path).ok);
    const auto back = loadCanRules<Tx>(path);
    ASSERT_EQ(back.rules.size(), 2u) << "the rows from the first empty CobID on are not saved";
    EXPECT_EQ(back.rules[0].text, odd.text);
    EXPECT_EQ(back.rules[1].text[Tx::Enable], "N");

    const std::string bytes = test::readText(path);
    EXPECT_NE(bytes.find("<Transmit_Frames>"), std::string::npos);
    EXPECT_NE(bytes.find("<!--SW_VERSION = 1.003-->"), std::string::npos);
    // Attributes in file order.
    std::size_t at = 0;
    // Each search starts where the previous attribute was found, so the loop fails unless the
    // attributes appear in the order of kAttributes.
    for (const auto& a : Tx::kAttributes) {
        const auto next = bytes.find(std::string(" ") + a.column.field + "=", at);
        ASSERT_NE(next, std::string::npos) << a.column.field;
        at = next;
    }
}

TEST_F(CanRuleFileOnDisk, NoRulesWriteTheRootAndCommentOnly) {
    const auto path = dir.path() / Rx::kFileName;
    // An empty list still writes a file, holding only the self-closing root and the version
    // comment.
    ASSERT_TRUE(saveCanRules(std::vector<Rx>{}, path).ok);
    const std::string bytes = test::readText(path);
    EXPECT_NE(bytes.find("<Receive_Frames />"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("<row"), std::string::npos);
}

TEST_F(CanRuleFileOnDisk, AFailedSaveIsReportedAndReplacesNothing) {
    // A folder where the file should be: the save cannot replace it, whoever runs the test.
    const auto path = dir.path() / Rx::kFileName;
    // The file's path is a folder that is not empty, so no file can take its place; the save must
    // fail with an error text and leave the folder and its content as they were.
    std::filesystem::create_directories(path / "keep");
    const SaveResult r = saveCanRules(std::vector<Rx>{goodRx()}, path);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path / "keep"));
}

TEST_F(CanRuleFileOnDisk, FileCheckReportsWhatTheEditorWouldOnOk) {
    const auto path = dir.path() / Rx::kFileName;
    // The file check reports file-level problems (missing, damaged, too many rows) before any row
    // check, each message carrying the path.
    EXPECT_EQ(checkCanRuleFile<Rx>(path), std::nullopt) << "a missing file is an empty list";
    std::ofstream(path) << "<Receive_Frames><row";
    EXPECT_EQ(checkCanRuleFile<Rx>(path), Message::entry(kEntryFileDamaged).then(path.string()));
    std::string big = "<Receive_Frames>";
    // 513 valid rows, one more than the table holds, so the only failure left to report is the row
    // count.
    for (int i = 0; i < 513; ++i)
        big += "<row COBID=\"1\" Dim=\"1\" CAN_Type=\"2.0A (11 bits)\"/>";
    std::ofstream(path, std::ios::trunc) << big << "</Receive_Frames>";
    EXPECT_EQ(checkCanRuleFile<Rx>(path), Message::entry(kEntryRowsBeyondTable).then(path.string()));
    std::ofstream(path, std::ios::trunc)
        << "<Receive_Frames><row COBID=\"3000\" CAN_Type=\"2.0A (11 bits)\"/></Receive_Frames>";
    EXPECT_EQ(checkCanRuleFile<Rx>(path),
              Message::row(kEntryReceiveErrorRow, 1, kEntryReceiveStandardCobIdOutOfRange));
}

struct RxCase {
    const char* name;
    std::vector<Rx> rules;
    const char* expected;
};

// Takes the rule by value and returns the changed copy, so `g` stays the valid base for every
// case.
Rx withRx(Rx r, std::initializer_list<std::pair<int, const char*>> fields) {
    for (const auto& [f, text] : fields)
        r.text[static_cast<std::size_t>(f)] = text;
    return r;
}

TEST(CanRuleChecks, ReceiveRulesComposeTheirMessages) {
    const Rx g = goodRx();
    // Shown rules: an empty or unknown Type takes the 29-bit range and Type is trimmed; Enable is
    // trimmed and any case of "y" means enabled; a row is checked as CobID, Dimension, TimeOut,
    // then the bytes up to Dimension, then repeated positions, with the first failure reported;
    // receive bytes go up to 1999; the first empty CobID ends the list.
    const RxCase cases[] = {
        {"no rules", {}, "OK"},
        {"valid", {g}, "OK"},
        {"empty Type takes the 29-bit range",
         {withRx(g, {{Rx::Type, ""}, {Rx::CobId, "3000"}, {Rx::Dim, "8"}})},
         "OK"},
        {"11-bit range",
         {withRx(g, {{Rx::CobId, "2048"}})},
         "Error row 1!! CobID must be between 0 and 2047"},
        {"Type is trimmed",
         {withRx(g, {{Rx::Type, " 2.0A (11 bits) "}, {Rx::CobId, "2048"}})},
         "Error row 1!! CobID must be between 0 and 2047"},
        {"29-bit top", {withRx(g, {{Rx::Type, kCanTypeExtended}, {Rx::CobId, "0x1FFFFFFF"}})}, "OK"},
        {"29-bit beyond",
         {withRx(g, {{Rx::Type, kCanTypeExtended}, {Rx::CobId, "536870912"}})},
         "Error row 1!! CobID must be between 0x00000000 and 0x1FFFFFFF"},
        {"CobID not a number",
         {withRx(g, {{Rx::CobId, "12a"}})},
         "Error row 1!! CobID must be between 0 and 2047"},
        {"disabled rows are not checked", {withRx(g, {{Rx::Enable, "N"}, {Rx::CobId, "99999"}}), g}, "OK"},
        {"lower-case y is enabled",
         {withRx(g, {{Rx::Enable, " y"}, {Rx::CobId, "99999"}})},
         "Error row 1!! CobID must be between 0 and 2047"},
        {"Dimension 0", {g, withRx(g, {{Rx::Dim, "0"}})}, "Error row 2!! Dimension must be between 1 and 8"},
        {"Dimension 9", {withRx(g, {{Rx::Dim, "9"}})}, "Error row 1!! Dimension must be between 1 and 8"},
        {"TimeOut always checked, an empty one said to be empty",
         {withRx(g, {{Rx::TimeOut, " "}})},
         "Error row 1!! TimeOut is empty: insert the milliseconds, 0 to disable the function"},
        {"TimeOut not a number",
         {withRx(g, {{Rx::TimeOut, "1s"}})},
         "Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"},
        {"TimeOut top", {withRx(g, {{Rx::TimeOut, "100000000"}})}, "OK"},
        {"TimeOut beyond",
         {withRx(g, {{Rx::TimeOut, "100000001"}})},
         "Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"},
        {"bytes beyond Dimension are ignored", {withRx(g, {{Rx::Byte1 + 2, "5000"}})}, "OK"},
        {"empty and None bytes pass", {withRx(g, {{Rx::Byte1, " None "}, {Rx::Byte1 + 1, " "}})}, "OK"},
        {"byte 8 at the limit",
         {withRx(g, {{Rx::Dim, "8"}, {Rx::Byte1 + 7, "2000"}})},
         "Error row 1!! Byte8 must be between 0 and 1999 or None"},
        {"byte 3 on row 4",
         {g, g, g, withRx(g, {{Rx::Dim, "3"}, {Rx::Byte1 + 2, "-1"}})},
         "Error row 4!! Byte3 must be between 0 and 1999 or None"},
        {"send-only position refused here",
         {withRx(g, {{Rx::Byte1, "2400"}})},
         "Error row 1!! Byte1 must be between 0 and 1999 or None"},
        {"an empty CobID hides the rows below",
         {g, withRx(g, {{Rx::CobId, " "}}), withRx(g, {{Rx::Dim, "0"}})},
         "OK"},
        {"first failure wins",
         {withRx(g, {{Rx::CobId, "5000"}, {Rx::Dim, "0"}})},
         "Error row 1!! CobID must be between 0 and 2047"},
        {"two bytes at one position, in any form",
         {withRx(g, {{Rx::Dim, "3"}, {Rx::Byte1, "5"}, {Rx::Byte1 + 1, "6"}, {Rx::Byte1 + 2, "0x5"}})},
         "Error row 1!! Two bytes of the frame go to the same position: Byte1 and Byte3"},
        {"a range failure comes before a repeat",
         {withRx(g, {{Rx::Byte1, "5"}, {Rx::Byte1 + 1, "5000"}})},
         "Error row 1!! Byte2 must be between 0 and 1999 or None"},
        {"None and empty bytes are no position",
         {withRx(g, {{Rx::Byte1, "None"}, {Rx::Byte1 + 1, "None"}})},
         "OK"},
        {"a repeat beyond Dimension is ignored", {withRx(g, {{Rx::Byte1, "5"}, {Rx::Byte1 + 2, "5"}})}, "OK"},
    };
    // The case name is printed with a failing comparison, since many cases share an expected text.
    for (const auto& c : cases)
        EXPECT_EQ(composed(checkCanRules(c.rules)), c.expected) << c.name;
}

// The structured message is the row entry with its number and the byte entry, then the limit
// "1999" and the "or None" entry, which `composed` joins into the text of the table above.
TEST(CanRuleChecks, ReceiveMessageIsTheEntriesJoined) {
    const auto failure =
        checkCanRules(std::vector<Rx>{withRx(goodRx(), {{Rx::Dim, "8"}, {Rx::Byte1 + 7, "2000"}})});
    EXPECT_EQ(failure, Message::row(kEntryReceiveErrorRow, 1, kEntryReceiveByte8OutOfRange)
                           .then("1999")
                           .then(kEntryReceiveOrNone));
}

TEST(CanRuleChecks, ARepeatedPositionPointsAtTheSecondByte) {
    // Byte2 and Byte4 both hold 9 on the second rule.
    const auto failure = checkCanRules(std::vector<Rx>{
        goodRx(), withRx(goodRx(), {{Rx::Dim, "4"}, {Rx::Byte1 + 1, "9"}, {Rx::Byte1 + 3, "9"}})});
    ASSERT_TRUE(failure);
    // The place is row 2 and the table column of Byte4, the second byte of the repeat, that is its
    // field plus one because column 0 holds the row number.
    EXPECT_EQ(failure->place, (FailurePlace{0, 2, Rx::Byte1 + 3 + 1}));
}

TEST(CanRuleChecks, SendRulesCheckTimeOnlyOnTimerAndAllowTheirOwnLimit) {
    const Tx g = goodTx();
    const auto with = [&](std::initializer_list<std::pair<int, const char*>> fields) {
        Tx r = g;
        for (const auto& [f, text] : fields)
            r.text[static_cast<std::size_t>(f)] = text;
        return std::vector<Tx>{r};
    };
    // Send rules differ from receive rules: bytes go up to 2499, Time is checked only when OnTimer
    // is on after trimming and in either case, a lower-case "n" disables a row, and a repeat is
    // worded as "read from" rather than "go to".
    const std::pair<std::vector<Tx>, const char*> cases[] = {
        {with({}), "OK"},
        {with({{Tx::Time, "999999999"}}), "OK"},
        {with({{Tx::OnTimer, "Y"}, {Tx::Time, "999999999"}}),
         "Error row 1!! Time must be between 0 and 100000000 milliseconds"},
        {with({{Tx::OnTimer, " y "}, {Tx::Time, ""}}),
         "Error row 1!! Time is empty: insert the milliseconds between the sendings"},
        {with({{Tx::OnTimer, "Y"}, {Tx::Time, "-1"}}),
         "Error row 1!! Time must be between 0 and 100000000 milliseconds"},
        {with({{Tx::Byte1, "2400"}}), "OK"},
        {with({{Tx::Byte1, "2500"}}), "Error row 1!! Byte1 must be between 0 and 2499 or None"},
        {with({{Tx::Dim, "1"}, {Tx::Byte1 + 1, "9999"}}), "OK"},
        {with({{Tx::CobId, "2048"}}), "Error row 1!! CobID must be between 0 and 2047"},
        {with({{Tx::Type, "x"}, {Tx::CobId, "-1"}}),
         "Error row 1!! CobID must be between 0x00000000 and 0x1FFFFFFF"},
        {with({{Tx::Dim, ""}}), "Error row 1!! Dimension must be between 1 and 8"},
        {with({{Tx::Enable, "n"}, {Tx::Dim, ""}}), "OK"},
        {with({{Tx::Byte1, "7"}, {Tx::Byte1 + 1, "7"}}),
         "Error row 1!! Two bytes of the frame are read from the same position: Byte1 and Byte2"},
    };
    for (const auto& [rules, expected] : cases)
        EXPECT_EQ(composed(checkCanRules(rules)), expected);
    // The same structure as the receive message, built from the send entries and the limit "2499".
    EXPECT_EQ(
        checkCanRules(with({{Tx::Byte1, "2500"}})),
        Message::row(kEntrySendErrorRow, 1, kEntrySendByte1OutOfRange).then("2499").then(kEntrySendOrNone));
}

TEST(CanRuleTable, TableHoldsFieldsInColumnOrderWithYNCheckBoxes) {
    const RuleTable empty = newCanRuleTable<Tx>();
    // 513 rows: the rules sit in rows 1 to 512, matching the 512-row limit of the reader, and 18
    // columns are the 17 send fields after the row-number column.
    EXPECT_EQ(empty.rowCount(), 513);
    EXPECT_EQ(empty.columnCount(), 18);
    // Every new row starts enabled and with an empty CobID.
    EXPECT_EQ(empty.text(512, 1), "Y");
    EXPECT_EQ(empty.text(512, 2), "");
    // Columns 1, 5, 6 and 7 are Enable and the three flags that default to Y, N, N.
    for (int c : {1, 5, 6, 7})
        EXPECT_TRUE(empty.isCheckBoxColumn(c)) << c;
    EXPECT_FALSE(empty.isCheckBoxColumn(8));
    // The first row's empty CobID ends the list at once, so a new table holds no rules.
    EXPECT_TRUE(canRulesOf<Tx>(empty).empty());

    const std::vector<Rx> rules = {goodRx(), withRx(goodRx(), {{Rx::Mnemonic, " m "}})};
    RuleTable t = canRuleTable(rules);
    // Rule 1 (second) is in table row 2, and Mnemonic, field 13, is column 14; the text keeps its
    // spaces.
    EXPECT_EQ(t.text(2, 14), " m ");
    EXPECT_EQ(canRulesOf<Rx>(t).size(), 2u);
    EXPECT_EQ(canRulesOf<Rx>(t)[1].text, rules[1].text);
    // A space in the first row's CobID ends the list there, so every rule below drops out.
    t.setText(1, 2, " ");
    EXPECT_TRUE(canRulesOf<Rx>(t).empty());
}

} // namespace
} // namespace zz
