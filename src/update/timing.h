#pragma once
// Time as the device update sees it: a steady millisecond clock and a pause between polls. Both are
// injected so that a window can process its events while it pauses and tests can run on a fake clock.
#include <cstdint>
#include <functional>

namespace zz {

using MillisecondClock = std::function<std::int64_t()>;
using Pause = std::function<void(int ms)>;

std::int64_t steadyMilliseconds();
void sleepMilliseconds(int ms);

} // namespace zz
