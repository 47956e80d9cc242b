#include "simulation/can_log.h"

#include "common/hex_text.h"
#include "common/log_time.h"
#include "common/text.h"

#include <istream>

namespace zz {
namespace {

constexpr std::uint32_t kErrorFlag = 0x20000000u;
constexpr std::uint32_t kExtendedLimit = 0x1FFFFFFFu;
constexpr std::uint32_t kStandardLimit = 0x7FFu;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// "(seconds.fraction)": a log's time always has its fraction.
bool readTime(std::string_view& s, std::int64_t& timeUs) {
    if (s.empty() || s.front() != '(') return false;
    const std::size_t close = s.find(')');
    if (close == std::string_view::npos) return false;
    const std::string_view inside = s.substr(1, close - 1);
    if (inside.find('.') == std::string_view::npos || !readLogTime(inside, timeUs)) return false;
    s.remove_prefix(close + 1);
    return true;
}

// A word and the blanks after it.
std::string_view takeWord(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && !isBlank(s[n]))
        ++n;
    const std::string_view word = s.substr(0, n);
    while (n < s.size() && isBlank(s[n]))
        ++n;
    s.remove_prefix(n);
    return word;
}

void skipBlanks(std::string_view& s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
}

bool isRawLengthCode(std::string_view s) {
    return s.size() == 2 && s[0] == '_' && hexDigitValue(s[1]) >= 9;
}

// After "R" or "r": nothing, or the length 0 to 8; a length of 8 may be followed by "_" and the frame's
// raw length code above 8.
LogLineKind parseRemote(std::string_view s, CanFrame& frame) {
    frame.length = 0;
    frame.data = {};
    if (s.empty()) return LogLineKind::Remote;
    const int length = hexDigitValue(s.front());
    if (length < 0 || length > 8) return LogLineKind::Malformed;
    frame.length = static_cast<std::uint8_t>(length);
    s.remove_prefix(1);
    return s.empty() || (length == 8 && isRawLengthCode(s)) ? LogLineKind::Remote : LogLineKind::Malformed;
}

// Up to eight bytes of two hexadecimal digits, each of them (and the end) optionally after one ".";
// eight bytes may be followed by "_" and the frame's raw length code above 8, which the data lacks.
LogLineKind parseData(std::string_view s, CanFrame& frame) {
    std::size_t n = 0;
    for (;;) {
        if (!s.empty() && s.front() == '.') s.remove_prefix(1);
        if (s.empty() || (n == 8 && isRawLengthCode(s))) break;
        const int hi = s.size() >= 2 ? hexDigitValue(s[0]) : -1;
        const int lo = s.size() >= 2 ? hexDigitValue(s[1]) : -1;
        if (hi < 0 || lo < 0 || n == 8) return LogLineKind::Malformed;
        frame.data[n++] = static_cast<std::uint8_t>(hi << 4 | lo);
        s.remove_prefix(2);
    }
    frame.length = static_cast<std::uint8_t>(n);
    for (std::size_t i = n; i < 8; ++i)
        frame.data[i] = 0;
    return LogLineKind::Frame;
}

LogLineKind parseFrame(std::string_view s, CanFrame& frame) {
    const std::size_t hash = s.find('#');
    if (hash != 3 && hash != 8) return LogLineKind::Malformed;
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < hash; ++i) {
        const int d = hexDigitValue(s[i]);
        if (d < 0) return LogLineKind::Malformed;
        id = (id << 4) | static_cast<std::uint32_t>(d);
    }
    frame.extended = hash == 8;
    if (frame.extended && (id & kErrorFlag)) return LogLineKind::Error;
    if (id > (frame.extended ? kExtendedLimit : kStandardLimit)) return LogLineKind::Malformed;
    frame.identifier = id;
    s.remove_prefix(hash + 1);
    if (!s.empty() && s.front() == '#') return LogLineKind::Fd;
    if (!s.empty() && (s.front() == 'R' || s.front() == 'r')) return parseRemote(s.substr(1), frame);
    return parseData(s, frame);
}

} // namespace

void parseCandumpLine(std::string_view s, LogLine& line) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    skipBlanks(s);
    if (s.empty()) {
        line.kind = LogLineKind::Blank;
        return;
    }
    line.kind = LogLineKind::Malformed;
    line.sent = false;
    if (!readTime(s, line.frame.timeUs)) return;
    if (s.empty() || !isBlank(s.front())) return;
    skipBlanks(s);
    if (takeWord(s).empty()) return; // the interface
    const std::string_view frameText = takeWord(s);
    // A log written with the frames' directions marks each frame "R" (received) or "T" (sent).
    line.sent = s == "T";
    if (s == "R" || s == "T") s = {};
    if (!s.empty()) return;
    line.kind = parseFrame(frameText, line.frame);
}

void appendCandumpLine(const CanFrame& frame, std::string_view interfaceName, std::string& out,
                       FrameDirection direction) {
    out += '(';
    appendLogTime(out, frame.timeUs);
    out += ") ";
    out += interfaceName;
    out += ' ';
    // Exactly three digits for a standard frame: a fourth would make it an extended one to every reader.
    appendHexUpper(out, frame.extended ? frame.identifier : frame.identifier & 0xFFF, frame.extended ? 8 : 3);
    out += '#';
    for (std::size_t i = 0; i < frame.length && i < 8; ++i)
        appendHexUpper(out, frame.data[i], 2);
    if (direction == FrameDirection::Received) out += " R";
    if (direction == FrameDirection::Sent) out += " T";
    out += '\n';
}

std::string candumpLine(const CanFrame& frame, std::string_view interfaceName) {
    std::string out;
    appendCandumpLine(frame, interfaceName, out);
    return out;
}

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

CanLogReader::CanLogReader(std::istream& in) : in_(in), buffer_(kBufferSize) {}

bool CanLogReader::fill() {
    if (eof_) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    begin_ = 0;
    end_ = static_cast<std::size_t>(in_.gcount());
    if (end_ == 0) eof_ = true;
    return end_ > 0;
}

bool CanLogReader::next(LogLine& line) {
    long_.clear();
    bool tooLong = false;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            // The last line without a line end.
            if (long_.empty() && !tooLong) return false;
            break;
        }
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const void* nl = std::char_traits<char>::find(start, available, '\n');
        if (nl) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
            begin_ += n + 1;
            if (long_.empty() && !tooLong) {
                current_ = std::string_view(start, n);
                line.number = ++lineNumber_;
                parseCandumpLine(current_, line);
                return true;
            }
            if (!tooLong) long_.append(start, n);
            break;
        }
        // The line goes on past the buffer: keep it aside, up to the longest line a log has.
        if (!tooLong) {
            long_.append(start, available);
            if (long_.size() > kLongestLine) {
                tooLong = true;
                long_.clear();
            }
        }
        begin_ = end_;
    }
    line.number = ++lineNumber_;
    if (tooLong || long_.size() > kLongestLine) {
        current_ = {};
        line.kind = LogLineKind::Malformed;
        return true;
    }
    current_ = long_;
    parseCandumpLine(current_, line);
    return true;
}

bool CanLogReader::rewind() {
    in_.clear();
    in_.seekg(0);
    if (!in_) {
        in_.clear();
        return false;
    }
    begin_ = end_ = 0;
    eof_ = false;
    lineNumber_ = 0;
    long_.clear();
    current_ = {};
    return true;
}

} // namespace zz
