// For random projects and random frames, the Slave-to-Master image after each frame equals what the data
// map predicts for those bytes: each frame byte lands where the map says it goes, and each variable reads
// the block where the map places it. Seeded, so a failure repeats.
#include "datamap/data_map.h"
#include "simulation/replay_project.h"

#include <gtest/gtest.h>
#include <random>

namespace zz::test {
namespace {

const char* const kTypes[] = {"Bool",   "Int8",   "Int16",   "Int32",  "UInt8",
                              "UInt16", "UInt32", "Float32", "String", "Array"};

struct RandomProject {
    std::mt19937 random;
    explicit RandomProject(unsigned seed) : random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void writeTo(const TempProject& p) {
        // Variables anywhere in the first 120 bytes, overlapping or not, as a hand-edited file may put them.
        std::string inputs;
        const int variables = 1 + below(30);
        for (int v = 0; v < variables; ++v) {
            const std::string type = kTypes[below(10)];
            const std::string length = std::to_string(1 + below(6));
            inputs += variableRow("Y", type, length, "V" + std::to_string(v), std::to_string(below(120)),
                                  std::to_string(below(8)));
        }
        std::string rules;
        const int frames = 1 + below(20);
        for (int f = 0; f < frames; ++f) {
            std::vector<std::string> bytes;
            for (int k = 0; k < 8; ++k)
                bytes.push_back(below(4) == 0 ? "None" : std::to_string(below(128)));
            const bool extended = below(2) == 0;
            rules += receiveRow("Y", std::to_string(0x100 + f), std::to_string(1 + below(8)), bytes,
                                extended ? "2.0B (29 bits)" : "2.0A (11 bits)");
        }
        p.receive(rules);
        p.send("");
        p.variables(inputs, "");
        p.groups("", "");
    }
};

// The bytes a map variable reads out of a block: its bit of one byte for a Bool; a String's bytes without
// the terminator the layout keeps room for.
std::vector<std::uint8_t> readThroughMap(const MapVariable& v, std::span<const std::uint8_t> block) {
    if (v.isBool)
        return {static_cast<std::uint8_t>((block[static_cast<std::size_t>(v.position)] >> v.startBit) & 1)};
    const std::int64_t size = v.type == "String" ? v.size - 1 : v.size;
    return {block.begin() + v.position, block.begin() + v.position + size};
}

TEST(ReplayProperty, ImageAfterEachFrameIsWhatTheDataMapPredicts) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomProject random(seed);
        TempProject p;
        random.writeTo(p);
        const DataMap map = analyseProject(p.folder());
        const DirectionMap& in = map.of(Direction::SlaveToMaster);
        ReplayModel model = modelOf(p);
        ASSERT_EQ(model.variables(Direction::SlaveToMaster).size(), in.variables.size());
        // No initial values: the block starts all zero.
        std::vector<std::uint8_t> expected(model.block(Direction::SlaveToMaster).size(), 0);
        ReplayStep step;
        for (int n = 0; n < 200; ++n) {
            const MapFrame& f =
                in.frames[static_cast<std::size_t>(random.below(static_cast<int>(in.frames.size())))];
            CanFrame frame;
            frame.timeUs = n * 1000;
            frame.identifier = f.identifierValue;
            frame.extended = f.extended;
            frame.length = static_cast<std::uint8_t>(std::max(f.dataLength, random.below(9)));
            for (std::size_t k = 0; k < frame.length; ++k)
                frame.data[k] = static_cast<std::uint8_t>(random.below(256));
            model.receive(frame, step);
            for (std::size_t k = 0; k < 8; ++k)
                if (f.positions[k] >= 0) expected[static_cast<std::size_t>(f.positions[k])] = frame.data[k];
            for (std::size_t v = 0; v < in.variables.size(); ++v) {
                const auto bytes = model.valueBytes(Direction::SlaveToMaster, static_cast<int>(v));
                const MapVariable& mv = in.variables[v];
                const std::vector<std::uint8_t> got =
                    mv.isBool
                        ? std::vector<std::uint8_t>{static_cast<std::uint8_t>((bytes[0] >> mv.startBit) & 1)}
                        : std::vector<std::uint8_t>(bytes.begin(), bytes.end());
                ASSERT_EQ(got, readThroughMap(mv, expected))
                    << "seed " << seed << " frame " << n << " " << mv.name;
            }
            step.clear();
        }
    }
}

} // namespace
} // namespace zz::test
