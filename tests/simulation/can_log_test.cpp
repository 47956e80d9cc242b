// Reading and writing the candump -l log: every kind of line, line numbers, long lines, and a log of
// several hundred megabytes read through a stream in bounded memory.
#include "simulation/can_log.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>

namespace zz {
namespace {

struct LineCase {
    std::string text;
    LogLineKind kind;
    std::uint32_t id = 0;
    bool extended = false;
    int length = 0;
};

TEST(CandumpLine, KindsOfLines) {
    const LineCase cases[] = {
        {"(1700000000.123456) can0 123#11223344", LogLineKind::Frame, 0x123, false, 4},
        {"(1700000000.123456) can0 123#", LogLineKind::Frame, 0x123, false, 0},
        {"(1.5) vcan1 18FF1020#0102030405060708", LogLineKind::Frame, 0x18FF1020, true, 8},
        {"(1.000001) can0 00000123#aa\r", LogLineKind::Frame, 0x123, true, 1},
        {"(1.000001) can0 123#1122334455667788_9", LogLineKind::Frame, 0x123, false, 8},
        {"(1.000001) can0 123#R", LogLineKind::Remote, 0x123, false, 0},
        {"(1.000001) can0 123#R3", LogLineKind::Remote, 0x123, false, 3},
        {"(1.000001) can0 123##1112233", LogLineKind::Fd},
        {"(1.000001) can0 20000080#0000000000000000", LogLineKind::Error},
        {"", LogLineKind::Blank},
        {"   \t", LogLineKind::Blank},
        // Not lines of the format.
        {"(1.000001) can0 800#11", LogLineKind::Malformed},      // beyond 11 bits
        {"(1.000001) can0 12#11", LogLineKind::Malformed},       // two digits
        {"(1.000001) can0 40000000#11", LogLineKind::Malformed}, // a flag that is not the error flag
        {"(1.000001) can0 123#112", LogLineKind::Malformed},     // half a byte
        {"(1.000001) can0 123#112233445566778899", LogLineKind::Malformed}, // nine bytes
        {"(1.000001) can0 123#R9", LogLineKind::Malformed},
        {"(1.000001) can0 123#GG", LogLineKind::Malformed},
        {"1.000001 can0 123#11", LogLineKind::Malformed},
        {"(1.) can0 123#11", LogLineKind::Malformed},
        {"(1.000001) 123#11", LogLineKind::Malformed}, // no interface
        {"(1.000001) can0 123#11 extra", LogLineKind::Malformed},
        {"(1.000001)can0 123#11", LogLineKind::Malformed},
    };
    for (const LineCase& c : cases) {
        LogLine line;
        parseCandumpLine(c.text, line);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        if (c.kind != LogLineKind::Frame && c.kind != LogLineKind::Remote) continue;
        EXPECT_EQ(line.frame.identifier, c.id) << c.text;
        EXPECT_EQ(line.frame.extended, c.extended) << c.text;
        EXPECT_EQ(line.frame.length, c.length) << c.text;
    }
}

TEST(CandumpLine, TimesKeepMicroseconds) {
    LogLine line;
    parseCandumpLine("(1700000000.123456) can0 123#01", line);
    EXPECT_EQ(line.frame.timeUs, 1700000000123456);
    parseCandumpLine("(12.5) can0 123#01", line);
    EXPECT_EQ(line.frame.timeUs, 12500000);
    parseCandumpLine("(12.123456789) can0 123#01", line);
    EXPECT_EQ(line.frame.timeUs, 12123456);
}

TEST(CandumpLine, WrittenLinesReadBack) {
    CanFrame f;
    f.timeUs = 1700000000000042;
    f.identifier = 0x1ABCDEF;
    f.extended = true;
    f.length = 3;
    f.data = {0x01, 0xAB, 0xFF};
    const std::string text = candumpLine(f, "can0");
    EXPECT_EQ(text, "(1700000000.000042) can0 01ABCDEF#01ABFF\n");
    LogLine line;
    parseCandumpLine(std::string_view(text).substr(0, text.size() - 1), line);
    ASSERT_EQ(line.kind, LogLineKind::Frame);
    EXPECT_EQ(line.frame, f);
    f.extended = false;
    f.identifier = 0x7F;
    f.length = 0;
    EXPECT_EQ(candumpLine(f, "vcan0"), "(1700000000.000042) vcan0 07F#\n");
}

TEST(CanLogReader, NumbersLinesAndGoesOnAfterBadOnes) {
    std::istringstream in("(1.0) can0 123#01\n"
                          "garbage\r\n"
                          "\n"
                          "(2.0) can0 124#02\n"
                          "(3.0) can0 125#03"); // no line end at the end
    CanLogReader reader(in);
    std::vector<std::pair<std::uint64_t, LogLineKind>> seen;
    LogLine line;
    while (reader.next(line))
        seen.emplace_back(line.number, line.kind);
    const std::vector<std::pair<std::uint64_t, LogLineKind>> expected = {{1, LogLineKind::Frame},
                                                                         {2, LogLineKind::Malformed},
                                                                         {3, LogLineKind::Blank},
                                                                         {4, LogLineKind::Frame},
                                                                         {5, LogLineKind::Frame}};
    EXPECT_EQ(seen, expected);
    ASSERT_TRUE(reader.rewind());
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.number, 1u);
    EXPECT_EQ(line.frame.identifier, 0x123u);
}

// Lines across the reader's buffer and a line far longer than any log line.
TEST(CanLogReader, LinesAcrossTheBufferAndOverlongLines) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "(1.000001) can0 123#0102030405060708\n";
    text += std::string(3 * CanLogReader::kLongestLine + 17, 'x') + "\n";
    text += "(2.0) can0 7FF#AA\n";
    std::istringstream in(text);
    CanLogReader reader(in);
    LogLine line;
    std::uint64_t frames = 0;
    std::vector<std::uint64_t> malformed;
    while (reader.next(line)) {
        if (line.kind == LogLineKind::Frame) ++frames;
        if (line.kind == LogLineKind::Malformed) malformed.push_back(line.number);
    }
    EXPECT_EQ(frames, 5001u);
    EXPECT_EQ(malformed, std::vector<std::uint64_t>{5001});
    EXPECT_EQ(line.frame.identifier, 0x7FFu);
}

