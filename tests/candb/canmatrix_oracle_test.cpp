// The DBC reader and the signal decoder against canmatrix, an independent reader of the same files
// (canmatrix_reading.py prints its reading): every message and signal field of every shared file, and the
// raw value of every signal in random payloads of its message.
#include "candb/dbc_reader.h"
#include "candb/signal_bits.h"
#include "dbc_test_support.h"
#include "support/run_program.h"

#include <bit>
#include <charconv>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace zz {
namespace {

using test::readFileOrFail;
using test::sharedDbcFiles;

// One signal as the script prints it. The first test expects exactly 11 fields: start bit, bit
// length, little-endian flag, signed flag, float flag, factor, offset, minimum, maximum,
// multiplexing mark and unit. The value names come from the "value" lines printed after the
// signal.
struct OracleSignal {
    std::vector<std::string> fields; // as the script prints them, after the name
    std::vector<DbcValueName> valueNames;
};

// One random payload of a message. Its bytes come from the hex text of a "payload" line, and the
// "raw" lines after it fill in the decoded fields.
struct OraclePayload {
    std::vector<std::uint8_t> bytes;
    // By signal name: unsigned bits, two's complement value, float value ("-" for none).
    std::map<std::string, std::vector<std::string>> raw;
};

// A message as canmatrix has it. The name is the long name where one exists, which is why the
// lookups below match on long names. Signals stay in printed order and are found by a linear
// search on their name.
struct OracleMessage {
    std::string name;
    std::vector<std::string> fields; // identifier, extended, length
    std::vector<std::pair<std::string, OracleSignal>> signals;
    std::vector<OraclePayload> payloads;
};

using OracleFile = std::vector<OracleMessage>;

// Splits on every tab and keeps empty fields. "a\t\tb" gives "a", "" and "b", and a line with no
// tab gives one field. When no tab is left, `tab - start` is huge, so substr takes the rest of the
// line.
std::vector<std::string> tabFields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// The from_chars result is ignored. Text that does not start with a number gives 0, and "12x"
// gives 12.
std::int64_t integerOf(const std::string& text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Parsed the same way as integerOf, so a field that is not a number reads as 0.0 and not as an
// error.
double doubleOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Unsigned counterpart: "-" or any other non-number reads as 0.
std::uint64_t unsignedOf(const std::string& text) {
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Filled once by canmatrixReading. When the script cannot run, available stays false and why holds
// the text the tests skip with. Files are keyed by the name printed on each "file" line.
struct Oracle {
    bool available = false;
    std::string why; // when not
    std::map<std::string, OracleFile> files;
};

// canmatrix's reading of every shared file, read once for all tests: starting Python and canmatrix takes
// longer than all the comparisons.
const Oracle& canmatrixReading() {
    // The static local runs the lambda only on first use. That single script run is handed every
    // shared file at once.
    static const Oracle oracle = [] {
        Oracle o;
        std::vector<std::string> arguments{std::string(ZZ_TESTS_DIR) + "/candb/canmatrix_reading.py"};
        for (const auto& file : sharedDbcFiles())
            arguments.push_back(file.string());
        const test::ProgramRun run = test::runProgram(ZZ_SYSTEM_PYTHON, arguments);
        // Either status is taken to mean Python or canmatrix is missing, so the tests skip instead
        // of failing.
        if (run.status == 3 || run.status == 127) {
            o.why = "python3-canmatrix is not installed for " ZZ_SYSTEM_PYTHON;
            return o;
        }
        // Any other failure also ends in a skip, through SKIP_WITHOUT_ORACLE, carrying the
        // script's error output.
        if (run.status != 0) {
            o.why = "canmatrix_reading.py failed: " + run.err;
            return o;
        }
        o.available = true;
        // The output is a sequence of tab-separated records whose first field is the kind. Each
        // record attaches to the latest file, message or payload before it, so the order the
        // script prints in is what builds the tree.
        OracleFile* file = nullptr;
        std::size_t start = 0;
        // Only lines ended by '\n' are taken; a last line without one is dropped.
        for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
            std::vector<std::string> f = tabFields(std::string_view(run.out).substr(start, end - start));
            const std::string kind = f[0];
            f.erase(f.begin());
            if (kind == "file") {
                // operator[] creates the file's entry, so a file printed twice would append to the
                // same list.
                file = &o.files[f.at(0)];
            } else if (kind == "message") {
                // The rest of a message line, after the name, is identifier, extended flag and
                // length, in that order.
                file->push_back({f.at(0), {f.begin() + 1, f.end()}, {}, {}});
            } else if (kind == "signal") {
                file->back().signals.push_back({f.at(0), {{f.begin() + 1, f.end()}, {}}});
            } else if (kind == "value") {
                // A value line adds its name to each signal of the current message with that name,
                // its value parsed as an integer.
                for (auto& [name, s] : file->back().signals)
                    if (name == f.at(0)) s.valueNames.push_back({integerOf(f.at(1)), f.at(2)});
            } else if (kind == "payload") {
                // Two hex digits per byte. An odd last digit is passed over by the `i + 1 < size`
                // bound, so "0A1" gives the single byte 0x0A.
                OraclePayload& p = file->back().payloads.emplace_back();
                for (std::size_t i = 0; i + 1 < f.at(0).size(); i += 2)
                    p.bytes.push_back(static_cast<std::uint8_t>(std::stoul(f[0].substr(i, 2), nullptr, 16)));
            } else if (kind == "raw") {
                // emplace keeps the first entry if a signal name is printed twice for one payload.
                file->back().payloads.back().raw.emplace(f.at(0),
                                                         std::vector<std::string>(f.begin() + 1, f.end()));
            }
        }
        return o;
    }();
    return oracle;
}

// Calling canmatrixReading here is what starts the script, on the first test that gets this far.
#define SKIP_WITHOUT_ORACLE()                                                                                \
    if (sharedDbcFiles().empty()) {                                                                          \
        GTEST_SKIP() << "no shared DBC files";                                                               \
    }                                                                                                        \
    if (!canmatrixReading().available) {                                                                     \
        GTEST_SKIP() << canmatrixReading().why;                                                              \
    }

// canmatrix renames objects after their long-name attributes, which keep names past 32 characters.
std::string longName(const std::string& name, const DbcAttributes& attributes, const char* attribute) {
    // The long-name attribute's text replaces the DBC name when present.
    const DbcAttributeValue* longer = findAttribute(attributes, attribute);
    return longer ? longer->text : name;
}

std::string multiplexing(const CanSignal& s) {
    // Builds the script's mark: "M" for a multiplexor, "m" and the value for a multiplexed signal,
    // both for one that is both (value 1 gives "Mm1"), and "-" for neither.
    std::string mux = s.multiplexor ? "M" : "";
    if (s.multiplexValue) mux += "m" + std::to_string(*s.multiplexValue);
    return mux.empty() ? "-" : mux;
}

const OracleMessage* oracleMessage(const OracleFile& file, const CanMessage& m) {
    const std::string name = longName(m.name, m.attributes, "SystemMessageLongSymbol");
    for (const OracleMessage& o : file)
        if (o.name == name) return &o;
    return nullptr;
}

const OracleSignal* oracleSignal(const OracleMessage& message, const CanSignal& s) {
    const std::string name = longName(s.name, s.attributes, "SystemSignalLongSymbol");
    for (const auto& [n, o] : message.signals)
        if (n == name) return &o;
    return nullptr;
}

// canmatrix cannot make a message of a standard identifier beyond 11 bits: it leaves the message out and
// adds its signals to the message before it.
bool canmatrixDrops(const CanMessage& m) {
    // 0x7FF is the largest 11-bit identifier, so a standard message with identifier 0x800 counts
    // as dropped.
    return !m.extended && m.id > 0x7FF;
}

TEST(CanmatrixOracle, MessagesAndSignalsReadAsCanmatrixReadsThem) {
    SKIP_WITHOUT_ORACLE();
    for (const auto& path : sharedDbcFiles()) {
        const std::string fileName = path.filename().string();
        SCOPED_TRACE(fileName);
        const CanDatabase db = readFileOrFail(path);
        const OracleFile& theirs = canmatrixReading().files.at(fileName);
        // The count of our messages canmatrix should also list, compared with its message count at
        // the end.
        std::size_t kept = 0;
        const OracleMessage* previous = nullptr;
        // Signals of our current message plus those of any dropped messages after it. canmatrix
        // has them all under the message before.
        std::size_t signalsOfPrevious = 0;
        // Run when the next kept message starts and once after the loop. This checks the gathered
        // count against the previous match.
        auto checkPreviousSignalCount = [&] {
            if (previous) {
                EXPECT_EQ(previous->signals.size(), signalsOfPrevious) << previous->name;
            }
        };
        for (const CanMessage& m : db.messages) {
            SCOPED_TRACE(m.name);
            const OracleMessage* o = oracleMessage(theirs, m);
            if (canmatrixDrops(m)) {
                EXPECT_EQ(o, nullptr);
                signalsOfPrevious += m.signals.size();
                continue;
            }
            ASSERT_NE(o, nullptr);
            ++kept;
            checkPreviousSignalCount();
            previous = o;
            signalsOfPrevious = m.signals.size();
            // canmatrix keeps 29 bits of an extended identifier; the reader keeps every bit below the flag.
            EXPECT_EQ(std::to_string(m.extended ? m.id & 0x1FFFFFFF : m.id), o->fields[0]);
            EXPECT_EQ(m.extended ? "1" : "0", o->fields[1]);
            EXPECT_EQ(std::to_string(m.length), o->fields[2]);
            for (const CanSignal& s : m.signals) {
                SCOPED_TRACE(s.name);
                const OracleSignal* os = oracleSignal(*o, s);
                ASSERT_NE(os, nullptr);
                const std::vector<std::string>& f = os->fields;
                ASSERT_EQ(f.size(), 11u);
                EXPECT_EQ(std::to_string(s.startBit), f[0]);
                EXPECT_EQ(std::to_string(s.bitLength), f[1]);
                EXPECT_EQ(s.littleEndian ? "1" : "0", f[2]);
                EXPECT_EQ(s.isSigned ? "1" : "0", f[3]);
                EXPECT_EQ(s.valueType != CanSignalValueType::Integer ? "1" : "0", f[4]);
                EXPECT_EQ(s.factor, doubleOf(f[5]));
                EXPECT_EQ(s.offset, doubleOf(f[6]));
                EXPECT_EQ(s.minimum, doubleOf(f[7]));
                EXPECT_EQ(s.maximum, doubleOf(f[8]));
                EXPECT_EQ(multiplexing(s), f[9]);
                EXPECT_EQ(s.unit, f[10]);
                // Both lists are sorted by value first, because the two readers may list the names
                // in different orders.
                std::vector<DbcValueName> ours = s.valueNames;
                std::vector<DbcValueName> canmatrix = os->valueNames;
                auto byValue = [](const DbcValueName& a, const DbcValueName& b) { return a.value < b.value; };
                std::sort(ours.begin(), ours.end(), byValue);
                std::sort(canmatrix.begin(), canmatrix.end(), byValue);
                EXPECT_EQ(ours, canmatrix);
            }
        }
        checkPreviousSignalCount();
        // Equal counts, together with a match for each kept message, mean canmatrix lists no
        // message the reader lacks.
        EXPECT_EQ(theirs.size(), kept);
    }
}

TEST(CanmatrixOracle, RawValuesOfEverySignalInRandomPayloads) {
    SKIP_WITHOUT_ORACLE();
    for (const auto& path : sharedDbcFiles()) {
        const std::string fileName = path.filename().string();
        SCOPED_TRACE(fileName);
        const CanDatabase db = readFileOrFail(path);
        for (const CanMessage& m : db.messages) {
            const OracleMessage* o = oracleMessage(canmatrixReading().files.at(fileName), m);
            if (!o) continue; // dropped by canmatrix, checked above
            SCOPED_TRACE(m.name);
            // The script prints payloads for a message exactly when its length is not zero.
            EXPECT_EQ(o->payloads.empty(), m.length == 0);
            for (const OraclePayload& p : o->payloads) {
                for (const CanSignal& s : m.signals) {
                    SCOPED_TRACE(s.name);
                    const auto theirs = p.raw.find(longName(s.name, s.attributes, "SystemSignalLongSymbol"));
                    const auto ours = decodeRawSignal(p.bytes, s);
                    // canmatrix decodes exactly the signals that fit the message.
                    ASSERT_EQ(ours.has_value(), theirs != p.raw.end());
                    if (!ours) continue;
                    const std::vector<std::string>& raw = theirs->second;
                    // Compares both the unsigned bits and their two's-complement reading, so sign
                    // extension is checked separately from bit extraction.
                    EXPECT_EQ(ours->bits, unsignedOf(raw.at(0)));
                    EXPECT_EQ(ours->signExtended, integerOf(raw.at(1)));
                    // "-" marks an integer signal, which has no float value to compare.
                    if (raw.at(2) == "-") continue;
                    // Double signals reinterpret all 64 bits. The others reinterpret the low 32
                    // bits as a float, matching how the script prints float signals.
                    const double value = s.valueType == CanSignalValueType::Double
                                             ? std::bit_cast<double>(ours->bits)
                                             : std::bit_cast<float>(static_cast<std::uint32_t>(ours->bits));
                    EXPECT_EQ(value, doubleOf(raw.at(2)));
                }
            }
        }
    }
}

} // namespace
} // namespace zz
