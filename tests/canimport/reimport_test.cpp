// Imports over earlier imports: a message refused on a re-import keeps its rule, variables and signals
// entry as they were, and random sequences of imports of the shared databases, with the file edited
// between steps, always leave a project that checks clean and carries every signal as the file reads it.
#include "can/can_rule_file.h"
#include "candb/dbc_test_support.h"
#include "candb/signal_bits.h"
#include "canimport/import_writing.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"
#include "support/english_text.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::runCli;
using test::TempFolder;

using MessageKey = std::pair<std::uint32_t, bool>; // identifier, extended

// Looks only at the used rows and compares trimmed names; returns a pointer into `table`, valid
// while the table is.
const VariableRow* variableNamed(const VariableTable& table, const std::string& name) {
    for (int i = 0; i < variableListLength(table); ++i)
        if (trimView(table[static_cast<std::size_t>(i)].name) == name)
            return &table[static_cast<std::size_t>(i)];
    return nullptr;
}

// Rule rows are 1-based, row 1 being rules[0]; a row below 1 or past the used rules gives null
// instead of an unused or missing entry.
template <class Rule>
const std::array<std::string, Rule::FieldCount>* ruleAt(const std::vector<Rule>& rules, int row) {
    return row >= 1 && static_cast<std::size_t>(row) <= usedRuleCount(rules)
               ? &rules[static_cast<std::size_t>(row - 1)].text
               : nullptr;
}

// The data-block position each used frame byte of a rule names.
template <class Rule> std::vector<std::optional<std::int64_t>> framePositions(const Rule& rule) {
    // One entry per frame byte up to Dim, read within 0 to kCanFrameBytes; a byte column that does
    // not read as an integer below kPositionLimit, such as None, leaves its entry empty.
    std::int64_t dim = 0;
    readInteger(rule.text[Rule::Dim], 0, kCanFrameBytes, dim);
    std::vector<std::optional<std::int64_t>> at(static_cast<std::size_t>(dim));
    for (std::size_t k = 0; k < at.size(); ++k) {
        std::int64_t p = 0;
        if (readInteger(rule.text[Rule::Byte1 + k], 0, Rule::kPositionLimit - 1, p)) at[k] = p;
    }
    return at;
}

// No position is named by two rules of one table.
template <class Rule> void expectNoSharedPosition(const std::vector<Rule>& rules) {
    // Each position maps to the first rule row naming it; a later row naming it fails, while one
    // row naming a position twice passes.
    std::map<std::int64_t, std::size_t> owner;
    for (std::size_t r = 0; r < usedRuleCount(rules); ++r)
        for (const auto& at : framePositions(rules[r])) {
            if (!at) continue;
            const auto [it, fresh] = owner.emplace(*at, r);
            EXPECT_TRUE(fresh || it->second == r)
                << "position " << *at << " written by rule rows " << it->second + 1 << " and " << r + 1;
        }
}

