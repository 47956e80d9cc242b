#include "update/icmp_echo.h"
#include "update/reachability.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(IcmpEcho, LoopbackAnswersWithTheEchoedPayload) {
    IcmpEcho echo;
    const EchoResult r = echo.echo("127.0.0.1", kEchoPayload, kEchoTimeoutMs);
    if (r.failure == EchoResult::Failure::NoSocket)
        GTEST_SKIP() << "this system refuses both ICMP socket kinds: " << r.detail;
    ASSERT_FALSE(r.failed()) << r.detail;
    EXPECT_EQ(r.bytes, static_cast<int>(kEchoPayload.size()));
    // A second request on the same facility is matched to its own reply.
    EXPECT_EQ(echo.echo("127.0.0.1", kEchoPayload, kEchoTimeoutMs).bytes, static_cast<int>(kEchoPayload.size()));
}

TEST(IcmpEcho, LoopbackPassesTheReachabilityTest) {
    IcmpEcho echo;
    if (echo.echo("127.0.0.1", "x", kEchoTimeoutMs).failure == EchoResult::Failure::NoSocket)
        GTEST_SKIP() << "this system refuses both ICMP socket kinds";
    ReachabilityTest test(echo, steadyMilliseconds, sleepMilliseconds);
    EXPECT_TRUE(test.Send_Ping("127.0.0.1"));
    EXPECT_EQ(test.ping_res(), kPingData);
}

TEST(IcmpEcho, WaitingForASilentHostLetsTheCallerWorkMeanwhile) {
    int calls = 0;
    IcmpEcho echo([&] { ++calls; });
    // An address of the documentation range: nothing should answer it.
    const EchoResult r = echo.echo("198.51.100.1", kEchoPayload, 100);
    if (r.failed()) GTEST_SKIP() << "no echo request can be sent here: " << r.detail;
    if (r.bytes > 0) GTEST_SKIP() << "something answers for 198.51.100.1 here";
    EXPECT_GT(calls, 1);
}

TEST(IcmpEcho, OnlyDottedIPv4AddressesAreAccepted) {
    // Names are never resolved and texts never reach a shell.
    for (const char* host : {"localhost", "", "127.0.0.1; reboot", "$(reboot)", "0x7F.0.0.1", "127.0.0.256",
                             " 127.0.0.1", "::1", "127.0.0"}) {
        SCOPED_TRACE(host);
        const EchoResult r = IcmpEcho().echo(host, kEchoPayload, kEchoTimeoutMs);
        EXPECT_EQ(r.failure, EchoResult::Failure::BadAddress);
        EXPECT_EQ(r.bytes, 0);
    }
}

} // namespace
} // namespace zz
