/*
 * Turns project text into IEC identifiers and hands out names that are unique within a scope.
 * iecIdentifier walks the text byte by byte, decodes UTF-8 only at non-ASCII bytes, maps marked
 * Latin letters to plain ones and turns everything else into single underscores. The reserved test
 * combines a case-blind set, built once from kReserved, with a form test for TYPE_TO_TYPE
 * conversion names. IecScope cleans a wanted name, checks it against the reserved names and
 * against its own and every enclosing scope, and only then records it in its own case-blind set.
 */
#include "plc/iec_names.h"

#include "common/text.h"
#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace zz {
namespace {

// Keywords, the standard's functions, function blocks and types, the names its compilers to C keep
// for themselves, and C's keywords and the macros of its standard headers a program is likely to see.
constexpr const char* kReserved[] = {
    // Keywords.
    "ACTION",
    "END_ACTION",
    "ARRAY",
    "OF",
    "AT",
    "CASE",
    "ELSE",
    "END_CASE",
    "CONFIGURATION",
    "END_CONFIGURATION",
    "CONSTANT",
    "EN",
    "ENO",
    "EXIT",
    "FALSE",
    "F_EDGE",
    "FOR",
    "TO",
    "BY",
    "DO",
    "END_FOR",
    "FUNCTION",
    "END_FUNCTION",
    "FUNCTION_BLOCK",
    "END_FUNCTION_BLOCK",
    "IF",
    "THEN",
    "ELSIF",
    "END_IF",
    "INITIAL_STEP",
    "END_STEP",
    "NOT",
    "MOD",
    "AND",
    "OR",
    "XOR",
    "PROGRAM",
    "WITH",
    "END_PROGRAM",
    "R_EDGE",
    "READ_ONLY",
    "READ_WRITE",
    "REPEAT",
    "UNTIL",
    "END_REPEAT",
    "RESOURCE",
    "ON",
    "END_RESOURCE",
    "RETAIN",
    "NON_RETAIN",
    "RETURN",
    "STEP",
    "STRUCT",
    "END_STRUCT",
    "TASK",
    "INTERVAL",
    "SINGLE",
    "PRIORITY",
    "TRANSITION",
    "FROM",
    "END_TRANSITION",
    "TRUE",
    "TYPE",
    "END_TYPE",
    "VAR",
    "END_VAR",
    "VAR_INPUT",
    "VAR_OUTPUT",
    "VAR_IN_OUT",
    "VAR_TEMP",
    "VAR_EXTERNAL",
    "VAR_ACCESS",
    "VAR_CONFIG",
    "VAR_GLOBAL",
    "WHILE",
    "END_WHILE",
    "REF",
    "REF_TO",
    "NULL",
    "THIS",
    "SUPER",
    "METHOD",
    "END_METHOD",
    "INTERFACE",
    "END_INTERFACE",
    "CLASS",
    "END_CLASS",
    "EXTENDS",
    "IMPLEMENTS",
    "PUBLIC",
    "PRIVATE",
    "PROTECTED",
    "INTERNAL",
    "ABSTRACT",
    "FINAL",
    "OVERRIDE",
    "NAMESPACE",
    "END_NAMESPACE",
    "USING",
    "CONTINUE",
    "D",
    "DT",
    "T",
    "TOD",
    "LD",
    "LT",
    "LDT",
    "LTOD",
    // Elementary and generic types.
    "BOOL",
    "SINT",
    "INT",
    "DINT",
    "LINT",
    "USINT",
    "UINT",
    "UDINT",
    "ULINT",
    "REAL",
    "LREAL",
    "TIME",
    "LTIME",
    "DATE",
    "LDATE",
    "TIME_OF_DAY",
    "LTIME_OF_DAY",
    "DATE_AND_TIME",
    "LDATE_AND_TIME",
    "STRING",
    "WSTRING",
    "CHAR",
    "WCHAR",
    "BYTE",
    "WORD",
    "DWORD",
    "LWORD",
    "ANY",
    "ANY_DERIVED",
    "ANY_ELEMENTARY",
    "ANY_MAGNITUDE",
    "ANY_NUM",
    "ANY_REAL",
    "ANY_INT",
    "ANY_SIGNED",
    "ANY_UNSIGNED",
    "ANY_BIT",
    "ANY_STRING",
    "ANY_DATE",
    "ANY_DURATION",
    "ANY_CHAR",
    "ANY_CHARS",
    // Standard functions (the type conversions, TYPE_TO_TYPE, are matched by their form).
    "TRUNC",
    "ABS",
    "SQRT",
    "LN",
    "LOG",
    "EXP",
    "SIN",
    "COS",
    "TAN",
    "ASIN",
    "ACOS",
    "ATAN",
    "ATAN2",
    "ADD",
    "MUL",
    "SUB",
    "DIV",
    "EXPT",
    "MOVE",
    "SHL",
    "SHR",
    "ROL",
    "ROR",
    "SEL",
    "MAX",
    "MIN",
    "LIMIT",
    "MUX",
    "GT",
    "GE",
    "EQ",
    "LE",
    "NE",
    "LEN",
    "LEFT",
    "RIGHT",
    "MID",
    "CONCAT",
    "INSERT",
    "DELETE",
    "REPLACE",
    "FIND",
    "ADD_TIME",
    "SUB_TIME",
    "MUL_TIME",
    "DIV_TIME",
    "CONCAT_DATE_TOD",
    "SPLIT_DATE",
    "BCD_TO_INT",
    "INT_TO_BCD",
    "TO_BCD",
    "TO_INT",
    "ROUND",
    // Standard function blocks.
    "SR",
    "RS",
    "SEMA",
    "R_TRIG",
    "F_TRIG",
    "CTU",
    "CTD",
    "CTUD",
    "CTU_INT",
    "CTU_DINT",
    "CTU_LINT",
    "CTU_UDINT",
    "CTU_ULINT",
    "CTD_INT",
    "CTD_DINT",
    "CTD_LINT",
    "CTD_UDINT",
    "CTD_ULINT",
    "CTUD_INT",
    "CTUD_DINT",
    "CTUD_LINT",
    "CTUD_UDINT",
    "CTUD_ULINT",
    "TP",
    "TON",
    "TOF",
    "RTC",
    "INTEGRAL",
    "DERIVATIVE",
    "PID",
    "RAMP",
    "HYSTERESIS",
    "Q",
    "ET",
    "PT",
    "IN",
    "CV",
    "PV",
    "CU",
    "CD",
    "QU",
    "QD",
    "LOAD",
    "RESET",
    "S1",
    "R1",
    "CLK",
    "BUSY",
    // C's keywords and common macros, which a compile through C would meet.
    "AUTO",
    "BREAK",
    "CHAR",
    "CONST",
    "DEFAULT",
    "DOUBLE",
    "ENUM",
    "EXTERN",
    "FLOAT",
    "GOTO",
    "INLINE",
    "LONG",
    "REGISTER",
    "RESTRICT",
    "SHORT",
    "SIGNED",
    "SIZEOF",
    "STATIC",
    "SWITCH",
    "TYPEDEF",
    "UNION",
    "UNSIGNED",
    "VOID",
    "VOLATILE",
    "NAN",
    "INF",
    "INFINITY",
    "EOF",
    "ERRNO",
    "ASSERT",
    "STDIN",
    "STDOUT",
    "STDERR",
    "MAIN",
    "EXIT_SUCCESS",
    "EXIT_FAILURE",
    "NDEBUG",
    "UNIX",
    "LINUX",
    "I386",
    "ALIGNOF",
    "ALIGNAS",
    "BOOL_T",
    "COMPLEX",
    "IMAGINARY",
    "STATIC_ASSERT",
    "OFFSETOF",
    "SIZE_T",
};

// Matches exact upper-case text only, so callers must upper-case first; this list, not kReserved,
// decides which halves form a conversion name, which is why BCD_TO_INT qualifies even though BCD
// alone is not reserved.
bool isElementaryTypeName(std::string_view upper) {
    for (const char* name :
         {"BOOL", "SINT",  "INT",   "DINT", "LINT",          "USINT",      "UINT",   "UDINT",   "ULINT",
          "REAL", "LREAL", "TIME",  "DATE", "TOD",           "DT",         "STRING", "WSTRING", "BYTE",
          "WORD", "DWORD", "LWORD", "BCD",  "DATE_AND_TIME", "TIME_OF_DAY"})
        if (upper == name) return true;
    return false;
}

// A conversion function: TYPE_TO_TYPE (REAL_TO_INT, BYTE_TO_LWORD, ...).
bool isConversionName(std::string_view upper) {
    if (upper.find("_TO_") == std::string_view::npos) return false;
    // Each occurrence of _TO_ is tried as the split point, and both halves must be whole names
    // from the list: REAL_TO_INT splits at 4 into REAL and INT and matches, while MY_TO_INT fails
    // because MY is not listed.
    for (std::size_t at = upper.find("_TO_"); at != std::string_view::npos; at = upper.find("_TO_", at + 1))
        if (isElementaryTypeName(upper.substr(0, at)) && isElementaryTypeName(upper.substr(at + 4)))
            return true;
    return false;
}

// What a letter with a mark becomes among the plain letters.
std::string_view plainLetters(char32_t c) {
    // German umlauts and ß expand to two letters and other marked letters drop to one; any
    // character not listed yields an empty view, which the caller turns into an underscore.
    switch (c) {
    case U'ä':
        return "ae";
    case U'ö':
        return "oe";
    case U'ü':
        return "ue";
    case U'Ä':
        return "Ae";
    case U'Ö':
        return "Oe";
    case U'Ü':
        return "Ue";
    case U'ß':
        return "ss";
    case U'æ':
        return "ae";
    case U'Æ':
        return "Ae";
    case U'ø':
        return "o";
    case U'Ø':
        return "O";
    case U'å':
        return "a";
    case U'Å':
        return "A";
    case U'ç':
        return "c";
    case U'Ç':
        return "C";
    case U'ñ':
        return "n";
    case U'Ñ':
        return "N";
    default:
        break;
    }
    // Rows pair by index with kPlain: é sits in the second row, so it becomes "e", and Ū in the
    // tenth becomes "U".
    static constexpr std::u32string_view kMarked[] = {U"àáâãā", U"èéêëē", U"ìíîïī", U"òóôõō", U"ùúûū",
                                                      U"ÀÁÂÃĀ", U"ÈÉÊËĒ", U"ÌÍÎÏĪ", U"ÒÓÔÕŌ", U"ÙÚÛŪ"};
    static constexpr std::string_view kPlain[] = {"a", "e", "i", "o", "u", "A", "E", "I", "O", "U"};
    for (std::size_t i = 0; i < std::size(kMarked); ++i)
        if (kMarked[i].find(c) != std::u32string_view::npos) return kPlain[i];
    return {};
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

} // namespace

std::string iecIdentifier(std::string_view text, std::string_view fallback) {
    std::string out;
    // Appends only after a character that is not already an underscore, so separators at the start
    // vanish and runs collapse: "  a--b" becomes "a_b".
    auto underscore = [&] {
        if (!out.empty() && out.back() != '_') out += '_';
    };
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // ASCII, by far the most common, without decoding.
        const auto byte = static_cast<unsigned char>(text[pos]);
        // ASCII bytes advance pos here; for any other lead byte, pos moves through decodeUtf8At,
        // and a failed decode becomes the replacement character, which has no plain form and so
        // becomes an underscore.
        const char32_t c =
            byte < 0x80 ? text[pos++] : decodeUtf8At(text, pos).value_or(kReplacementCharacter);
        if (isAsciiLetterOrDigit(c)) {
            out += static_cast<char>(c);
        } else if (const std::string_view plain = c < 0x80 ? std::string_view() : plainLetters(c);
                   !plain.empty()) {
            out += plain;
        } else {
            underscore();
        }
    }
    // underscore() never writes two in a row, so at most one trailing underscore is left to
    // remove.
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    if (out.empty()) return std::string(fallback);
    // The fallback is prepended as given and is not cleaned: "3 axis" with fallback "Var" gives
    // "3_axis" and then "Var_3_axis".
    if (out.front() >= '0' && out.front() <= '9') return std::string(fallback) + "_" + out;
    return out;
}