// Every signals entry's rule and variables exist, and for random payloads each carried signal reads back,
// through the rule's positions, its variable and its decode entry, as the database it was imported from
// decodes it.
template <class Rule>
void expectCarried(const ImportedMessage& entry, const std::vector<Rule>& rules, const VariableTable& table,
                   const CanMessage& from, std::mt19937& random) {
    const auto* rule = ruleAt(rules, entry.ruleRow);
    ASSERT_TRUE(rule) << "no rule row " << entry.ruleRow;
    EXPECT_EQ(parseInt64((*rule)[Rule::CobId]), static_cast<std::int64_t>(entry.id));
    // Dim must equal the length the file gives the message, so each payload byte has a column.
    const auto at = framePositions(rules[static_cast<std::size_t>(entry.ruleRow - 1)]);
    ASSERT_EQ(at.size(), static_cast<std::size_t>(from.length));
    // Each of eight random payloads is scattered into a zeroed block of kPositionLimit bytes
    // through the rule's positions, columns with no position dropped.
    for (int round = 0; round < 8; ++round) {
        std::vector<std::uint8_t> payload(at.size());
        for (auto& b : payload)
            b = static_cast<std::uint8_t>(random());
        std::vector<std::uint8_t> block(static_cast<std::size_t>(Rule::kPositionLimit), 0);
        for (std::size_t k = 0; k < at.size(); ++k)
            if (at[k]) block[static_cast<std::size_t>(*at[k])] = payload[k];
        for (const ImportedSignal& s : entry.signals) {
            if (s.carried == SignalCarriage::None) continue;
            const VariableRow* v = variableNamed(table, s.variable);
            ASSERT_TRUE(v) << "no variable " << s.variable << " for " << s.name;
            const auto fileSignal = std::find_if(from.signals.begin(), from.signals.end(),
                                                 [&](const CanSignal& c) { return c.name == s.name; });
            ASSERT_NE(fileSignal, from.signals.end()) << s.name;
            // The variable's bytes are cut from the block at its position, at least one byte long,
            // so a type whose byte size reads as zero or less still yields a byte.
            const auto position = static_cast<std::size_t>(std::stoll(v->position));
            const auto size =
                static_cast<std::size_t>(std::max<std::int64_t>(1, variableByteSize(v->type, v->length)));
            // Calc_Position_Bit ran on the tables in expectConsistent before this; a Bool's
            // computed start bit must match the decode entry's.
            if (v->type == "Bool") {
                EXPECT_EQ(v->startBit, std::to_string(s.decode.startBit)) << s.name;
            }
            // Raw bits only: the value read from the variable's bytes with the entry's start,
            // length and byte order must equal the file's own decoding of the whole payload, so
            // factor and offset play no part.
            const auto got = decodeRawSignal(std::span(block).subspan(position, size), s.decode.startBit,
                                             s.decode.bitLength, s.decode.littleEndian);
            const auto expected = decodeRawSignal(payload, *fileSignal);
            ASSERT_TRUE(got && expected) << s.name;
            ASSERT_EQ(got->bits, expected->bits) << s.name << " in " << s.variable;
        }
    }
}

// What a project folder holds after an import, held against what must always be true of it.
void expectConsistent(const fs::path& project, const std::map<MessageKey, CanMessage>& importedFrom,
                      std::mt19937& random) {
    const auto check = runCli({"check", project});
    EXPECT_EQ(check.status, 0) << check.output;
    // A fatal failure returns from this helper only; the caller finds out through HasFatalFailure.
    ImportProject now = loadImportProject(project);
    ASSERT_FALSE(now.problem) << test::englishText(*now.problem);
    expectNoSharedPosition(now.tables.receive);
    expectNoSharedPosition(now.tables.send);
    // Fills each direction's positions and start bits, which expectCarried reads from the rows.
    for (const Direction d : kDirections)
        Calc_Position_Bit(now.tables.variables.table(d));
    for (const ImportedMessage& entry : now.signals) {
        SCOPED_TRACE(entry.name);
        // Matched by identifier and extended flag to the message some import wrote, not to the
        // current text, since later edits may have changed or removed that message while a refusal
        // kept its entry.
        const auto from = importedFrom.find({entry.id, entry.extended});
        ASSERT_NE(from, importedFrom.end()) << "an entry no import wrote";
        // variableDirection gives the table holding variables for the entry's direction; receive
        // entries are checked against receive rules, send entries against send rules.
        const VariableTable& table = now.tables.variables.table(variableDirection(entry.direction));
        if (entry.direction == CanImportDirection::Receive)
            expectCarried(entry, now.tables.receive, table, from->second, random);
        else
            expectCarried(entry, now.tables.send, table, from->second, random);
    }
}

