#include "update/reachability.h"

#include "catalog/entries.h"

namespace zz {

bool ReachabilityTest::Send_Ping(std::string_view host) {
    ping_res_ = kPingNone;
    failure_ = {};
    const std::int64_t t0 = nowMs_();
    int answered = 0;
    do {
        const EchoResult r = echo_.echo(host, kEchoPayload, kEchoTimeoutMs);
        if (r.failed()) {
            failure_ = r;
            return false;
        }
        // The facility waits for the reply itself, so the reply is recorded before the pause; the
        // pause lets the window breathe between requests.
        PingReply(r.bytes);
        pause_(kEchoPauseMs);
        if (ping_res_ == kPingData) ++answered;
        if (answered >= kAnsweredRequestsNeeded) break;
    } while (nowMs_() - t0 <= kReachabilityTestMs);
    return ping_res_ == kPingData;
}

ReachabilityFailure ReachabilityTest::failureReport() const {
    if (failure_.failure == EchoResult::Failure::NoSocket)
        return {Message::entry(kEntryEchoRefused).then(failure_.detail), false};
    if (ping_res_ == kPingNoData) return {Message::entry(kEntryDeviceNotFound), true};
    return {Message::entry(kEntryCheckIpAddress), false};
}

} // namespace zz
