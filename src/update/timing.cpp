/*
 * The default clock and pause: milliseconds from the steady clock, which never goes backwards, and
 * a plain thread sleep.
 */
#include "update/timing.h"

#include <chrono>
#include <thread>

namespace zz {

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleepMilliseconds(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace zz