// A message refused by `plan` keeps its signals entry, rule row and variables exactly as they were.
void expectRefusedKept(const CanImportPlan& plan, const ImportProject& before, const ImportProject& after) {
    for (const PlannedMessage& p : plan.messages) {
        const auto earlier =
            std::find_if(before.signals.begin(), before.signals.end(),
                         [&](const ImportedMessage& m) { return m.id == p.id && m.extended == p.extended; });
        // Only messages refused now that an earlier import had written are checked; a message
        // never imported before has nothing to keep.
        if (p.imported || earlier == before.signals.end()) continue;
        SCOPED_TRACE(p.name + " refused: " + test::englishText(p.reason));
        // The whole entry must appear unchanged in the new list, wherever it now stands.
        EXPECT_NE(std::find(after.signals.begin(), after.signals.end(), *earlier), after.signals.end());
        if (earlier->direction == CanImportDirection::Receive) {
            const auto* was = ruleAt(before.tables.receive, earlier->ruleRow);
            const auto* is = ruleAt(after.tables.receive, earlier->ruleRow);
            ASSERT_TRUE(was && is);
            EXPECT_EQ(*was, *is);
        } else {
            const auto* was = ruleAt(before.tables.send, earlier->ruleRow);
            const auto* is = ruleAt(after.tables.send, earlier->ruleRow);
            ASSERT_TRUE(was && is);
            EXPECT_EQ(*was, *is);
        }
        const Direction d = variableDirection(earlier->direction);
        for (const ImportedSignal& s : earlier->signals) {
            // A signal without a variable name has no row to compare.
            if (s.variable.empty()) continue;
            const VariableRow* was = variableNamed(before.tables.variables.table(d), s.variable);
            const VariableRow* is = variableNamed(after.tables.variables.table(d), s.variable);
            ASSERT_TRUE(was && is) << s.variable;
            // Rows are compared whole, as loaded, so a changed position, type or length fails.
            EXPECT_EQ(*was, *is) << s.variable;
        }
    }
}

// Plans and writes an import as the command does; `importedFrom` keeps the message each entry was
// imported from.
CanImportPlan importInto(const fs::path& project, const CanDatabase& db, const CanImportChoice& choice,
                         std::map<MessageKey, CanMessage>& importedFrom) {
    // Mirrors the command: load, plan against the project's tables, and write only if the plan
    // fits and imports at least one message; otherwise the project and importedFrom stay as they
    // were.
    const ImportProject before = loadImportProject(project);
    EXPECT_FALSE(before.problem);
    const CanImportPlan plan = planCanImport(db, choice, before.tables);
    if (!plan.fits() || plan.importedCount() == 0) return plan;
    EXPECT_TRUE(writeCanImport(project, before, plan, importStamp()).saved.ok);
    // importedFrom is keyed by identifier and extended flag, so a re-imported message replaces its
    // earlier record; the file message is found by name, the first of that name.
    for (const PlannedMessage& p : plan.messages)
        if (p.imported)
            importedFrom[{p.id, p.extended}] =
                *std::find_if(db.messages.begin(), db.messages.end(),
                              [&](const CanMessage& m) { return m.name == p.name; });
    // Reloaded after the write so refused messages are compared as saved on disk.
    expectRefusedKept(plan, before, loadImportProject(project));
    return plan;
}

TEST(Reimport, AMessageRefusedOnAReimportKeepsItsRuleVariablesAndSignalsEntry) {
    const TempFolder project;
    const std::string text = R"(VERSION ""
BU_: GW ECU
BO_ 1 MsgA: 4 ECU
 SG_ A1 : 0|32@1+ (1,0) [0|0] "" GW
BO_ 2 MsgB: 4 ECU
 SG_ B1 : 0|32@1+ (1,0) [0|0] "" GW
BO_ 3 MsgC: 2 ECU
 SG_ C1 : 0|16@1+ (1,0) [0|0] "" GW
)";
    const fs::path dbc = project.write("bus.dbc", text);
    // MsgA and MsgB, 4 bytes each, become receive rows 1 and 2, with B1 at position 4 after A1.
    ASSERT_EQ(runCli({"import-dbc", project.path(), dbc, "--receive", "MsgA,MsgB"}).status, 0);
    const ImportProject first = loadImportProject(project.path());
    ASSERT_EQ(first.signals.size(), 2u);

    // MsgB's length 9 makes it a CAN FD frame, so the second import refuses it while importing
    // MsgC; dbc still names the rewritten file.
    project.write("bus.dbc", std::regex_replace(text, std::regex("MsgB: 4"), "MsgB: 9"));
    const auto run = runCli({"import-dbc", project.path(), dbc, "--receive", "MsgB,MsgC"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.out.find("MsgB 0x002 (2): not imported, CAN FD frame of 9 bytes"), std::string::npos)
        << run.out;
    ImportProject now = loadImportProject(project.path());
    // Positions are computed before being read below.
    Calc_Position_Bit(now.tables.variables.slaveToMaster);
    ASSERT_EQ(now.signals.size(), 3u);
    EXPECT_EQ(now.signals[1], first.signals[1]); // MsgB's entry as it was
    // MsgB's rule, row 2, is also untouched.
    EXPECT_EQ(now.tables.receive[1].text, first.tables.receive[1].text);
    const VariableRow* b1 = variableNamed(now.tables.variables.slaveToMaster, "B1");
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->position, "4");
    const VariableRow* c1 = variableNamed(now.tables.variables.slaveToMaster, "C1");
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->position, "8"); // after B1, not over it
    // Checked against the first text: the refused MsgB's kept rule still describes its 4-byte
    // frame.
    std::mt19937 random(1);
    CanDatabase firstDb = test::readOrFail(text);
    expectConsistent(project.path(),
                     {{{1, false}, firstDb.messages[0]},
                      {{2, false}, firstDb.messages[1]},
                      {{3, false}, firstDb.messages[2]}},
                     random);
}

