#pragma once
// Frame bytes from variables: the byte positions a CAN rule needs so that its frame carries given
// EtherCAT variables, computed instead of copied by eye from the variable editor's Position column.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zz {

// One enabled variable of a data block, where the layout puts it.
struct BlockVariable {
    std::string name;
    std::string type;
    std::int64_t position = 0;
    int startBit = 0;
    std::int64_t bytes = 0; // bytes it takes; a Bool 1, the byte it shares with the Bools beside it
    bool bitInByte = false; // a Bool: the variables before it at the same position share its byte
    bool number = false;    // an integer or a Float32, whose byte order a big-endian device turns round
};

struct FrameBytes {
    std::vector<std::int64_t> positions;
    // The variable after the last one the frame carries (a byte of it, or the byte a Bool shares), where
    // the next frame goes on; variables.size() when none is left.
    std::size_t next = 0;
    bool operator==(const FrameBytes&) const = default;
};

// The positions of the frame bytes that carry the variables from `first` on, in list order: each
// variable's consecutive positions, reversed for a number when `reverse`, a byte shared by a run of
// Bools taken once, until `count` bytes are filled or the variables end. A variable that does not fit
// in the bytes left is cut after them, so that a long String or Array goes on in the next frame.
FrameBytes frameBytesFromVariables(std::span<const BlockVariable> variables, std::size_t first, int count,
                                   bool reverse);

} // namespace zz
