/*
 * Tests ReachabilityTest against a scripted device and a fake clock, so its timing is checked with
 * no network and no real waiting. ScriptedDevice answers each request from its script, and then
 * from whenScriptEnds. It moves its clock by each step's milliseconds and records the host,
 * payload and timeout asked for. runTest wires the clock and pause function to that device and
 * checks that a pause follows each request except a failed one. The cases fix when a device counts
 * as reached, when it is reported not found after about five seconds, and how a facility error
 * ends a test.
 */
#include "catalog/entries.h"
#include "update/reachability.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zz {
namespace {

// A device as the reachability test sees it: each request is answered (after `ms`) with `bytes` of data,
// or fails; the fake clock advances by the time each request and pause takes.
struct ScriptedDevice final : EchoFacility {
    // A step with a failure other than None fails the request without moving the clock.
    struct Step {
        int bytes;
        int ms;
        EchoResult::Failure failure = EchoResult::Failure::None;
    };
    std::int64_t now = 100000;
    std::deque<Step> script;
    // By default the device never answers: zero bytes after a full timeout.
    Step whenScriptEnds{0, kEchoTimeoutMs}; // silent
    std::vector<std::string> hosts;
    std::vector<std::string> payloads;
    std::vector<int> timeouts;

    EchoResult echo(std::string_view host, std::string_view payload, int timeoutMs) override {
        hosts.emplace_back(host);
        payloads.emplace_back(payload);
        timeouts.push_back(timeoutMs);
        Step s = whenScriptEnds;
        if (!script.empty()) {
            s = script.front();
            script.pop_front();
        }
        // A failure returns before `now` moves, so it adds nothing to elapsedMs.
        if (s.failure != EchoResult::Failure::None) return EchoResult::fail(s.failure, "scripted");
        now += s.ms;
        return EchoResult::reply(s.bytes);
    }
};

constexpr ScriptedDevice::Step kAnswered{24, 3};
constexpr ScriptedDevice::Step kSilent{0, kEchoTimeoutMs};
constexpr ScriptedDevice::Step kBadAddress{0, 0, EchoResult::Failure::BadAddress};

struct TestRun {
    bool reached;
    int pingRes;
    ReachabilityFailure report;
    std::size_t requests;
    std::int64_t elapsedMs;
};

// The pause lambda checks that each pause lasts kEchoPauseMs and moves the device clock, so
// elapsedMs counts requests and pauses together.
TestRun runTest(ScriptedDevice& device, const std::string& host = "192.168.2.205") {
    int pauses = 0;
    ReachabilityTest test(
        device, [&] { return device.now; },
        [&](int ms) {
            EXPECT_EQ(ms, kEchoPauseMs);
            ++pauses;
            device.now += ms;
        });
    const std::int64_t start = device.now;
    const bool reached = test.Send_Ping(host);
    // A failed request is always the last one and has no pause after it, which is why one is
    // subtracted.
    EXPECT_EQ(pauses, static_cast<int>(device.hosts.size()) - (test.failure().failed() ? 1 : 0))
        << "one pause after every request that was answered or timed out";
    return {reached, test.ping_res(), test.failureReport(), device.hosts.size(), device.now - start};
}

TEST(ReachabilityTest, EveryRequestAnsweredSucceedsAfterTheSecond) {
    ScriptedDevice device;
    device.whenScriptEnds = kAnswered;
    const TestRun r = runTest(device, "10.0.0.7");
    EXPECT_TRUE(r.reached);
    EXPECT_EQ(r.pingRes, kPingData);
    // The test stops after the second answer and sends no third request.
    EXPECT_EQ(r.requests, 2u);
    for (std::size_t i = 0; i < r.requests; ++i) {
        EXPECT_EQ(device.hosts[i], "10.0.0.7");
        EXPECT_EQ(device.payloads[i], "abcdefghijklmnopqrstuvwa");
        EXPECT_EQ(device.timeouts[i], 400);
    }
}

TEST(ReachabilityTest, DeviceFallingSilentIsNotFoundJustAfterFiveSeconds) {
    ScriptedDevice device;
    device.script = {kAnswered};
    const TestRun r = runTest(device);
    EXPECT_FALSE(r.reached);
    EXPECT_EQ(r.pingRes, kPingNoData);
    EXPECT_EQ(r.report.message, Message::entry(kEntryDeviceNotFound));
    EXPECT_TRUE(r.report.warning);
    EXPECT_GT(r.elapsedMs, 5000);
    // After the answer and 12 silent requests 4933 ms have passed, under 5000, so a 13th request
    // is sent; it ends at 5343 ms, within one timeout and pause past 5000.
    EXPECT_LE(r.elapsedMs, 5000 + kEchoTimeoutMs + kEchoPauseMs);
    // 13 ms for the answer, then 410 ms per silent request until 5000 ms have passed: 13 of them.
    EXPECT_EQ(r.requests, 14u);
}

TEST(ReachabilityTest, LateAndScatteredAnswersSucceedOnceTwoCameBack) {
    struct Case {
        const char* name;
        std::deque<ScriptedDevice::Step> script;
        std::size_t requests;
    };
    // The last case answers in request 14, the last one that time allows, as in the test above.
    const Case cases[] = {
        {"answers after three silent requests", {kSilent, kSilent, kSilent, kAnswered, kAnswered}, 5},
        {"answers with a silent request between", {kAnswered, kSilent, kSilent, kAnswered}, 4},
        {"second answer in the last attempt",
         {kAnswered, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent, kSilent,
          kSilent, kSilent, kAnswered},
         14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDevice device;
        device.script = c.script;
        const TestRun r = runTest(device);
        EXPECT_TRUE(r.reached);
        EXPECT_EQ(r.pingRes, kPingData);
        EXPECT_EQ(r.requests, c.requests);
    }
}

TEST(ReachabilityTest, OneAnswerAtTheVeryEndStillCountsAsReached) {
    // The result is the last reply: a single late answer when time runs out means the device is there.
    ScriptedDevice device;
    // 12 × 410 ms stays under 5000, so a 13th request is still sent.
    device.script = std::deque<ScriptedDevice::Step>(12, kSilent); // 4920 ms
    device.script.push_back({24, 95});                             // answered at 5015 ms
    const TestRun r = runTest(device);
    EXPECT_TRUE(r.reached);
    // After that answer and its pause 5025 ms have passed, so no 14th request follows.
    EXPECT_EQ(r.requests, 13u);
}

TEST(ReachabilityTest, SilentDeviceIsReportedAsNotFound) {
    ScriptedDevice device;
    // With no script, every request is silent until the time runs out.
    const TestRun r = runTest(device);
    EXPECT_FALSE(r.reached);
    EXPECT_EQ(r.pingRes, kPingNoData);
    EXPECT_EQ(r.report.message, Message::entry(kEntryDeviceNotFound));
    EXPECT_TRUE(r.report.warning);
}

TEST(ReachabilityTest, FacilityErrorEndsTheTestAndKeepsTheLastReply) {
    {
        SCOPED_TRACE("error on the first request: no reply recorded");
        ScriptedDevice device;
        device.script = {kBadAddress};
        // The scripted failure decides the outcome here, not the host text.
        const TestRun r = runTest(device, "abc.0.0.1");
        EXPECT_FALSE(r.reached);
        // kPingNone, unlike kPingNoData, means that no request completed before the error.
        EXPECT_EQ(r.pingRes, kPingNone);
        EXPECT_EQ(r.report.message, Message::entry(kEntryCheckIpAddress));
        EXPECT_FALSE(r.report.warning);
        EXPECT_EQ(r.requests, 1u);
    }
    {
        SCOPED_TRACE("a system that refuses ICMP sockets is told apart from a wrong address");
        ScriptedDevice device;
        device.script = {{0, 0, EchoResult::Failure::NoSocket}};
        const TestRun r = runTest(device);
        EXPECT_FALSE(r.reached);
        // The facility's detail text follows the refusal entry in the report.
        EXPECT_EQ(r.report.message, Message::entry(kEntryEchoRefused).then("scripted"));
        EXPECT_FALSE(r.report.warning);
    }
    {
        SCOPED_TRACE("error after a silent request");
        ScriptedDevice device;
        device.script = {kSilent, {0, 0, EchoResult::Failure::SendFailed}};
        const TestRun r = runTest(device);
        EXPECT_FALSE(r.reached);
        // The silent result before the error is kept.
        EXPECT_EQ(r.pingRes, kPingNoData);
        EXPECT_EQ(r.requests, 2u);
    }
    {
        SCOPED_TRACE("error after an answered request");
        ScriptedDevice device;
        device.script = {kAnswered, {0, 0, EchoResult::Failure::SendFailed}};
        const TestRun r = runTest(device);
        EXPECT_FALSE(r.reached);
        // The answer before the error is kept as the result, yet once a request fails the device
        // is not reached.
        EXPECT_EQ(r.pingRes, kPingData);
    }
}

TEST(ReachabilityTest, EveryTestStartsWithNoReplyRecorded) {
    ScriptedDevice device;
    // No check of the pause length here; the test only reuses one object across two runs.
    ReachabilityTest test(
        device, [&] { return device.now; }, [&](int ms) { device.now += ms; });
    EXPECT_FALSE(test.Send_Ping("10.0.0.1"));
    EXPECT_EQ(test.ping_res(), kPingNoData);
    device.script = {kBadAddress};
    EXPECT_FALSE(test.Send_Ping("10.0.0.1"));
    // kPingNone on the second run shows that the first run's kPingNoData was cleared when the run
    // started.
    EXPECT_EQ(test.ping_res(), kPingNone);
}

} // namespace
} // namespace zz