// A DBC file's text, edited line by line the way a database changes between two imports.
class DbcEdits {
  public:
    // Splits at newlines; text() ends every line with one, so a text without a final newline gains
    // one.
    explicit DbcEdits(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines_.push_back(line);
    }
    std::string text() const {
        std::string out;
        for (const std::string& l : lines_)
            out += l + "\n";
        return out;
    }
    // One random edit: a length set to 0, 9 or 8, a signal added, removed, renamed or moved, a message
    // removed. Returns what it did.
    std::string editOnce(std::mt19937& random) {
        const std::vector<std::size_t> messages = linesMatching(kMessage);
        const std::vector<std::size_t> signals = linesMatching(kSignal);
        if (messages.empty()) return "nothing to edit";
        auto pick = [&](const std::vector<std::size_t>& from) { return from[random() % from.size()]; };
        // kind chooses one of six edits: 0 sets a length, 1 adds a signal, 5 removes a message; 2,
        // 3 and 4 remove, rename and move a signal, returning early when there is none.
        const int kind = static_cast<int>(random() % 6);
        std::smatch m;
        if (kind == 0) {
            const std::size_t at = pick(messages);
            // A length of 0 gives a message with no data bytes and 9 a CAN FD frame, both refused;
            // 8 returns to a classic full frame.
            const char* length = std::array{"0", "9", "8"}[random() % 3];
            // Only the first ": digits" is replaced, which on a BO_ line is the length after the
            // name.
            lines_[at] = std::regex_replace(lines_[at], std::regex(R"(:\s*\d+)"), std::string(": ") + length,
                                            std::regex_constants::format_first_only);
            return "length " + std::string(length) + ": " + lines_[at];
        }
        if (kind == 1) {
            const std::size_t at = pick(messages);
            const int bits = std::array{1, 8, 16}[random() % 3];
            // The start keeps an Intel signal inside 64 bits: for 16 bits it is 0 to 48; a message
            // shorter than 8 bytes may still have it outside, which the import refuses.
            const int start = static_cast<int>(random() % static_cast<unsigned>(64 - bits + 1));
            const std::string line = " SG_ Added" + std::to_string(++added_) + " : " + std::to_string(start) +
                                     "|" + std::to_string(bits) + "@1+ (1,0) [0|0] \"\" GW";
            // Inserted right after the BO_ line, so it becomes that message's first signal.
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at) + 1, line);
            return "added " + line;
        }
        if (kind == 5) {
            const std::size_t at = pick(messages);
            std::size_t end = at + 1;
            // The message's signals are taken as the SG_ lines directly following it.
            while (end < lines_.size() && std::regex_search(lines_[end], kSignal))
                ++end;
            const std::string what = "removed " + lines_[at];
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                         lines_.begin() + static_cast<std::ptrdiff_t>(end));
            return what;
        }
        if (signals.empty()) return "no signal";
        const std::size_t at = pick(signals);
        if (kind == 2) {
            const std::string what = "removed " + lines_[at];
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
            return what;
        }
        if (kind == 3) {
            // Only the name after SG_ changes; a multiplexer mark, position and receivers stay.
            lines_[at] = std::regex_replace(lines_[at], std::regex(R"(SG_\s+\w+)"),
                                            "SG_ Renamed" + std::to_string(++added_),
                                            std::regex_constants::format_first_only);
            return "renamed " + lines_[at];
        }
        // Moved to another place within 8 bytes; the import refuses what ends past its message.
        if (!std::regex_search(lines_[at], m, kSignal)) return "unreadable signal";
        // The bit length and byte order stay; only the start bit changes.
        const int bits = std::stoi(m[3]);
        const bool intel = m[4] == "1";
        // Up to 32 random starts, a start kept only where signalFits places its bits within 8
        // bytes for that byte order.
        for (int tries = 0; tries < 32; ++tries) {
            const int start = static_cast<int>(random() % 64);
            if (!signalFits(start, bits, intel, 8)) continue;
            lines_[at] = m.prefix().str() + m[1].str() + std::to_string(start) + "|" + m[3].str() + "@" +
                         m[4].str() + m.suffix().str();
            return "moved " + lines_[at];
        }
        return "not moved";
    }

  private:
    std::vector<std::size_t> linesMatching(const std::regex& r) const {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (std::regex_search(lines_[i], r)) at.push_back(i);
        return at;
    }
    inline static const std::regex kMessage{R"(^BO_ \d+ \w+\s*:)"};
    // Groups: 1 the text up to the start bit, 2 the start bit, 3 the bit length, 4 the byte order,
    // 1 for Intel.
    inline static const std::regex kSignal{R"(^(\s*SG_ [^:]*:\s*)(\d+)\|(\d+)@([01]))"};
    std::vector<std::string> lines_;
    // Numbers both added and renamed signals, so every new name differs from every earlier one.
    int added_ = 0;
};

