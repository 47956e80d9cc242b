#pragma once
// Telling the reply to our echo request from everything else that arrives on an ICMP socket: the
// bytes come from the network, so nothing in them is trusted.
#include <cstddef>
#include <cstdint>

namespace zz {

inline constexpr std::size_t kIcmpHeaderSize = 8;
inline constexpr std::uint8_t kEchoRequest = 8;
inline constexpr std::uint8_t kEchoReply = 0;

// The echoed data bytes when `bytes` is the reply to our request, or -1 for anything else that arrives
// on the socket (other hosts' traffic on a raw socket, our own request on the loopback, stale replies).
// A datagram socket delivers the bare ICMP message and matches the identifier itself; a raw socket
// delivers the IP header first.
int echoedBytes(const std::uint8_t* bytes, std::size_t size, bool raw, std::uint16_t identifier,
                std::uint16_t sequence);

// A big-endian 16-bit field of an ICMP message.
inline std::uint16_t networkU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

} // namespace zz
