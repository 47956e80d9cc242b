/*
 * Keeps only the reply to one echo request. A raw socket's IP header is skipped first, and the
 * result is the number of echoed data bytes, or -1.
 */
#include "update/echo_reply.h"

#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>

namespace zz {

int echoedBytes(const std::uint8_t* bytes, std::size_t size, bool raw, std::uint16_t identifier,
                std::uint16_t sequence) {
    if (raw) {
        if (size < sizeof(ip)) return -1;
        ip header;
        std::memcpy(&header, bytes, sizeof header);
        // ip_hl counts 32-bit words, so 5 gives a 20-byte header. Any value below 5 is rejected on
        // the next line.
        const std::size_t headerSize = static_cast<std::size_t>(header.ip_hl) * 4;
        if (headerSize < sizeof(ip) || size < headerSize) return -1;
        bytes += headerSize;
        size -= headerSize;
    }
    if (size < kIcmpHeaderSize || bytes[0] != kEchoReply || networkU16(bytes + 6) != sequence) return -1;
    if (raw && networkU16(bytes + 4) != identifier) return -1;
    return static_cast<int>(size - kIcmpHeaderSize);
}

} // namespace zz
