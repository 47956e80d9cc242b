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

    // The loops below run over a local pointer: the text's characters could alias the cursor's members,
    // which would otherwise be stored and loaded again at every character.
    void skipBlanks() {
        const char* p = p_;
        while (p != end_) {
            const char c = *p;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++p;
            } else if (c == '\n') {
                lineStart_ = ++p;
                ++line_;
            } else if (startsComment(p)) {
                p = lineEnd(p);
            } else {
                break;
            }
        }
        p_ = p;
    }
    bool atEnd() {
        skipBlanks();
        return p_ == end_;
    }
    // Skips blanks within the line; true when the line (or the text) ends there.
    bool atLineEnd() {
        const char* p = p_;
        while (p != end_ && (*p == ' ' || *p == '\t'))
            ++p;
        if (startsComment(p)) p = lineEnd(p);
        p_ = p;
        return p_ == end_ || *p_ == '\n' || *p_ == '\r';
    }
    // Skips blanks; true when what comes next begins its line, or the text ends there.
    bool atLineStart() {
        skipBlanks();
        for (const char* q = lineStart_; q != p_; ++q)
            if (*q != ' ' && *q != '\t') return false;
        return true;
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
    bool startsComment(const char* p) const { return end_ - p >= 2 && p[0] == '/' && p[1] == '/'; }
    // The line end at or after `p`, or the end of the text.
    const char* lineEnd(const char* p) const;
    static bool isWordChar(char c) { return dbc_chars::kWord[static_cast<unsigned char>(c)]; }
    bool failExpecting(char c);
    // A number's characters from the cursor on (a sign, digits, and where `fractional` a point and an
    // exponent), and whether they are whole: a sign and digits only. Nothing when no number comes next.
    struct NumberText {
        std::string_view text;
        bool whole = false;
    };
    NumberText numberText(bool fractional);

    const char* p_;
    const char* end_;
    const char* lineStart_;
    int line_ = 1;
    bool failed_ = false;
    DbcError error_;
};

} // namespace zz
