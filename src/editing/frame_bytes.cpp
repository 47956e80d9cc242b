/*
 * Walks the variables from `first`, appending each one's byte positions until `count` bytes are
 * reached. A Bool at the same position as the Bool before it adds nothing.
 */
#include "editing/frame_bytes.h"

#include <algorithm>

namespace zz {

FrameBytes frameBytesFromVariables(std::span<const BlockVariable> variables, std::size_t first, int count,
                                   bool reverse) {
    FrameBytes frame{{}, first};
    std::vector<std::int64_t>& positions = frame.positions;
    // A negative count acts as 0: the loop stops at once and `next` stays `first`.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    for (std::size_t i = first; i < variables.size(); ++i) {
        const BlockVariable& v = variables[i];
        const bool byteInFrame =
            i > first && v.bitInByte && variables[i - 1].bitInByte && variables[i - 1].position == v.position;
        if (!byteInFrame) {
            // A full frame stops before a new byte, yet Bools sharing the last byte still pass, so
            // `next` moves beyond them.
            if (positions.size() >= wanted) break;
            std::vector<std::int64_t> own;
            for (std::int64_t b = 0; b < v.bytes; ++b)
                own.push_back(v.position + b);
            if (reverse && v.number) std::reverse(own.begin(), own.end());
            for (std::size_t b = 0; b < own.size() && positions.size() < wanted; ++b)
                positions.push_back(own[b]);
        }
        frame.next = i + 1;
    }
    return frame;
}

} // namespace zz
