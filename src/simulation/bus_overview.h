#pragma once
// What is on the bus, per identifier: how often, how fast, its last data, and whether a receive entry of
// the banks takes it. An identifier no entry takes is often one configured with a neighbouring number or
// the other frame type (the device sends 0x182, the project expects 0x181), so those come first, and a
// frame that an entry would take but for its frame type, or that is shorter than the entry's Dim, is
// pointed out.
#include "common/message.h"
#include "simulation/can_log.h"
#include "simulation/replay_model.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zz {

struct BusIdentifier {
    std::uint32_t identifier = 0;
    bool extended = false;
    std::uint64_t count = 0;
    std::int64_t firstTimeUs = 0, lastTimeUs = 0;
    CanFrame last;               // its latest frame
    int entry = -1;              // the receive entry that takes it (the first in table order); -1: none
    int otherTypeEntry = -1;     // none takes it, but this one has its identifier as the other frame type
    bool shorterThanDim = false; // a frame of it was shorter than its entry's Dim
    // Frames a second between its first and its latest frame; none before a second frame.
    std::optional<double> rate() const;
};

class BusOverview {
  public:
    explicit BusOverview(const ReplayModel& model);
    void add(const CanFrame& frame);
    void clear();
    // The identifiers no receive entry takes first, then the others, each part by frame type and number.
    std::vector<BusIdentifier> rows() const;

  private:
    struct Rule {
        int entry = 0;
        std::uint8_t dataLength = 0;
    };
    std::optional<Rule> ruleOf(std::uint32_t identifier, bool extended) const;

    std::unordered_map<std::uint32_t, Rule> rules_; // receive entries by identifier | extended bit
    std::unordered_map<std::uint32_t, BusIdentifier> seen_;
};

// The overview in words, a line per identifier after a heading: "0x182: 57 frames, per second: 10.0,
// last data: 1122: no receive rule takes it". Nothing when nothing was seen.
std::vector<Message> overviewLines(const std::vector<BusIdentifier>& rows, const ReplayModel& model);
// A frame's data as the overview shows it: "11 22 33".
std::string dataText(const CanFrame& frame);
// Frames a second with one decimal: "10.0"; "-" before a second frame.
std::string rateText(const BusIdentifier& row);

} // namespace zz