TEST(Reimport, RandomImportsOfEditedSharedDatabasesKeepTheProjectWhole) {
    const auto files = test::sharedDbcFiles();
    if (files.empty()) GTEST_SKIP() << "no shared DBC files";
    std::mt19937 random(20261214); // fixed: a failure is reproduced by running the test again
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const TempFolder project;
        DbcEdits edits(test::readText(file));
        std::map<MessageKey, CanMessage> importedFrom;
        std::string history;
        std::map<std::string, CanImportDirection> last; // the messages picked, by name
        // Twelve steps per file, each after the first editing the text before reading it; history
        // gathers every edit and outcome for the failure trace.
        for (int step = 0; step < 12; ++step) {
            if (step > 0) history += "edit: " + edits.editOnce(random) + "\n";
            DbcReadResult read = readDbc(edits.text());
            if (std::holds_alternative<DbcError>(read)) continue; // cp1252.dbc holds no message at all
            const CanDatabase& db = std::get<CanDatabase>(read);
            // A file that reads but holds no message skips this step; its edits still carry into
            // the next.
            if (db.messages.empty()) continue;
            // Every other step the messages of the step before again, which replaces them (their variables
            // are the list's last), else a few of the first ones, mostly received, now and then sent: the
            // other way for an earlier import.
            if (random() % 2 == 0 || last.empty()) {
                last.clear();
                // Draws 1 to `pool` times from the first six messages, fewer in a smaller file; a
                // name drawn twice keeps its last direction, and one draw in six makes it a send.
                const std::size_t pool = std::min<std::size_t>(db.messages.size(), 6);
                for (std::size_t i = 1 + random() % pool; i > 0; --i)
                    last[db.messages[random() % pool].name] =
                        random() % 6 == 0 ? CanImportDirection::Send : CanImportDirection::Receive;
            }
            CanImportChoice choice;
            // picked lines up with db.messages by index: a direction for each picked name, empty
            // for the rest, so a renamed or removed message is simply not chosen.
            for (const CanMessage& m : db.messages) {
                const auto picked = last.find(m.name);
                choice.picked.push_back(picked == last.end() ? std::nullopt : std::optional(picked->second));
            }
            SCOPED_TRACE(history + "step " + std::to_string(step));
            const CanImportPlan plan = importInto(project.path(), db, choice, importedFrom);
            for (const PlannedMessage& p : plan.messages)
                history += "  " + p.name +
                           (p.imported ? " imported" : " refused: " + test::englishText(p.reason)) + "\n";
            expectConsistent(project.path(), importedFrom, random);
            // expectConsistent's fatal failures end only that helper, so the test stops here
            // rather than building on a broken project.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

} // namespace
} // namespace zz
