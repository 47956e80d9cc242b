#include "simulation/can_log.h"

#include "common/hex_text.h"
#include "common/log_time.h"
#include "common/text.h"

#include <cstring>
#include <istream>

namespace zz {
namespace {

constexpr std::uint32_t kErrorFlag = 0x20000000u;
constexpr std::uint32_t kExtendedLimit = 0x1FFFFFFFu;
constexpr std::uint32_t kStandardLimit = 0x7FFu;

// The value of each byte as a hexadecimal digit, -1 for none: a look-up rather than comparisons, which
// random data bytes would make the processor mispredict digit after digit.
const auto kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    for (std::size_t c = 0; c < values.size(); ++c)
        values[c] = static_cast<std::int8_t>(hexDigitValue(static_cast<char32_t>(c)));
    return values;
}();

int hexValue(char c) {
    return kHexValues[static_cast<unsigned char>(c)];
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A line read front to back in one pass: each part of the line is taken where the part before it ends.
struct Cursor {
    const char* at;
    const char* end;

    bool atEnd() const { return at == end; }
    bool take(char c) {
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }
    void skipBlanks() {
        while (at != end && isBlank(*at))
            ++at;
    }
    // A word up to the next blank or the end, and the blanks after it.
    std::string_view word() {
        const char* first = at;
        while (at != end && !isBlank(*at))
            ++at;
        const std::string_view w(first, static_cast<std::size_t>(at - first));
        skipBlanks();
        return w;
    }
};

// "(seconds.fraction)": a log's time always has its fraction.
bool readTime(Cursor& c, std::int64_t& timeUs) {
    if (!c.take('(')) return false;
    const auto* close =
        static_cast<const char*>(std::memchr(c.at, ')', static_cast<std::size_t>(c.end - c.at)));
    if (!close) return false;
    const std::string_view inside(c.at, static_cast<std::size_t>(close - c.at));
    if (inside.find('.') == std::string_view::npos || !readLogTime(inside, timeUs)) return false;
    c.at = close + 1;
    return true;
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
    std::array<std::uint8_t, 8> data{};
    for (;;) {
        if (!s.empty() && s.front() == '.') s.remove_prefix(1);
        if (s.empty() || (n == 8 && isRawLengthCode(s))) break;
        if (s.size() < 2 || n == 8) return LogLineKind::Malformed;
        const int hi = hexValue(s[0]);
        const int lo = hexValue(s[1]);
        if ((hi | lo) < 0) return LogLineKind::Malformed;
        data[n++] = static_cast<std::uint8_t>(hi << 4 | lo);
        s.remove_prefix(2);
    }
    frame.length = static_cast<std::uint8_t>(n);
    frame.data = data;
    return LogLineKind::Frame;
}

// "123#..." or "12345678#...": exactly three or eight hexadecimal digits before the first "#".
LogLineKind parseFrame(std::string_view s, CanFrame& frame) {
    std::size_t hash = 0;
    std::uint32_t id = 0;
    for (; hash < s.size() && hash <= 8; ++hash) {
        const int d = hexValue(s[hash]);
        if (d < 0) break;
        id = (id << 4) | static_cast<std::uint32_t>(d);
    }
    if ((hash != 3 && hash != 8) || hash == s.size() || s[hash] != '#') return LogLineKind::Malformed;
    frame.extended = hash == 8;
    if (frame.extended && (id & kErrorFlag)) return LogLineKind::Error;
    if (id > (frame.extended ? kExtendedLimit : kStandardLimit)) return LogLineKind::Malformed;
    frame.identifier = id;
    s.remove_prefix(hash + 1);
    if (!s.empty() && s.front() == '#') return LogLineKind::Fd;
    if (!s.empty() && (s.front() == 'R' || s.front() == 'r')) return parseRemote(s.substr(1), frame);
    return parseData(s, frame);
}

// The kind of one line, its frame and its direction mark read into `frame` and `sent` (a blank line
// leaves both as they were).
LogLineKind parseLine(std::string_view s, CanFrame& frame, bool& sent) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    Cursor c{s.data(), s.data() + s.size()};
    c.skipBlanks();
    if (c.atEnd()) return LogLineKind::Blank;
    sent = false;
    if (!readTime(c, frame.timeUs)) return LogLineKind::Malformed;
    if (c.atEnd() || !isBlank(*c.at)) return LogLineKind::Malformed;
    c.skipBlanks();
    if (c.word().empty()) return LogLineKind::Malformed; // the interface
    const std::string_view frameText = c.word();
    // A log written with the frames' directions marks each frame "R" (received) or "T" (sent).
    const std::string_view rest(c.at, static_cast<std::size_t>(c.end - c.at));
    sent = rest == "T";
    if (!rest.empty() && rest != "R" && rest != "T") return LogLineKind::Malformed;
    return parseFrame(frameText, frame);
}

} // namespace

// Read into copies: the line's own fields could be changed by any byte written, and the compiler would
// read them again after each.
void parseCandumpLine(std::string_view s, LogLine& line) {
    CanFrame frame = line.frame;
    bool sent = line.sent;
    line.kind = parseLine(s, frame, sent);
    line.frame = frame;
    line.sent = sent;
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