namespace {

// Upper-cases a to z only; every other byte, including each byte of a multi-byte UTF-8 sequence,
// compares as itself.
char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isReservedAsWritten(std::string_view name) {
    // Built once on first use; the views point at string literals with static storage, so they
    // stay valid, and the case-blind hash and equality let "end_if" match "END_IF".
    static const std::unordered_set<std::string_view, CaseBlindHash, CaseBlindEqual> reserved(
        std::begin(kReserved), std::end(kReserved));
    if (reserved.contains(name)) return true;
    const std::string_view to = "_TO_";
    // The comparator upper-cases only the name's byte, since the pattern is already upper-case;
    // only a name holding _TO_ in some case pays for the upper-cased copy that isConversionName
    // needs.
    const bool hasTo = std::search(name.begin(), name.end(), to.begin(), to.end(),
                                   [](char x, char y) { return upperLetter(x) == y; }) != name.end();
    return hasTo && isConversionName(upperAZ(name));
}

} // namespace

std::size_t CaseBlindHash::operator()(std::string_view name) const {
    // FNV-1a over the upper-cased bytes, so any two names that CaseBlindEqual treats as equal also
    // hash alike, as the unordered sets require.
    std::size_t h = 14695981039346656037u; // FNV-1a
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(upperLetter(c))) * 1099511628211u;
    return h;
}

