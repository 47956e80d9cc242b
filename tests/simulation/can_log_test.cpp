// Reading and writing the candump -l log: every kind of line, line numbers, long lines, and a log of
// several hundred megabytes read through a stream in bounded memory.
#include "simulation/can_log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>

namespace zz {
namespace {

// One expected reading of a candump line. The identifier, extended mark and length are checked
// only for the Frame and Remote kinds, so other kinds leave them at zero and false.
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
        {"(1.000001) can0 123#r", LogLineKind::Remote, 0x123, false, 0},
        {"(1.000001) can0 123#r8_C", LogLineKind::Remote, 0x123, false, 8},
        {"(1.000001) can0 123#11.22.A0.41", LogLineKind::Frame, 0x123, false, 4},
        {"(1.000001) can0 123#.11.22.", LogLineKind::Frame, 0x123, false, 2},
        {"(1.000001) can0 123#11.22.33.44.55.66.77.88_F", LogLineKind::Frame, 0x123, false, 8},
        {"(1.000001) can0 123#1122 R", LogLineKind::Frame, 0x123, false, 2},
        {"(1.000001) can0 123#R2 T", LogLineKind::Remote, 0x123, false, 2},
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
        {"(1.000001) can0 123#R4_9", LogLineKind::Malformed}, // a raw length code only after 8
        {"(1.000001) can0 123#Rx", LogLineKind::Malformed},
        {"(1.000001) can0 123#11..22", LogLineKind::Malformed}, // two dots
        {"(1.000001) can0 123#1.122", LogLineKind::Malformed},  // a dot within a byte
        {"(1.000001) can0 123#11.22.33.44.55.66.77.88.99", LogLineKind::Malformed},
        {"(1.000001) can0 123#11 X", LogLineKind::Malformed},
        {"(1.000001) can0 123#GG", LogLineKind::Malformed},
        {"1.000001 can0 123#11", LogLineKind::Malformed},
        {"(1.) can0 123#11", LogLineKind::Malformed},
        {"(1.000001) 123#11", LogLineKind::Malformed}, // no interface
        {"(1.000001) can0 123#11 extra", LogLineKind::Malformed},
        {"(1.000001)can0 123#11", LogLineKind::Malformed},
    };
    // Each case is parsed into a fresh LogLine, so nothing from an earlier case can carry over
    // into the one being checked.
    for (const LineCase& c : cases) {
        LogLine line;
        parseCandumpLine(c.text, line);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        // Only frames and remote requests carry a frame whose identifier and length mean anything,
        // so every other kind stops after its kind is compared.
        if (c.kind != LogLineKind::Frame && c.kind != LogLineKind::Remote) continue;
        EXPECT_EQ(line.frame.identifier, c.id) << c.text;
        EXPECT_EQ(line.frame.extended, c.extended) << c.text;
        EXPECT_EQ(line.frame.length, c.length) << c.text;
    }
}

// The data of a dotted frame, byte by byte.
TEST(CandumpLine, DottedBytesAreTheBytes) {
    LogLine line;
    parseCandumpLine("(1.0) can0 181#00.00.A0.41", line);
    ASSERT_EQ(line.kind, LogLineKind::Frame);
    // The expected array lists four bytes and value-initialises the other four to zero, so the
    // bytes past the length must come out as zero too.
    EXPECT_EQ(line.frame.data, (std::array<std::uint8_t, 8>{0x00, 0x00, 0xA0, 0x41}));
}

