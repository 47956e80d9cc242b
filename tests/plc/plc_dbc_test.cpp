// Every shared CAN database imported into a project and its PLC code run for real: compiled by a strict
// IEC compiler and gcc, each decode block gives, for random frames put through the compiled banks as the
// converter puts them, the physical values canmatrix (an independent reader) decodes from the same frames;
// each encode block, given canmatrix's physical values, fills its variables so that the frame its send rule
// builds decodes to the same raw values.
#include "candb/dbc_test_support.h"
#include "canimport/import_plan.h"
#include "canimport/import_writing.h"
#include "common/hex_text.h"
#include "image/compile.h"
#include "plc/plc_harness.h"
#include "plc/plc_project.h"
#include "plc/plc_source.h"
#include "plc/st_text.h"
#include "simulation/replay_model.h"
#include "support/temp_folder.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>

namespace zz {
namespace {

// Values are kept as canmatrix prints them, so integers can be compared as text and "nan" or "inf"
// can be recognised and skipped.
struct Decoded {
    std::string raw;
    std::string physical;
};
// By the signal's place in its frame, "<start bit>:<bits>"; none where canmatrix does not know the frame
// (it reads some files otherwise).
using FrameValues = std::optional<std::map<std::string, Decoded>>;

// One frame handed to canmatrix: the random frames for the blocks, and the frames the send rules
// build from the encode blocks' answers.
struct SentFrame {
    std::uint32_t identifier = 0;
    bool extended = false;
    std::vector<std::uint8_t> payload;
};

// frames holds one entry per frame sent, in request order; when skip is set, frames stays empty
// and callers skip the test.
struct Oracle {
    std::vector<FrameValues> frames;
    std::string skip; // why canmatrix cannot answer
};

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    return hexDigitsOf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// canmatrix's decoding of each frame.
Oracle canmatrixDecode(const std::filesystem::path& dbc, const std::vector<SentFrame>& frames,
                       const test::TempFolder& folder) {
    // The request file has one line per frame: identifier, a 1 or 0 for an extended identifier,
    // and the payload in hex, separated by tabs.
    Oracle o;
    {
        std::ofstream requests(folder.file("frames.txt"));
        for (const SentFrame& f : frames)
            requests << f.identifier << "\t" << (f.extended ? 1 : 0) << "\t" << hexOf(f.payload) << "\n";
    }
    // The inner block closes the request stream, so the file is flushed before the script opens
    // it.
    const test::ProgramRun run =
        test::runProgram(ZZ_SYSTEM_PYTHON, {std::string(ZZ_TESTS_DIR) + "/plc/canmatrix_frames.py",
                                            dbc.string(), folder.file("frames.txt").string()});
    // Either status is taken to mean that canmatrix cannot run, which skips the test rather than
    // failing it.
    if (run.status == 3 || run.status == 127) {
        o.skip = "python3-canmatrix is not installed for " ZZ_SYSTEM_PYTHON;
        return o;
    }
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    // The output is parsed as an open entry per frame: "end" closes the current frame and opens
    // the next one, "unknown" marks the current frame as not in the database, and any other line
    // is name, raw and physical, separated by tabs.
    o.frames.emplace_back(std::in_place);
    for (std::string line; std::getline(lines, line);) {
        if (line == "end") {
            o.frames.emplace_back(std::in_place);
            continue;
        }
        if (line == "unknown") {
            o.frames.back().reset();
            continue;
        }
        std::istringstream words(line);
        std::string name, raw, physical;
        std::getline(words, name, '\t');
        std::getline(words, raw, '\t');
        std::getline(words, physical, '\t');
        (*o.frames.back())[name] = {raw, physical};
    }
    // The last "end" opens one entry too many. With two frames, the output "...end ...end" leaves
    // three entries, and this drops the third.
    o.frames.pop_back();
    return o;
}

// A linear search by name; a missing variable records a failure and gives -1.
int variableIndex(const ReplayModel& model, Direction d, const std::string& name) {
    const auto& vars = model.variables(d);
    for (std::size_t i = 0; i < vars.size(); ++i)
        if (vars[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no variable " << name << " in the banks";
    return -1;
}

// A variable's value as the block's input word.
std::string inputWord(const ReplayModel& model, int index, const std::string& type) {
    // Reads the variable's current bytes in the slave-to-master bank, just after the model has
    // received the frame.
    const std::span<const std::uint8_t> bytes = model.valueBytes(Direction::SlaveToMaster, index);
    if (test::byteArraySize(type))
        return hexDigitsOf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The shift binds before the mask, so this is the variable's own bit in its first byte, as 0
    // or 1.
    if (type == "BOOL")
        return std::to_string(
            bytes[0] >> model.variables(Direction::SlaveToMaster)[static_cast<std::size_t>(index)].bit & 1);
    // Bytes are assembled starting from the last one, so bytes[0] ends up least significant. For
    // example, {0x34, 0x12} gives 0x1234, which is 4660.
    std::uint64_t bits = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        bits = bits << 8 | bytes[i];
    if (type == "REAL") {
        // "%.9g" gives enough digits for any float to read back to the same bits.
        char text[32];
        std::snprintf(text, sizeof text, "%.9g",
                      static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
        return text;
    }
    // The type names that start with 'U' are taken as unsigned and printed as they stand.
    if (type.front() == 'U') return std::to_string(bits);
    const unsigned width = 8 * static_cast<unsigned>(bytes.size());
    // Sign extension by flipping and subtracting the top bit. For 16 bits, 0xFFFE xor 0x8000 is
    // 0x7FFE, and 0x7FFE minus 0x8000 wraps to the 64-bit pattern of -2.
    const std::uint64_t sign = std::uint64_t{1} << (width - 1);
    return std::to_string(static_cast<std::int64_t>((bits ^ sign) - sign));
}

// Where each imported signal ("Message.Signal") lies in its frame, as canmatrix's answers are keyed, and
// how it is scaled.
struct SignalPlace {
    // place is the key canmatrix's answers use. offset widens the tolerance for code computed only
    // in REAL.
    std::string place;
    double offset = 0;
};
using SignalPlaces = std::map<std::string, SignalPlace>;
// Only signals with a frame placement are keyed, as "Message.Signal". A signal at start bit 3 with
// 12 bits gets the place "3:12".
SignalPlaces signalPlaces(const CanSignals& signals) {
    SignalPlaces places;
    for (const ImportedMessage& m : signals.messages)
        for (const ImportedSignal& s : m.signals)
            if (s.frame)
                places[m.name + "." + s.name] = {std::to_string(s.frame->startBit) + ":" +
                                                     std::to_string(s.decode.bitLength),
                                                 s.decode.offset};
    return places;
}

// canmatrix's decoding of the signal a port stands for; null when the frame or the signal is not in it.
const Decoded* decodedOf(const FrameValues& frame, const SignalPlaces& places, const PlcPort& p) {
    // Null in three cases: canmatrix did not know the frame, the port stands for no placed signal,
    // or canmatrix gave no value at that place (for example a multiplexed signal that is absent).
    const auto place = places.find(p.signal);
    if (!frame || place == places.end()) return nullptr;
    const auto it = frame->find(place->second.place);
    return it == frame->end() ? nullptr : &it->second;
}

// Whether the block's output equals canmatrix's physical value: integers exactly, LREAL within 1e-9
// relative; a float signal's REAL exactly; a value computed in REAL (the code for PLCs without LREAL)
// within REAL's own precision of the terms it adds.
bool sameValue(const std::string& got, const std::string& expected, const PlcPort& p,
               const SignalPlaces& places, bool realOnly) {
    // Non-real ports are compared as text, so the harness and canmatrix must print integers the
    // same way.
    if (p.type != "REAL" && p.type != "LREAL") return got == expected;
    const double g = std::strtod(got.c_str(), nullptr), e = std::strtod(expected.c_str(), nullptr);
    if (realOnly) {
        // Beyond float's range, REAL code overflows to infinity, which is accepted only with the
        // expected sign.
        if (std::fabs(e) > std::numeric_limits<float>::max()) return std::isinf(g) && (g > 0) == (e > 0);
        // The offset enters the tolerance because raw * factor + offset rounds relative to the
        // larger term. For example, e = 0.5 with offset 1000 allows about 1.0005e-3.
        return std::fabs(g - e) <= 1e-6 * (std::fabs(e) + std::fabs(places.at(p.signal).offset)) +
                                       std::numeric_limits<float>::min();
    }
    // A REAL port in LREAL code must equal canmatrix's value once both are rounded to float.
    if (p.type == "REAL") return static_cast<float>(g) == static_cast<float>(e);
    // The floor of 1.0 turns the relative bound into an absolute 1e-9 near zero.
    return std::fabs(g - e) <= 1e-9 * std::max(1.0, std::fabs(e));
}

class PlcOnSharedDatabases : public ::testing::TestWithParam<std::string> {};

// Runs the whole path for one choice of directions: import, compile into banks, build a replay
// model from the banks, generate located PLC code, and build the harness. It then feeds random
// frames, checks the decode blocks against canmatrix, and round-trips the encode blocks through
// the send rules and back through canmatrix.
void checkProject(const std::filesystem::path& dbcFile, const CanDatabase& db,
                  const std::vector<std::optional<CanImportDirection>>& picked, bool realOnly = false) {
    const test::TempFolder folder;
    const auto project = folder.path() / "Project";
    std::filesystem::create_directories(project);
    const auto imported = test::importFitting(project, db, picked);
    ASSERT_FALSE(imported) << *imported;
    const CompileResult compiled = compileProject(project);
    ASSERT_FALSE(compiled.failure);
    ReplayModel::Load load = ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
    ASSERT_TRUE(load.model);
    ReplayModel& model = *load.model;

    PlcOptions options;
    options.addresses = PlcAddresses::Located;
    options.realOnly = realOnly;
    const PlcSource source = readPlcSource(project);
    const PlcCode code = buildPlcCode(source, options);
    const SignalPlaces places = signalPlaces(source.signals);
    const test::Harness harness = test::buildHarness(code, structuredText(code), folder.path());
    ASSERT_TRUE(harness.failure.empty()) << harness.failure;

    // Random payloads of every block's message.
    std::mt19937 random(2024);
    // The fixed seed above gives the same frames on every run, so a failure can be reproduced.
    std::vector<SentFrame> frames;
    std::vector<std::size_t> blockOf;
    // Each block gets 24 frames, and blockOf keeps, for each frame, the index of the block it is
    // for.
    constexpr int kRounds = 24;
    for (std::size_t b = 0; b < code.blocks.size(); ++b) {
        const PlcBlock& block = code.blocks[b];
        // The message is found by name, and its length sets the payload size.
        const auto m = std::find_if(db.messages.begin(), db.messages.end(),
                                    [&](const CanMessage& c) { return c.name == block.message; });
        ASSERT_NE(m, db.messages.end());
        for (int r = 0; r < kRounds; ++r) {
            std::vector<std::uint8_t> payload(static_cast<std::size_t>(m->length));
            for (auto& byte : payload)
                byte = static_cast<std::uint8_t>(random());
            frames.push_back({block.identifier, block.extended, std::move(payload)});
            blockOf.push_back(b);
        }
    }
    const Oracle oracle = canmatrixDecode(dbcFile, frames, folder);
    if (!oracle.skip.empty()) GTEST_SKIP() << oracle.skip;
    // Exactly one answer per frame, so frames and answers can be matched by index.
    ASSERT_EQ(oracle.frames.size(), frames.size());

    // Decode blocks: the frame through the banks, the variables into the block. Encode blocks: canmatrix's
    // physical values into the block.
    std::vector<std::string> requests;
    // Time moves 1000 microseconds on every frame received and every variable written, so each
    // step comes after the one before it.
    std::int64_t timeUs = 0;
    ReplayStep step;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const PlcBlock& block = code.blocks[blockOf[f]];
        std::string request = std::to_string(blockOf[f]);
        // A decode block's inputs are the bank variables as the converter filled them from the
        // frame, not the frame bytes themselves.
        if (block.kind == PlcBlockKind::Decode) {
            CanFrame frame;
            frame.timeUs = timeUs += 1000;
            frame.identifier = block.identifier;
            frame.extended = block.extended;
            frame.length = static_cast<std::uint8_t>(frames[f].payload.size());
            std::copy(frames[f].payload.begin(), frames[f].payload.end(), frame.data.begin());
            model.receive(frame, step);
            for (const PlcPort& p : block.inputs)
                request += " " + inputWord(model, variableIndex(model, Direction::SlaveToMaster, p.variable),
                                           p.type);
        } else {
            // An encode block gets canmatrix's physical values of the same random frame, with 0
            // where canmatrix gave none.
            for (const PlcPort& p : block.inputs) {
                const Decoded* d = decodedOf(oracle.frames[f], places, p);
                request += " " + (d ? d->physical : std::string("0"));
            }
        }
        requests.push_back(request);
    }
    // The harness returns one answer, a list of words, for each request.
    const auto answers = test::runHarness(harness, requests, folder.path());
    ASSERT_EQ(answers.size(), requests.size());

    std::vector<SentFrame> sentFrames;
    std::vector<std::size_t> sentOf;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const PlcBlock& block = code.blocks[blockOf[f]];
        SCOPED_TRACE(block.name + " on " + hexOf(frames[f].payload));
        const std::vector<std::string>& words = answers[f];
        // w walks through the answer: one word per output, plus a presence word right after each
        // output that has one.
        std::size_t w = 0;
        if (block.kind == PlcBlockKind::Decode) {
            for (const PlcPort& p : block.outputs) {
                ASSERT_LT(w, words.size());
                const std::string& got = words[w++];
                const Decoded* d = decodedOf(oracle.frames[f], places, p);
                if (!p.presence.empty()) {
                    ASSERT_LT(w, words.size());
                    const std::string& present = words[w++];
                    // Presence is checked only when canmatrix knows the frame: it must be 1
                    // exactly when canmatrix decoded the signal.
                    if (oracle.frames[f]) {
                        EXPECT_EQ(present, d ? "1" : "0") << p.presence;
                    }
                }
                if (!oracle.frames[f]) continue;
                if (!d) {
                    // A signal missing from canmatrix's decoding is acceptable only for a port
                    // that reports presence.
                    EXPECT_FALSE(p.presence.empty()) << p.signal << " is not in canmatrix's decoding";
                    continue;
                }
                // NaN and infinity have no single text form to compare, so those values are
                // skipped.
                if (d->physical == "nan" || d->physical.find("inf") != std::string::npos) continue;
                EXPECT_TRUE(sameValue(got, d->physical, p, places, realOnly))
                    << p.signal << " (" << p.type << "): the block gives " << got << ", canmatrix "
                    << d->physical;
            }
            continue;
        }
        // The block's variables written as the master writes them, then the frame the send rule builds.
        for (const PlcPort& p : block.outputs) {
            ASSERT_LT(w, words.size());
            ReplayStep written;
            const int index = variableIndex(model, Direction::MasterToSlave, p.variable);
            EXPECT_TRUE(model.write(index, words[w], timeUs += 1000, written))
                << p.variable << " = " << words[w];
            ++w;
        }
        // The frame is taken from the first send entry with the block's identifier and identifier
        // kind.
        const auto entry =
            std::find_if(model.entries().begin(), model.entries().end(), [&](const ReplayEntry& e) {
                return e.send && e.identifier == block.identifier && e.extended == block.extended;
            });
        ASSERT_NE(entry, model.entries().end());
        const std::array<std::uint8_t, 8> bytes = model.entryBytes(*entry);
        // entryBytes gives eight bytes; only the entry's data length is kept, capped at 8.
        SentFrame sent{block.identifier,
                       block.extended,
                       {bytes.begin(), bytes.begin() + std::min<int>(entry->dataLength, 8)}};
        sentFrames.push_back(std::move(sent));
        sentOf.push_back(f);
    }
    // With no encode blocks there is nothing to decode back.
    if (sentFrames.empty()) return;
    // The second request file goes into its own folder.
    const test::TempFolder second;
    const Oracle back = canmatrixDecode(dbcFile, sentFrames, second);
    ASSERT_EQ(back.frames.size(), sentFrames.size());
    for (std::size_t s = 0; s < sentFrames.size(); ++s) {
        const std::size_t f = sentOf[s];
        const PlcBlock& block = code.blocks[blockOf[f]];
        SCOPED_TRACE(block.name);
        for (const PlcPort& p : block.inputs) {
            const Decoded* wanted = decodedOf(oracle.frames[f], places, p);
            if (!wanted) continue; // multiplexed out, or a frame canmatrix does not know
            if (wanted->raw == "nan" || wanted->raw.find("inf") != std::string::npos) continue;
            // In REAL a raw value comes back only while REAL holds it with room to round: not a float's
            // bits, nor a raw value of more than 20 bits.
            if (realOnly && (wanted->raw.find_first_of(".e") != std::string::npos ||
                             std::fabs(std::strtod(wanted->raw.c_str(), nullptr)) >= 1 << 20))
                continue;
            // Raw values are compared as canmatrix prints them, which checks the bits the send
            // rule placed and not just the physical value.
            const Decoded* got = decodedOf(back.frames[s], places, p);
            ASSERT_TRUE(got) << p.signal << " is not in the frame sent";
            EXPECT_EQ(got->raw, wanted->raw)
                << p.signal << " given " << wanted->physical << " (" << p.type << "), frame "
                << hexOf(sentFrames[s].payload) << ", block answered " << testing::PrintToString(answers[f]);
        }
    }
}

TEST_P(PlcOnSharedDatabases, BlocksGiveWhatCanmatrixDecodes) {
    // Each parameter is a file name in the shared DBC folder.
    const std::filesystem::path file = test::sharedDbcFolder() / GetParam();
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared DBC files";
    if (!std::filesystem::exists(test::iecCompiler())) GTEST_SKIP() << "no IEC compiler beside the project";
    if (!std::filesystem::exists("/usr/bin/gcc")) GTEST_SKIP() << "no gcc";
    const CanDatabase db = test::readFileOrFail(file);
    {
        SCOPED_TRACE("every message received");
        checkProject(
            file, db,
            std::vector<std::optional<CanImportDirection>>(db.messages.size(), CanImportDirection::Receive));
    }
    // Both directions: as the node that sends the most messages.
    const CanNode* node = nullptr;
    // Only a strictly larger count replaces the chosen node, so on a tie the first node listed is
    // kept.
    std::size_t most = 0;
    for (const CanNode& n : db.nodes) {
        const auto sends = static_cast<std::size_t>(
            std::count_if(db.messages.begin(), db.messages.end(), [&](const CanMessage& m) {
                return nodeDirection(m, n.name) == CanImportDirection::Send;
            }));
        if (sends > most) {
            most = sends;
            node = &n;
        }
    }
    // When no node sends any message, only the receive-all check runs.
    if (!node) return;
    SCOPED_TRACE("as node " + node->name);
    std::vector<std::optional<CanImportDirection>> picked;
    for (const CanMessage& m : db.messages)
        picked.push_back(nodeDirection(m, node->name));
    checkProject(file, db, picked);
}

// The code for PLCs without LREAL: REAL throughout, on the databases with scaled, signed and float signals.
TEST(PlcOnSharedDatabasesInReal, BlocksGiveWhatCanmatrixDecodesWithinRealPrecision) {
    if (!std::filesystem::exists(test::iecCompiler())) GTEST_SKIP() << "no IEC compiler beside the project";
    if (!std::filesystem::exists("/usr/bin/gcc")) GTEST_SKIP() << "no gcc";
    // The REAL code is checked with every message received and then with every message sent. A
    // missing file skips the whole test at that point.
    for (const char* name : {"motohawk.dbc", "foobar.dbc", "floating_point.dbc", "signed.dbc"}) {
        const std::filesystem::path file = test::sharedDbcFolder() / name;
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared DBC files";
        SCOPED_TRACE(name);
        const CanDatabase db = test::readFileOrFail(file);
        checkProject(
            file, db,
            std::vector<std::optional<CanImportDirection>>(db.messages.size(), CanImportDirection::Receive),
            true);
        checkProject(
            file, db,
            std::vector<std::optional<CanImportDirection>>(db.messages.size(), CanImportDirection::Send),
            true);
    }
}

INSTANTIATE_TEST_SUITE_P(SharedDbc, PlcOnSharedDatabases,
                         ::testing::Values("ESR.dbc", "big_numbers.dbc", "choices.dbc", "fd_test.dbc",
                                           "floating_point.dbc", "foobar.dbc", "issue_199_extended.dbc",
                                           "j1939.dbc", "long_names.dbc", "motohawk.dbc", "multiplex.dbc",
                                           "padding_bit_order.dbc", "signed.dbc", "timing.dbc",
                                           "vehicle.dbc"),
                         [](const auto& info) {
                             // Test names are the file name up to its first dot, with '-' turned
                             // into '_'. For example, issue_199_extended.dbc gives
                             // issue_199_extended.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace zz
