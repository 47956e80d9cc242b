// The import plan on the sample databases shared beside the project: whatever the rules put in the data
// block, read back through the variables and the decode entries, is what the file's own signal
// definitions read from the frame.
#include "candb/dbc_test_support.h"
#include "candb/signal_bits.h"
#include "canimport/import_plan.h"
#include "common/int_text.h"
#include "ethercat/layout.h"
#include "support/english_text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace zz {
namespace {

using test::readFileOrFail;
using test::sharedDbcFiles;

// A rule's frame bytes as the device lays them: frame byte k to the position its Byte<k+1> names.
template <class Rule> std::vector<std::optional<std::int64_t>> framePositions(const Rule& rule, int dim) {
    // Each of the dim frame bytes gets the position its Byte<k+1> text gives when readInteger
    // accepts it within 0 to kPositionLimit-1, and stays empty otherwise. For example, dim 3 with
    // Byte1 "10", Byte2 "None" and Byte3 "11" gives {10, empty, 11}.
    std::vector<std::optional<std::int64_t>> at(static_cast<std::size_t>(dim));
    for (int k = 0; k < dim; ++k) {
        std::int64_t p = 0;
        if (readInteger(rule.text[Rule::Byte1 + k], 0, Rule::kPositionLimit - 1, p))
            at[static_cast<std::size_t>(k)] = p;
    }
    return at;
}

// Plans `chosen` in one direction, applies the plan to empty tables, then for each imported
// message fills random frames into a data block and compares every carried signal, read through
// its variable row, with the file's own decode.
void checkRoundTrip(const CanDatabase& db, CanImportDirection direction, const std::string& chosen) {
    CanImportChoice choice;
    (direction == CanImportDirection::Receive ? choice.receive : choice.send) = {chosen};
    const CanImportPlan plan = planCanImport(db, choice, {});
    // Stops this check at the first plan that does not fit, naming the first limit it passes.
    ASSERT_TRUE(plan.fits()) << test::englishText(plan.overLimits().front());
    CanImportTables project;
    applyCanImport(plan, project);
    // The positions the editor's layout gives the rows, not the plan's own bookkeeping.
    VariableTable& table = project.variables.table(variableDirection(direction));
    // row.position and row.startBit, read in the loop below, come from this call, so it must run
    // before the loop.
    Calc_Position_Bit(table);

    // A fixed seed gives the same payloads on every run, so a failure repeats.
    std::mt19937 random(12345);
    for (const PlannedMessage& p : plan.messages) {
        // The message is matched by both name and id, and the dereference relies on the plan
        // listing only messages of db.
        const CanMessage& message =
            *std::find_if(db.messages.begin(), db.messages.end(),
                          [&](const CanMessage& c) { return c.name == p.name && c.id == p.id; });
        if (!p.imported) continue;
        SCOPED_TRACE(p.name);
        const int dim = message.length;
        const auto at = direction == CanImportDirection::Receive ? framePositions(p.receiveRule, dim)
                                                                 : framePositions(p.sendRule, dim);
        // 64 random payloads per message.
        for (int round = 0; round < 64; ++round) {
            std::vector<std::uint8_t> payload(static_cast<std::size_t>(dim));
            for (auto& b : payload)
                b = static_cast<std::uint8_t>(random());
            // Frame bytes whose rule byte has no position are not copied, and the rest of the
            // block stays zero.
            std::vector<std::uint8_t> block(2500, 0);
            for (int k = 0; k < dim; ++k)
                if (at[static_cast<std::size_t>(k)])
                    block[static_cast<std::size_t>(*at[static_cast<std::size_t>(k)])] =
                        payload[static_cast<std::size_t>(k)];
            // The i-th planned signal is compared with the i-th signal of the file's message, so
            // the plan keeps the file's signal order.
            for (std::size_t i = 0; i < p.signals.size(); ++i) {
                const PlannedSignal& s = p.signals[i];
                const CanSignal& fileSignal = message.signals[i];
                const auto expected = decodeRawSignal(payload, fileSignal);
                // A signal the plan does not carry must be one the file's decode also gives no
                // value for.
                if (s.carried == SignalCarriage::None) {
                    EXPECT_FALSE(expected) << s.name << " fits its message but goes nowhere";
                    continue;
                }
                // The signal's variable index picks the message's planned variable, whose slot is
                // the row in the table.
                const VariableRow& row =
                    table[static_cast<std::size_t>(p.variables[static_cast<std::size_t>(s.variable)].slot)];
                const std::size_t position = static_cast<std::size_t>(std::stoll(row.position));
                // At least one byte is read, even where variableByteSize gives zero.
                const std::span<const std::uint8_t> bytes(block.data() + position,
                                                          static_cast<std::size_t>(std::max<std::int64_t>(
                                                              1, variableByteSize(row.type, row.length))));
                std::uint64_t got = 0;
                // A Bool row holds a single bit, at startBit of its one byte.
                if (row.type == "Bool") {
                    got = (bytes[0] >> std::stoi(row.startBit)) & 1u;
                } else if (s.carried == SignalCarriage::Exact) {
                    for (std::size_t b = bytes.size(); b-- > 0;)
                        got = got << 8 | bytes[b]; // little-endian
                } else {
                    got = decodeRawSignal(bytes, s.decode.startBit, s.decode.bitLength, s.decode.littleEndian)
                              ->bits;
                }
                ASSERT_TRUE(expected);
                ASSERT_EQ(got, expected->bits) << s.name << " (" << test::englishText(s.reason) << ")";
            }
        }
    }
}

// Each shared file is checked in both directions, either all at once or message by message.
TEST(SharedDbcImport, EverySignalReadsBackThroughTheRulesVariablesAndDecodeEntriesAsTheFileDecodesIt) {
    const auto files = sharedDbcFiles();
    // Skips rather than passes silently when no shared files are found.
    if (files.empty()) GTEST_SKIP() << "no shared DBC files";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const CanDatabase db = readFileOrFail(file);
        for (const CanImportDirection d : {CanImportDirection::Receive, CanImportDirection::Send}) {
            // A database too big for the tables at once is taken a message at a time.
            CanImportChoice all;
            all.receive = {"all"};
            // Whether "all" fits is judged with every message chosen to receive, whichever
            // direction d is.
            if (planCanImport(db, all, {}).fits()) {
                checkRoundTrip(db, d, "all");
            } else {
                for (const CanMessage& message : db.messages)
                    checkRoundTrip(db, d, message.name);
            }
        }
    }
}

} // namespace
} // namespace zz
