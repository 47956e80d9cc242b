#pragma once
// The texts an import writes into a message's CAN rule: the identifier, the frame type, Dim, each byte's
// block position, the mnemonic, and the timing taken from the message's cycle time.
#include "candb/can_database.h"
#include "canimport/import_plan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zz {

// The data-block position of each frame byte that goes somewhere.
using BytePositions = std::array<std::optional<std::int64_t>, kCanFrameBytes>;

// A name the description file takes: control characters become blanks, and the ends are trimmed.
std::string fitName(std::string_view name);

// Fills the rule of `p`'s direction for message `m`, its bytes going to `positions`; a receive rule's
// TimeOut is `timeoutFactor` cycle times.
void planRule(const CanMessage& m, const BytePositions& positions, int timeoutFactor, PlannedMessage& p);

} // namespace zz
