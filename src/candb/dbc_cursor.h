#pragma once
// Reads the tokens of a DBC file's text in place, as the reader asks for them: names, numbers, quoted
// texts and single characters, keeping count of lines so that the first failure can say where it is.
// Blanks, line ends and "//" comments separate tokens; the few statements that end with their line ask
// for that explicitly (atLineEnd).
#include "candb/dbc_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

namespace dbc_chars {
// The characters of names: letters, digits and '_'.
inline constexpr std::array<bool, 256> kWord = [] {
    std::array<bool, 256> word{};
    for (int c = 0; c < 256; ++c)
        word[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return word;
}();
} // namespace dbc_chars

class DbcCursor {
  public:
    explicit DbcCursor(std::string_view text);

    // A place to come back to, for statements that look ahead.
    struct Mark {
        const char* at;
        const char* lineStart;
        int line;
    };
    Mark mark() const { return {p_, lineStart_, line_}; }
    void reset(const Mark& m) { p_ = m.at, lineStart_ = m.lineStart, line_ = m.line; }
    // The text read since `m`.
    std::string_view since(const Mark& m) const { return {m.at, static_cast<std::size_t>(p_ - m.at)}; }

    void skipBlanks() {
        while (p_ != end_) {
            const char c = *p_;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++p_;
            } else if (c == '\n') {
                lineStart_ = ++p_;
                ++line_;
            } else if (atComment()) {
                skipLine();
            } else {
                return;
            }
        }
    }
    bool atEnd() {
        skipBlanks();
        return p_ == end_;
    }
    // Skips blanks within the line; true when the line (or the text) ends there.
    bool atLineEnd() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t'))
            ++p_;
        if (atComment()) skipLine();
        return p_ == end_ || *p_ == '\n' || *p_ == '\r';
    }
    // The next character after blanks, '\0' at the end.
    char peek() {
        skipBlanks();
        return p_ == end_ ? '\0' : *p_;
    }
    // Takes `c` when it comes next.
    bool accept(char c) {
        if (peek() != c) return false;
        ++p_;
        return true;
    }
    bool expect(char c) { return accept(c) || failExpecting(c); }

    // A run of letters, digits and '_'; empty when none comes next.
    std::string_view word();
    std::string_view name(); // a word, or fails
    // A decimal integer within [min, max]; fails naming `what` otherwise.
    bool integer(std::int64_t min, std::int64_t max, std::int64_t& value, std::string_view what);
    bool number(double& value);
    // A text in double quotes, which may run over lines; \" stands for a quote and \\ for a backslash,
    // and a CR LF inside is kept as LF.
    bool quoted(std::string& text);

    // Passes over a statement the reader does not use: up to its ';', or to the end of its line when it
    // has none.
    bool skipStatement();
    void skipLine();

    // Records the first failure at the next token; always false, so that readers can return it.
    bool fail(std::string_view expected);
    bool failed() const { return failed_; }
    const DbcError& error() const { return error_; }

  private:
    // "//" starts a comment that runs to the end of its line.
    bool atComment() const { return end_ - p_ >= 2 && p_[0] == '/' && p_[1] == '/'; }
    static bool isWordChar(char c) { return dbc_chars::kWord[static_cast<unsigned char>(c)]; }
    bool failExpecting(char c);
    // Scans a number's characters (sign, digits, point, exponent) from p_ and returns them.
    std::string_view numberText(bool fractional);

    const char* p_;
    const char* end_;
    const char* lineStart_;
    int line_ = 1;
    bool failed_ = false;
    DbcError error_;
};

} // namespace zz
