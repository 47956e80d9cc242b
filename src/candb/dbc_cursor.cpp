/*
 * Implements DbcCursor's token reads over the text between p_ and end_. Each read skips blanks,
 * moves p_ only past what it accepts, and on refusal resets to the token's start before calling
 * fail, so the recorded column points at that token. fail keeps the first failure only. Lines are
 * counted where an LF is passed, in skipBlanks and quoted; skipStatement and skipLine stop before
 * the LF and leave it to be counted there.
 */
#include "candb/dbc_cursor.h"

#include "common/int_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zz {

std::string DbcError::text() const {
    if (line == 0) return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

DbcCursor::DbcCursor(std::string_view text)
    : p_(text.data()), end_(text.data() + text.size()), lineStart_(text.data()) {}

bool DbcCursor::failExpecting(char c) {
    return fail(std::string("expected '") + c + "'");
}

// Never fails: when no word character comes next, it returns an empty view and the cursor stays
// after the blanks.
std::string_view DbcCursor::word() {
    skipBlanks();
    const char* start = p_;
    const char* p = start;
    while (p != end_ && isWordChar(*p))
        ++p;
    p_ = p;
    return {start, static_cast<std::size_t>(p - start)};
}

std::string_view DbcCursor::name() {
    const std::string_view w = word();
    if (w.empty()) fail("expected a name");
    return w;
}

// Does not skip blanks, and moves p_ only when it returns a number. For example, "-12" is whole,
// "1.5e3" is not, "1e" and "12abc" give nothing, and a lone "+" or "." gives nothing because no
// digit was seen.
DbcCursor::NumberText DbcCursor::numberText(bool fractional) {
    const char* const start = p_;
    const char* p = start;
    auto digits = [&] {
        const char* from = p;
        while (p != end_ && *p >= '0' && *p <= '9')
            ++p;
        return p != from;
    };
    if (p != end_ && (*p == '+' || *p == '-')) ++p;
    bool any = digits();
    bool whole = true;
    if (fractional && p != end_ && *p == '.') {
        ++p;
        whole = false;
        any = digits() || any;
    }
    if (!any) return {};
    if (fractional && p != end_ && (*p == 'e' || *p == 'E')) {
        const char* exponent = p++;
        if (p != end_ && (*p == '+' || *p == '-')) ++p;
        if (digits())
            whole = false;
        else
            p = exponent; // not an exponent: the word check below refuses the 'e'
    }
    // A number runs into no name: "12abc" is neither.
    if (p != end_ && (isWordChar(*p) || *p == '.')) return {};
    p_ = p;
    return {{start, static_cast<std::size_t>(p - start)}, whole};
}

bool DbcCursor::integer(std::int64_t min, std::int64_t max, std::int64_t& value, std::string_view what) {
    skipBlanks();
    const Mark at = mark();
    const std::string_view digits = numberText(false).text;
    // readInteger applies the range; with min 0 the text "-1" is refused.
    if (digits.empty() || !readInteger(digits, min, max, value)) {
        reset(at);
        return fail(std::string("expected ") + std::string(what));
    }
    return true;
}

bool DbcCursor::number(double& value) {
    skipBlanks();
    const Mark at = mark();
    const NumberText number = numberText(true);
    std::string_view digits = number.text;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1); // from_chars takes no plus
    // Most numbers are a few plain digits: exact as they are, without the general conversion.
    const bool negative = !digits.empty() && digits[0] == '-';
    // Up to 15 digits fit a double exactly, because they stay below 2^53, so "-123" is summed
    // digit by digit to -123.
    if (number.whole && !digits.empty() && digits.size() - negative <= 15) {
        std::int64_t whole = 0;
        for (const char d : digits.substr(negative))
            whole = whole * 10 + (d - '0');
        value = static_cast<double>(negative ? -whole : whole);
        return true;
    }
    if (!digits.empty()) {
        // The whole text must be consumed, and an out-of-range result such as "1e999" is refused
        // with the other failures.
        const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (status == std::errc() && end == digits.data() + digits.size() && std::isfinite(value))
            return true;
    }
    reset(at);
    return fail("expected a number");
}

bool DbcCursor::quoted(std::string& text) {
    skipBlanks();
    if (p_ == end_ || *p_ != '"') return fail("expected a quoted text");
    const Mark open = mark();
    ++p_;
    text.clear();
    // Most texts hold no escape and no line end: they are taken in one piece.
    if (const void* q = std::memchr(p_, '"', static_cast<std::size_t>(end_ - p_))) {
        const char* quote = static_cast<const char*>(q);
        const auto n = static_cast<std::size_t>(quote - p_);
        if (!std::memchr(p_, '\\', n) && !std::memchr(p_, '\n', n)) {
            text.assign(p_, n);
            p_ = quote + 1;
            return true;
        }
    }
    const char* run = p_;
    while (p_ != end_) {
        const char c = *p_;
        if (c == '"') {
            text.append(run, p_);
            ++p_;
            return true;
        }
        // A backslash before anything other than a quote or a backslash stays in the text as
        // written.
        if (c == '\\' && p_ + 1 != end_ && (p_[1] == '"' || p_[1] == '\\')) {
            text.append(run, p_);
            text += p_[1];
            p_ += 2;
            run = p_;
        } else if (c == '\n') {
            // Only a CR directly before the LF is dropped; a lone CR is kept.
            text.append(run, p_ > run && p_[-1] == '\r' ? p_ - 1 : p_);
            text += '\n';
            lineStart_ = ++p_;
            ++line_;
            run = p_;
        } else {
            ++p_;
        }
    }
    // An unclosed text resets to its opening quote, undoing the lines counted inside it, so the
    // error points at the quote.
    reset(open);
    return fail("expected '\"' closing this text");
}

// Quoted texts are passed whole, so a ';' inside one does not end the statement; the only failure
// is an unclosed quote.
bool DbcCursor::skipStatement() {
    std::string ignored;
    while (p_ != end_) {
        const char c = *p_;
        if (c == ';') {
            ++p_;
            return true;
        }
        if (c == '\n') return true;
        if (c == '"') {
            if (!quoted(ignored)) return false;
        } else {
            ++p_;
        }
    }
    return true;
}

const char* DbcCursor::lineEnd(const char* p) const {
    // Returns the LF itself, not the character after it.
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end_ - p));
    return lf ? static_cast<const char*>(lf) : end_;
}

void DbcCursor::skipLine() {
    p_ = lineEnd(p_);
}

bool DbcCursor::fail(std::string_view expected) {
    if (failed_) return false;
    failed_ = true;
    error_.line = line_;
    // Characters, not bytes: a continuation byte of UTF-8 adds nothing.
    int column = 1;
    // For example, a line starting with "é" (two bytes) followed by "x" puts "x" at column 2.
    for (const char* c = lineStart_; c != p_; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++column;
    error_.column = column;
    error_.message = expected;
    return false;
}

} // namespace zz