bool CaseBlindEqual::operator()(std::string_view a, std::string_view b) const {
    // The four-iterator form of std::equal also requires equal lengths, so "IF" does not match
    // "IFX".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperLetter(x) == upperLetter(y); });
}

bool isReservedIecName(std::string_view name) {
    return isReservedAsWritten(name);
}

bool IecScope::taken(std::string_view name) const {
    // Walks out through the chain of enclosing scopes, which are only read; the outer pointer is
    // stored, so an enclosing scope must outlive the scopes nested in it.
    return names_.contains(name) || (outer_ && outer_->taken(name));
}

std::string IecScope::take(std::string_view wanted, std::string_view fallback) {
    const std::string base = iecIdentifier(wanted, fallback);
    std::string name = base;
    // The cleaned base is tested first, and suffixes start at 2: if "Speed" is taken, the loop
    // tries "Speed_2", then "Speed_3"; a reserved base such as "TON" becomes "TON_2", and the
    // result is still a valid identifier because a digit is appended to a valid one.
    for (int n = 2; isReservedAsWritten(name) || taken(name); ++n)
        name = base + "_" + std::to_string(n);
    names_.insert(name);
    return name;
}

std::optional<std::string> IecScope::takeIfFree(std::string_view wanted, std::string_view fallback) {
    std::string name = iecIdentifier(wanted, fallback);
    // Unlike take, no suffix is tried: a clash returns nullopt and leaves the scope unchanged.
    if (isReservedAsWritten(name) || taken(name)) return std::nullopt;
    names_.insert(name);
    return name;
}

} // namespace zz
