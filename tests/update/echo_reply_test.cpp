/*
 * Tests echoedBytes, which reads a received ICMP message and returns the data length of an echo
 * reply to our request, or -1. The icmp builder writes the eight header bytes over a buffer of 'x'
 * data, and behindIpHeader puts an IPv4 header in front, as a raw socket delivers it. The cases
 * show that the identifier is checked only for raw input, while the type, sequence and lengths are
 * checked for both kinds.
 */
#include "update/echo_reply.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zz {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An ICMP message: type, code, checksum, identifier 0x1234, the sequence, then the data.
Bytes icmp(std::uint8_t type, std::uint16_t sequence, std::size_t dataBytes,
           std::uint16_t identifier = 0x1234) {
    // Made at its full size at once: GCC 12 warns falsely about growing an 8-byte vector.
    Bytes b(8 + dataBytes, 'x');
    // The code and checksum are left 0. The identifier and sequence go high byte first, so
    // sequence 7 becomes bytes 0 and 7.
    const std::uint8_t head[8] = {type,
                                  0,
                                  0,
                                  0,
                                  static_cast<std::uint8_t>(identifier >> 8),
                                  static_cast<std::uint8_t>(identifier),
                                  static_cast<std::uint8_t>(sequence >> 8),
                                  static_cast<std::uint8_t>(sequence)};
    // Only the header is overwritten; the `dataBytes` 'x' bytes after it stay as the data.
    std::copy(std::begin(head), std::end(head), b.begin());
    return b;
}

// The same behind an IPv4 header of `words` 32-bit words, as a raw socket delivers it.
Bytes behindIpHeader(const Bytes& message, std::uint8_t words = 5) {
    Bytes b(static_cast<std::size_t>(words) * 4, 0);
    // Version 4 goes in the high nibble and the header length in words in the low one: 5 words
    // give 0x45 and 20 bytes, 6 words give 24 bytes.
    b[0] = static_cast<std::uint8_t>(0x40 | words);
    b.insert(b.end(), message.begin(), message.end());
    return b;
}

TEST(EchoReply, OnlyTheReplyToOurRequestCounts) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool raw;
        int expected;
    };
    // 4 words claim less than the 20-byte minimum, 0x4F claims 60 bytes when only 20 arrived, and
    // three bytes cannot hold any IP header.
    const Case cases[] = {
        {"datagram reply", icmp(kEchoReply, 7, 5), false, 5},
        {"datagram reply without data", icmp(kEchoReply, 7, 0), false, 0},
        {"datagram socket leaves the identifier to the system", icmp(kEchoReply, 7, 3, 0x9999), false, 3},
        {"our own request on the loopback", icmp(kEchoRequest, 7, 5), false, -1},
        {"a stale reply", icmp(kEchoReply, 6, 5), false, -1},
        {"shorter than an ICMP header", Bytes{0, 0, 0, 0, 0x12, 0x34, 0}, false, -1},
        {"nothing", Bytes{}, false, -1},
        {"raw reply", behindIpHeader(icmp(kEchoReply, 7, 5)), true, 5},
        {"raw reply behind IP options", behindIpHeader(icmp(kEchoReply, 7, 2), 6), true, 2},
        {"raw reply to another program", behindIpHeader(icmp(kEchoReply, 7, 5, 0x9999)), true, -1},
        {"raw header claiming fewer than 20 bytes", behindIpHeader(icmp(kEchoReply, 7, 5), 4), true, -1},
        {"raw header longer than what arrived",
         Bytes{0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, -1},
        {"raw bytes shorter than an IP header", Bytes{0x45, 0, 0}, true, -1},
    };
    // Each case asks for identifier 0x1234 and sequence 7, the builders' defaults, so only the
    // bytes under test differ.
    for (const Case& c : cases)
        EXPECT_EQ(echoedBytes(c.bytes.data(), c.bytes.size(), c.raw, 0x1234, 7), c.expected) << c.what;
}

} // namespace
} // namespace zz
