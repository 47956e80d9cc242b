#include "update/icmp_echo.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zz {
namespace {

constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kEchoReply = 0;

// Closes the socket whatever way the echo ends.
struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

std::string systemWords(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

Socket openIcmpSocket() {
    Socket s;
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.fd >= 0) return s;
    s.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    s.raw = true;
    return s;
}

std::uint16_t internetChecksum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2 != 0) sum += static_cast<std::uint32_t>(bytes.back() << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

std::vector<std::uint8_t> echoRequest(std::uint16_t identifier, std::uint16_t sequence, std::string_view payload) {
    std::vector<std::uint8_t> packet(kIcmpHeaderSize + payload.size(), 0);
    packet[0] = kEchoRequest;
    put16(packet, 4, identifier);
    put16(packet, 6, sequence);
    std::memcpy(packet.data() + kIcmpHeaderSize, payload.data(), payload.size());
    put16(packet, 2, internetChecksum(packet));
    return packet;
}

// The echoed data bytes when `bytes` is the reply to our request, or -1 for anything else that arrives
// on the socket (other hosts' traffic on a raw socket, our own request on the loopback, stale replies).
// A datagram socket delivers the bare ICMP message and matches the identifier itself; a raw socket
// delivers the IP header first.
int echoedBytes(const std::uint8_t* bytes, std::size_t size, bool raw, std::uint16_t identifier,
                std::uint16_t sequence) {
    if (raw) {
        if (size < sizeof(ip)) return -1;
        ip header;
        std::memcpy(&header, bytes, sizeof header);
        const std::size_t headerSize = static_cast<std::size_t>(header.ip_hl) * 4;
        if (headerSize < sizeof(ip) || size < headerSize) return -1;
        bytes += headerSize;
        size -= headerSize;
    }
    if (size < kIcmpHeaderSize || bytes[0] != kEchoReply || get16(bytes + 6) != sequence) return -1;
    if (raw && get16(bytes + 4) != identifier) return -1;
    return static_cast<int>(size - kIcmpHeaderSize);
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
    const std::uint16_t sequence = ++sequence_;
    const auto packet = echoRequest(identifier, sequence, payload);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = address;
    if (::sendto(s.fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
        return EchoResult::fail(Failure::SendFailed, systemWords("cannot send the echo request"));

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<std::uint8_t> buffer(65536);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return EchoResult::reply(0);
        pollfd p{s.fd, POLLIN, 0};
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
        if (n <= 0 || from.sin_addr.s_addr != address.s_addr) continue;
        const int data = echoedBytes(buffer.data(), static_cast<std::size_t>(n), s.raw, identifier, sequence);
        if (data >= 0) return EchoResult::reply(data);
    }
}

} // namespace zz
