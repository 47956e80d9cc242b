#include "update/icmp_echo.h"
#include "update/reachability.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_EQ(echo.echo("127.0.0.1", kEchoPayload, kEchoTimeoutMs).bytes,
              static_cast<int>(kEchoPayload.size()));
}

TEST(IcmpEcho, LoopbackPassesTheReachabilityTest) {
    IcmpEcho echo;
    if (echo.echo("127.0.0.1", "x", kEchoTimeoutMs).failure == EchoResult::Failure::NoSocket)
        GTEST_SKIP() << "this system refuses both ICMP socket kinds";
    ReachabilityTest test(echo, steadyMilliseconds, sleepMilliseconds);
    EXPECT_TRUE(test.Send_Ping("127.0.0.1"));
    EXPECT_EQ(test.ping_res(), kPingData);
}

// Runs `body` in a child process with a network of its own whose loopback is up but ignores echo
// requests: a silent host whose traffic never leaves this machine. The child's exit status is the
// result; kNoSilentHost when this system does not let the test make such a network.
constexpr int kNoSilentHost = 77;
int withSilentLoopback(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return kNoSilentHost;
    if (pid == 0) {
        if (::unshare(CLONE_NEWNET) != 0) ::_exit(kNoSilentHost);
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        ifreq lo{};
        std::strncpy(lo.ifr_name, "lo", IFNAMSIZ - 1);
        if (fd < 0 || ::ioctl(fd, SIOCGIFFLAGS, &lo) != 0) ::_exit(kNoSilentHost);
        lo.ifr_flags = static_cast<short>(lo.ifr_flags | IFF_UP);
        if (::ioctl(fd, SIOCSIFFLAGS, &lo) != 0) ::_exit(kNoSilentHost);
        ::close(fd);
        std::ofstream ignore("/proc/sys/net/ipv4/icmp_echo_ignore_all");
        if (!(ignore << "1" << std::flush)) ::_exit(kNoSilentHost);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(IcmpEcho, WaitingForASilentHostLetsTheCallerWorkMeanwhile) {
    // Exit status 0: the wait ended without a reply and the caller worked meanwhile; 76 when no echo
    // request could be sent at all.
    const int outcome = withSilentLoopback([] {
        int calls = 0;
        IcmpEcho echo([&] { ++calls; });
        const EchoResult r = echo.echo("127.0.0.1", kEchoPayload, 100);
        if (r.failed()) return 76;
        return r.bytes == 0 && calls > 1 ? 0 : 1;
    });
    if (outcome == kNoSilentHost)
        GTEST_SKIP() << "this system does not let the test make a network of its own";
    if (outcome == 76) GTEST_SKIP() << "no echo request can be sent here";
    EXPECT_EQ(outcome, 0);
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
