#pragma once
// Helpers of the replay tests: a project compiled into a model, frames and logs written as text.
#include "datamap/map_project.h"
#include "simulation/log_replay.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zz::test {

inline ReplayModel modelOf(const TempProject& project) {
    const CompiledBanks banks = project.compile();
    ReplayModel::Load load = ReplayModel::fromBanks(banks.bank1, banks.bank2);
    EXPECT_TRUE(load.model.has_value());
    return std::move(*load.model);
}

inline CanFrame frame(double seconds, std::uint32_t id, std::vector<std::uint8_t> data,
                      bool extended = false) {
    CanFrame f;
    f.timeUs = static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    f.identifier = id;
    f.extended = extended;
    f.length = static_cast<std::uint8_t>(data.size());
    std::copy(data.begin(), data.end(), f.data.begin());
    return f;
}

// The value of a variable by name.
inline std::string valueOf(const ReplayModel& model, Direction d, const std::string& name) {
    const auto& vars = model.variables(d);
    for (std::size_t i = 0; i < vars.size(); ++i)
        if (vars[i].name == name) return model.valueText(d, static_cast<int>(i));
    ADD_FAILURE() << "no variable " << name;
    return {};
}

inline std::vector<ReplayEventKind> kindsOf(const ReplayStep& step) {
    std::vector<ReplayEventKind> kinds;
    for (const ReplayEvent& e : step.events)
        kinds.push_back(e.kind);
    return kinds;
}

// Replays a log text to its end; the steps' events and changes gathered in one.
inline ReplayStep replayText(LogReplay& replay, std::istringstream& log) {
    replay.openStream(log);
    ReplayStep all, step;
    while (replay.step(step)) {
        all.events.insert(all.events.end(), step.events.begin(), step.events.end());
        all.changes.insert(all.changes.end(), step.changes.begin(), step.changes.end());
        all.sent.insert(all.sent.end(), step.sent.begin(), step.sent.end());
        step.clear();
    }
    return all;
}

} // namespace zz::test