// A log generated as it is read, never held whole.
class GeneratedLog : public std::streambuf {
  public:
    explicit GeneratedLog(std::uint64_t lines) : left_(lines) {}

  protected:
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        chunk_.clear();
        for (int i = 0; i < 1024 && left_ > 0; ++i, --left_) {
            CanFrame f;
            f.timeUs = static_cast<std::int64_t>(n_) * 100;
            f.identifier = static_cast<std::uint32_t>(n_ % 0x7FF);
            f.length = 8;
            for (std::size_t k = 0; k < 8; ++k)
                f.data[k] = static_cast<std::uint8_t>(n_ >> k);
            appendCandumpLine(f, "can0", chunk_);
            ++n_;
        }
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    std::uint64_t left_;
    std::uint64_t n_ = 0;
    std::string chunk_;
};

long maxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(CanLogReader, SeveralHundredMegabytesInBoundedMemory) {
    constexpr std::uint64_t kLines = 8'000'000; // 45 bytes a line: 360 MB
    GeneratedLog source(kLines);
    std::istream in(&source);
    CanLogReader reader(in);
    const long before = maxResidentKb();
    LogLine line;
    std::uint64_t frames = 0, bytes = 0;
    while (reader.next(line)) {
        frames += line.kind == LogLineKind::Frame;
        bytes += reader.lineText().size() + 1;
    }
    EXPECT_EQ(frames, kLines);
    EXPECT_GT(bytes, 300'000'000u);
    EXPECT_LT(maxResidentKb() - before, 16 * 1024) << "kB grown while reading";
}

} // namespace
} // namespace zz
