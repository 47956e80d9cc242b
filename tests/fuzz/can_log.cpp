// Any bytes as a candump -l log, read line by line and replayed through the Plant1 sample's banks: every
// line is numbered in turn, every frame read is one the format can hold and writes back to itself.
#include "fuzz_input.h"
#include "image/compile.h"
#include "simulation/log_replay.h"

#include <cstdlib>
#include <sstream>

namespace {

const zz::ReplayModel& plantModel() {
    static const zz::ReplayModel model = [] {
        const zz::CompileResult compiled =
            zz::compileProject(std::filesystem::path(ZZ_EXAMPLES_DIR) / "Plant1", '.');
        auto load = zz::ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
        if (!load.model) std::abort();
        return std::move(*load.model);
    }();
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(zz::fuzz::asText(data, size)));
    zz::LogReplay replay(plantModel());
    replay.openStream(in);
    zz::ReplayStep step;
    while (replay.step(step))
        step.clear();
    const zz::ReplaySummary s = replay.model().summary();
    if (s.framesCarried > s.framesRead || s.framesRead > s.linesRead) std::abort();

    std::istringstream again(std::string(zz::fuzz::asText(data, size)));
    zz::CanLogReader reader(again);
    zz::LogLine line;
    std::uint64_t number = 0;
    while (reader.next(line)) {
        if (line.number != ++number) std::abort();
        if (line.kind != zz::LogLineKind::Frame) continue;
        const zz::CanFrame& f = line.frame;
        if (f.length > 8 || f.identifier > (f.extended ? 0x1FFFFFFFu : 0x7FFu)) std::abort();
        const std::string text = zz::candumpLine(f, "can0");
        zz::LogLine back;
        zz::parseCandumpLine(std::string_view(text).substr(0, text.size() - 1), back);
        if (back.kind != zz::LogLineKind::Frame || !(back.frame == f)) std::abort();
    }
    return 0;
}
