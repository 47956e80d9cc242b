#pragma once
// The reachability test run before every update: echo requests to the device, one after another, until
// two have been answered or five seconds have passed.
#include "common/message.h"
#include "update/echo_facility.h"
#include "update/timing.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zz {

inline constexpr std::string_view kEchoPayload = "abcdefghijklmnopqrstuvwa";
inline constexpr int kEchoTimeoutMs = 400;
inline constexpr int kEchoPauseMs = 10;
inline constexpr std::int64_t kReachabilityTestMs = 5000;
inline constexpr int kAnsweredRequestsNeeded = 2;

// What a failed test tells the user: replies without data came back (a warning), or no reply was
// recorded at all (an error). A system that refuses every ICMP socket gets its own error, followed by the
// system's words, since no address the user could type would help.
struct ReachabilityFailure {
    Message message;
    bool warning = false; // a warning box rather than an error box
};

// The outcome of the latest echo reply.
enum PingRes : int {
    kPingNone = 0,   // no reply recorded yet
    kPingData = 1,   // a reply carrying data
    kPingNoData = 2, // a reply without data, a time-out included
};

class ReachabilityTest {
  public:
    ReachabilityTest(EchoFacility& echo, MillisecondClock nowMs, Pause pause)
        : echo_(echo), nowMs_(std::move(nowMs)), pause_(std::move(pause)) {}

    // True exactly when the last request of the test was answered with data. A failure of the echo
    // facility ends the test with false and leaves ping_res as it was.
    bool Send_Ping(std::string_view host);
    // The reply event: records whether the reply carried data.
    void PingReply(int bytes) { ping_res_ = bytes > 0 ? kPingData : kPingNoData; }

    int ping_res() const { return ping_res_; }
    // What to tell the user after a failed test.
    ReachabilityFailure failureReport() const;
    // The facility's failure that ended the last test, if any.
    const EchoResult& failure() const { return failure_; }

  private:
    EchoFacility& echo_;
    MillisecondClock nowMs_;
    Pause pause_;
    int ping_res_ = kPingNone;
    EchoResult failure_;
};

} // namespace zz
