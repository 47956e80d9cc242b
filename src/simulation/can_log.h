#pragma once
// The text log of CAN frames that `candump -l` writes and `canplayer` replays, one frame a line:
// "(1700000000.123456) can0 123#11223344". Three hexadecimal digits name a standard identifier, eight an
// extended one; the data bytes may be separated by dots ("123#11.22.33.44"); "123#R" or "123#r" (with
// its length: "123#R4") is a remote frame, "123##1..." a CAN FD frame, and an eight-digit identifier with
// the error flag 0x20000000 an error frame. A frame may be followed by its direction, "R" or "T". The
// reader streams the log through a buffer of fixed size, so a log of any length is read in bounded
// memory.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

// A classic CAN frame with its time in microseconds, as the log counts them.
struct CanFrame {
    std::int64_t timeUs = 0;
    std::uint32_t identifier = 0; // 11 or 29 bits, without flags
    bool extended = false;
    std::uint8_t length = 0; // data bytes, 0 to 8
    std::array<std::uint8_t, 8> data{};
    bool operator==(const CanFrame&) const = default;
};

// What one line of a log holds.
enum class LogLineKind {
    Frame,     // a classic data frame: `frame` holds it
    Remote,    // a remote frame: `frame` holds its identifier and length, no data
    Fd,        // a CAN FD frame, not taken apart
    Error,     // an error frame
    Malformed, // not a line of the format
    Blank,     // an empty line (or blanks only)
};

// Every line but a malformed or blank one has a time.
inline bool hasTime(LogLineKind kind) {
    return kind != LogLineKind::Malformed && kind != LogLineKind::Blank;
}

struct LogLine {
    LogLineKind kind = LogLineKind::Blank;
    CanFrame frame;           // its time for every kind but Malformed and Blank
    std::uint64_t number = 0; // the line's number in the log, from 1
    bool sent = false;        // a frame marked "T": sent by the node that logged it
};

// One line, without its line end (a trailing "\r" is allowed). `line.number` is left alone.
void parseCandumpLine(std::string_view text, LogLine& line);

// Whether a log line names the frame's direction, and which.
enum class FrameDirection { Unmarked, Received, Sent };

// One frame as a log line, with its line end: "(1700000000.123456) can0 123#1122\n", and with a
// direction " R" or " T" before it.
std::string candumpLine(const CanFrame& frame, std::string_view interfaceName);
void appendCandumpLine(const CanFrame& frame, std::string_view interfaceName, std::string& out,
                       FrameDirection direction = FrameDirection::Unmarked);

// Reads a log line by line from a stream; a line longer than kLongestLine is malformed and skipped up to
// its end, so that memory stays bounded whatever the input.
class CanLogReader {
  public:
    static constexpr std::size_t kLongestLine = 4096;

    explicit CanLogReader(std::istream& in);
    CanLogReader(const CanLogReader&) = delete;
    CanLogReader& operator=(const CanLogReader&) = delete;

    // The next line; false at the end of the log (or when the stream fails).
    bool next(LogLine& line);
    // Goes back to the first line when the stream can seek (a file); false otherwise (standard input).
    bool rewind();
    // The text of the line `next` returned last (valid until the next call).
    std::string_view lineText() const { return current_; }

  private:
    bool fill();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::string long_; // a line that runs across the end of the buffer
    std::string_view current_;
    std::uint64_t lineNumber_ = 0;
    bool eof_ = false;
};

} // namespace zz
