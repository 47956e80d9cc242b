/*
 * Sends one ICMP echo request to a dotted IPv4 address and waits for its reply until a time limit.
 * openIcmpSocket tries a datagram socket first, then a raw one, and the move-only Socket wrapper
 * closes whichever was opened on every return from echo. echoRequest builds the packet with its
 * checksum from internetChecksum. echo then polls, in short slices when a whileWaiting callback
 * exists, and passes each arrival through a source-address check and echoedBytes. Each request
 * built takes the next value of the member sequence counter, so replies to earlier calls no longer
 * match.
 */
#include "update/icmp_echo.h"

#include "update/echo_reply.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zz {
namespace {

// Closes the socket whatever way the echo ends.
// Owns its handle: it can be moved out of the function that opens it but never copied, so the handle
// is closed exactly once.
struct Socket {
    int fd = -1;
    bool raw = false;

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : fd(std::exchange(other.fd, -1)), raw(other.raw) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

std::string systemWords(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

Socket openIcmpSocket() {
    Socket s;
    // If the datagram socket is refused, a raw one is tried and raw is set. If that fails too, fd
    // stays negative, which echo reports as NoSocket.
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.fd >= 0) return s;
    s.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    s.raw = true;
    return s;
}

std::uint16_t internetChecksum(const std::vector<std::uint8_t>& bytes) {
    // Sums big-endian 16-bit words, pads an odd last byte with a zero low byte, folds carries back
    // into 16 bits and complements. Example: 0x0800 + 0xFFFF = 0x107FF, which folds to 0x0800 and
    // gives 0xF7FF.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2 != 0) sum += static_cast<std::uint32_t>(bytes.back() << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::vector<std::uint8_t> echoRequest(std::uint16_t identifier, std::uint16_t sequence,
                                      std::string_view payload) {
    std::vector<std::uint8_t> packet(kIcmpHeaderSize + payload.size(), 0);
    packet[0] = kEchoRequest;
    put16(packet, 4, identifier);
    put16(packet, 6, sequence);
    std::memcpy(packet.data() + kIcmpHeaderSize, payload.data(), payload.size());
    // The checksum is taken while its own field is still zero from the vector's initialization,
    // then written into that field.
    put16(packet, 2, internetChecksum(packet));
    return packet;
}

} // namespace

EchoResult IcmpEcho::echo(std::string_view host, std::string_view payload, int timeoutMs) {
    using Failure = EchoResult::Failure;
    in_addr address{};
    if (::inet_pton(AF_INET, std::string(host).c_str(), &address) != 1)
        return EchoResult::fail(Failure::BadAddress, "not a dotted IPv4 address: " + std::string(host));
    const Socket s = openIcmpSocket();
    if (s.fd < 0) return EchoResult::fail(Failure::NoSocket, systemWords("cannot open an ICMP socket"));

    // A datagram socket's identifier is its port, which the system chooses and checks.
    const auto identifier = static_cast<std::uint16_t>(::getpid() & 0xFFFF);
    // Wraps from 65535 to 0. A late reply to an earlier request carries an older sequence and is
    // skipped by echoedBytes.
    const std::uint16_t sequence = ++sequence_;
    const auto packet = echoRequest(identifier, sequence, payload);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = address;
    if (::sendto(s.fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) <
        0)
        return EchoResult::fail(Failure::SendFailed, systemWords("cannot send the echo request"));

    using Clock = std::chrono::steady_clock;
    // A timeoutMs of zero or less finds no time left on the first pass, so the request is sent but
    // echo returns at once.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // 65536 bytes hold any IPv4 datagram, IP header included, so an arrival is never cut short.
    std::vector<std::uint8_t> buffer(65536);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Running out of time is reported as a reply with zero data bytes, not as a failure.
        // ReachabilityTest records it as kPingNoData.
        if (left <= 0) return EchoResult::reply(0);
        pollfd p{s.fd, POLLIN, 0};
        // With a callback, each wait is cut to kWaitSliceMs so the callback runs often. A 400 ms
        // timeout gives about 40 slices.
        const auto slice = whileWaiting_ ? std::min<long long>(left, kWaitSliceMs) : left;
        const int ready = ::poll(&p, 1, static_cast<int>(slice));
        if (ready <= 0) { // time-out or interruption: the clock decides
            if (whileWaiting_) whileWaiting_();
            continue;
        }
        // A receive error (an ICMP error report for the request, say) is no reply: keep waiting.
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t n =
            ::recvfrom(s.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        // Arrivals from any other source address are dropped before the ICMP fields are examined.
        if (n <= 0 || from.sin_addr.s_addr != address.s_addr) continue;
        const int data = echoedBytes(buffer.data(), static_cast<std::size_t>(n), s.raw, identifier, sequence);
        if (data >= 0) return EchoResult::reply(data);
    }
}

} // namespace zz
