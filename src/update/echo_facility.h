#pragma once
// The ICMP echo facility the reachability test talks through: one echo request, one reply or a time-out.
// The product uses IcmpEcho (icmp_echo.h); tests script the replies.
#include <string>
#include <string_view>
#include <utility>

namespace zz {

struct EchoResult {
    enum class Failure {
        None,
        BadAddress, // the host is not a dotted IPv4 address
        NoSocket,   // the system refuses every kind of ICMP socket
        SendFailed, // the request could not be sent
    };
    // Bytes of echoed data the reply carried; 0 when no reply came before the time-out.
    int bytes = 0;
    Failure failure = Failure::None;
    std::string detail; // the system's words for a failure

    bool failed() const { return failure != Failure::None; }
    static EchoResult reply(int bytes) { return {bytes, Failure::None, {}}; }
    static EchoResult fail(Failure why, std::string detail) { return {0, why, std::move(detail)}; }
};

class EchoFacility {
  public:
    virtual ~EchoFacility() = default;
    // Sends one echo request carrying `payload` to `host` and waits at most `timeoutMs` for its reply.
    virtual EchoResult echo(std::string_view host, std::string_view payload, int timeoutMs) = 0;
};

} // namespace zz