// can-utils' own reading of the forms taken here (log2long prints each frame as it reads it): the same
// identifier, length, data and remote mark. Skipped without can-utils.
TEST(CandumpLine, ReadsAsCanUtilsReads) {
    // `command -v` exits non-zero when log2long is not on the PATH, and the test is then skipped
    // rather than failed.
    if (std::system("command -v log2long >/dev/null 2>&1") != 0) GTEST_SKIP() << "no log2long (can-utils)";
    const std::vector<std::string> lines = {
        "(1.000000) can0 181#00.00.A0.41",
        "(1.000001) can0 181#R4",
        "(1.000002) can0 181#r",
        "(1.000003) can0 181#.11.22.",
        "(1.000004) can0 181#1122334455667788_9",
        "(1.000005) can0 7FF#R8_A",
        "(1.000006) can0 1FFFFFFF#aa.bb",
        "(1.000007) can0 123#",
        "(1.000008) can0 00000123#0102030405060708",
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "can_log_test_utils.log";
    {
        // The inner scope closes the stream, so the whole file is flushed before log2long reads
        // it.
        std::ofstream out(file);
        for (const std::string& l : lines)
            out << l << "\n";
    }
    // The path is passed to the shell inside single quotes, so a temp folder whose path contains
    // spaces still reaches log2long as one argument.
    FILE* pipe = popen(("log2long < '" + file.string() + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // fgets reads at most 511 characters per call, but appending each chunk to output rejoins any
    // longer printed line.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    std::filesystem::remove(file);

    // "(1.000000)  can0       181   [4]  00 00 A0 41   '...A'" or "... [4]  remote request".
    std::istringstream printed(output);
    std::string text;
    std::size_t i = 0;
    // Printed lines are matched to input lines by order alone, so ASSERT_LT stops at any line
    // beyond the inputs before lines[i] is indexed.
    for (; std::getline(printed, text); ++i) {
        ASSERT_LT(i, lines.size()) << text;
        LogLine line;
        parseCandumpLine(lines[i], line);
        std::istringstream words(text);
        std::string time, interface, id, length;
        // The first four words are the time, interface, identifier and a bracketed length such as
        // "[4]".
        words >> time >> interface >> id >> length;
        const bool remote = text.find("remote request") != std::string::npos;
        ASSERT_EQ(line.kind, remote ? LogLineKind::Remote : LogLineKind::Frame) << lines[i];
        EXPECT_EQ(line.frame.identifier, std::stoul(id, nullptr, 16)) << lines[i];
        // log2long prints an extended identifier with eight hex digits and a standard one with
        // three. For example, 1FFFFFFF is eight digits and so extended, while 7FF is not.
        EXPECT_EQ(line.frame.extended, id.size() == 8) << lines[i];
        EXPECT_EQ("[" + std::to_string(line.frame.length) + "]", length) << lines[i];
        // A remote request prints "remote request" where data bytes would be, so bytes are
        // compared only for data frames.
        for (std::size_t k = 0; !remote && k < line.frame.length; ++k) {
            std::string byte;
            words >> byte;
            EXPECT_EQ(line.frame.data[k], std::stoul(byte, nullptr, 16)) << lines[i] << " byte " << k;
        }
    }
    // Equal counts show that log2long printed exactly one line for each input, with none dropped.
    EXPECT_EQ(i, lines.size()) << output;
}

TEST(CandumpLine, TimesKeepMicroseconds) {
    LogLine line;
    parseCandumpLine("(1700000000.123456) can0 123#01", line);
    // The fraction becomes microseconds. Six digits are taken as they stand.
    EXPECT_EQ(line.frame.timeUs, 1700000000123456);
    parseCandumpLine("(12.5) can0 123#01", line);
    // A short fraction is padded, so "12.5" gives 12 s and 500000 µs, which is 12500000.
    EXPECT_EQ(line.frame.timeUs, 12500000);
    parseCandumpLine("(12.123456789) can0 123#01", line);
    // Digits past the sixth are cut off, not rounded: 12.123456789 gives 12123456.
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
    // An extended identifier is written as eight uppercase hex digits and the data bytes are
    // joined without separators.
    EXPECT_EQ(text, "(1700000000.000042) can0 01ABCDEF#01ABFF\n");
    LogLine line;
    // The newline that candumpLine appends is cut off before parsing, which makes the round trip
    // compare only the line itself.
    parseCandumpLine(std::string_view(text).substr(0, text.size() - 1), line);
    ASSERT_EQ(line.kind, LogLineKind::Frame);
    EXPECT_EQ(line.frame, f);
    f.extended = false;
    f.identifier = 0x7F;
    f.length = 0;
    // A standard identifier takes three digits, so 0x7F is written as 07F, and a length of zero
    // writes nothing after '#'.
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
    // Rewinding starts the stream and the numbering over, so the next line is numbered 1 again.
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
    // A line three times the longest allowed, plus 17 characters, is reported once as a single
    // malformed line, number 5001. Reading continues with the line after it.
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
    // After next returns false, line still holds the last frame read, so the final 0x7FF line was
    // parsed.
    EXPECT_EQ(line.frame.identifier, 0x7FFu);
}

// A log generated as it is read, never held whole.
class GeneratedLog : public std::streambuf {
  public:
    // Lines are produced on demand, up to `lines` of them in total, and only one chunk is ever
    // held.
    explicit GeneratedLog(std::uint64_t lines) : left_(lines) {}

  protected:
    // Each refill replaces chunk_ with up to 1024 new lines. It returns the first character
    // without consuming it, as underflow must.
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        chunk_.clear();
        for (int i = 0; i < 1024 && left_ > 0; ++i, --left_) {
            CanFrame f;
            // Frame n is stamped at n×100 µs and gets identifier n % 0x7FF, which keeps every
            // identifier within 11 bits. Byte k is n shifted right by k and truncated to eight
            // bits.
            f.timeUs = static_cast<std::int64_t>(n_) * 100;
            f.identifier = static_cast<std::uint32_t>(n_ % 0x7FF);
            f.length = 8;
            for (std::size_t k = 0; k < 8; ++k)
                f.data[k] = static_cast<std::uint8_t>(n_ >> k);
            appendCandumpLine(f, "can0", chunk_);
            ++n_;
        }
        // The get area is set only after the loop, because appending may move chunk_'s storage.
        // chunk_ stays untouched until the stream has consumed all of it and calls underflow
        // again.
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    std::uint64_t left_;
    std::uint64_t n_ = 0;
    std::string chunk_;
};

// ru_maxrss is the peak resident size, in kilobytes on Linux. Because it is a peak, a later
// reading can only grow.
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
        // One byte is added per line for the line end, which lineText leaves out.
        bytes += reader.lineText().size() + 1;
    }
    EXPECT_EQ(frames, kLines);
    EXPECT_GT(bytes, 300'000'000u);
    // Roughly 360 MB passes through the reader while the peak may grow by under 16 MB. This shows
    // the log is never held whole.
    EXPECT_LT(maxResidentKb() - before, 16 * 1024) << "kB grown while reading";
}

} // namespace
} // namespace zz
