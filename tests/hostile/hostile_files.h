/*
 * Builds damaged and oversized variants of a sound project file as strings, each paired with
 * whether a reader must report it as damaged or read it normally. The `hostileCases` list is built
 * once on first call and shared by every caller; each case's `make` takes the sample text and
 * finds where to cut or insert with the regex helpers in `detail`, which throw `logic_error` when
 * the sample has no root, value or row. `readFile` and `writeFile` move bytes to and from disk and
 * throw `runtime_error` when they cannot.
 */
#pragma once
// Damaged and hostile versions of a project file, made from a sound sample in memory. The big ones are
// generated into a temporary folder by the test that needs them; none is committed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace zz::hostile {

// What a reader must make of the file.
enum class Expect {
    Damaged,  // not well-formed: reported as damaged, the compile refuses
    Readable, // well-formed: read normally (values may still fail their checks or overflow a table)
};

struct HostileCase {
    const char* name;
    Expect expect;
    // Returns the whole hostile file built from the sample text and writes nothing; the caller
    // decides where it goes.
    std::string (*make)(const std::string& sample);
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Throwing rather than returning an empty string keeps an unreadable file from looking like
    // the "empty file" case.
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

namespace detail {

inline std::string rootName(const std::string& s) {
    std::smatch m;
    // A name must start with a letter or underscore, so `<?xml` and `<!` are skipped: `<?xml
    // version="1.0"?><ParGen>` gives `ParGen`.
    if (!std::regex_search(s, m, std::regex("<([A-Za-z_][A-Za-z0-9_]*)"))) throw std::logic_error("no root");
    return m[1];
}

// Where the first user value lies: the last attribute value of the first row, or else the first leaf
// element's text. Returns [begin, end) of the value.
inline std::pair<std::size_t, std::size_t> firstValue(const std::string& s) {
    std::smatch m;
    // Matches a quoted value directly before `/>`, the last attribute of the first self-closing
    // element: in `<row a="1" b="x"/>` the span covers only `x`.
    if (std::regex_search(s, m, std::regex("=\"([^\"]*)\"\\s*/>"))) {
        const auto b = static_cast<std::size_t>(m.position(1));
        return {b, b + static_cast<std::size_t>(m.length(1))};
    }
    if (std::regex_search(s, m, std::regex("<[A-Za-z_0-9]+>([^<]*)</"))) {
        const auto b = static_cast<std::size_t>(m.position(1));
        return {b, b + static_cast<std::size_t>(m.length(1))};
    }
    throw std::logic_error("no value");
}

inline std::string withFirstValue(const std::string& s, const std::string& value) {
    const auto [b, e] = firstValue(s);
    // Only the value between the quotes or tags changes, so the markup around it stays well-formed
    // unless the new value itself breaks it.
    return s.substr(0, b) + value + s.substr(e);
}

// The first row element (or leaf element) as it stands in the sample.
inline std::pair<std::size_t, std::size_t> firstRow(const std::string& s) {
    std::smatch m;
    // The `\1` backreference requires the same closing name, so only an element holding plain text
    // and no children matches.
    if (std::regex_search(s, m, std::regex("<row [^>]*/>")) ||
        std::regex_search(s, m, std::regex("<([A-Za-z_0-9]+)>[^<]*</\\1>")))
        return {static_cast<std::size_t>(m.position(0)),
                static_cast<std::size_t>(m.position(0) + m.length(0))};
    throw std::logic_error("no row");
}

inline std::string beforeRootEnd(const std::string& s, const std::string& inner) {
    // `rfind` takes the last closing tag of the root, so `inner` lands inside the root just before
    // it ends.
    const auto at = s.rfind("</" + rootName(s) + ">");
    return s.substr(0, at) + inner + s.substr(at);
}

inline std::string garbage(std::size_t n, std::uint32_t seed) {
    // Opens with `<` so the reader meets markup at once; the fixed seed makes every run give the
    // same bytes.
    std::string out = "<\x01\xfe";
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the top byte of each linear congruential step.
        out.push_back(static_cast<char>(seed >> 24));
    }
    return out;
}

inline std::string utf16le(const std::string& ascii, bool bom) {
    // Putting a zero byte after each byte gives little-endian UTF-16 only for ASCII input; higher
    // bytes are not re-encoded.
    std::string out = bom ? "\xff\xfe" : "";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

} // namespace detail

// 50 × 1024 × 1024 = 52,428,800 bytes.
inline constexpr std::size_t kHugeValueBytes = 50u * 1024 * 1024;
inline constexpr int kManyRows = 100000;
inline constexpr int kDeepNesting = 100000;

inline const std::vector<HostileCase>& hostileCases() {
    using namespace detail;
    // The lambdas capture nothing, so each converts to the plain function pointer `make` holds.
    static const std::vector<HostileCase> cases = {
        {"empty file", Expect::Damaged, [](const std::string&) { return std::string(); }},
        {"declaration only", Expect::Damaged,
         [](const std::string&) { return std::string("<?xml version=\"1.0\"?>\n"); }},
        {"truncated", Expect::Damaged, [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"binary garbage", Expect::Damaged, [](const std::string&) { return garbage(4096, 7); }},
        {"unclosed root", Expect::Damaged,
         [](const std::string& s) { return s.substr(0, s.rfind("</" + rootName(s) + ">")); }},
        {"NUL byte inside a value", Expect::Readable,
         [](const std::string& s) { return withFirstValue(s, std::string("ab\0cd", 5)); }},
        {"UTF-16 with byte order mark", Expect::Readable,
         [](const std::string& s) { return utf16le(s, true); }},
        {"Latin-1 bytes in a value", Expect::Readable,
         [](const std::string& s) {
             // The literal is split because a hex escape takes every following hex digit, and `C`
             // is one.
             return withFirstValue(s, "K\xf6hler \xe9t\xe9 \xb0"
                                      "C");
         }},
        {"invalid UTF-8 in a value", Expect::Readable,
         [](const std::string& s) { return withFirstValue(s, "\xc3\x28\xe2\x82\xf0\x9f\x98"); }},
        {"declared encoding differs", Expect::Readable,
         [](const std::string& s) {
             // Only the declaration changes; the bytes stay single-byte, so declaration and
             // content disagree.
             return std::regex_replace(s, std::regex("<\\?xml[^>]*\\?>"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
         }},
        {"50 MB value", Expect::Readable,
         [](const std::string& s) { return withFirstValue(s, std::string(kHugeValueBytes, 'A')); }},
        {"100000 rows", Expect::Readable,
         [](const std::string& s) {
             const auto [b, e] = firstRow(s);
             std::string rows;
             const std::string row = s.substr(b, e - b) + "\n";
             // Reserving once avoids regrowing the buffer across 100000 appends.
             rows.reserve(row.size() * kManyRows);
             for (int i = 0; i < kManyRows; ++i)
                 rows += row;
             // The original row is replaced by the copies, so the file holds exactly `kManyRows`
             // of it.
             return s.substr(0, b) + rows + s.substr(e);
         }},
        {"deep nesting", Expect::Readable,
         [](const std::string& s) {
             std::string inner;
             // Opening and closing tags are balanced, so the result stays well-formed however deep
             // it goes.
             for (int i = 0; i < kDeepNesting; ++i)
                 inner += "<d>";
             for (int i = 0; i < kDeepNesting; ++i)
                 inner += "</d>";
             return beforeRootEnd(s, inner);
         }},
        {"entity declarations", Expect::Readable,
         [](const std::string& s) {
             // Each entity `l1`…`l9` expands to ten of the one before, so `&l9;` stands for 10^9
             // copies of `lol`, 3×10^9 characters, if a reader expands it.
             std::string dtd = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
             for (int i = 1; i < 10; ++i)
                 dtd += "<!ENTITY l" + std::to_string(i) + " \"" + [i] {
                     std::string r;
                     for (int k = 0; k < 10; ++k)
                         r += "&l" + std::to_string(i - 1) + ";";
                     return r;
                 }() + "\">";
             // `ext` is an external entity naming a local file; the value references it next to
             // `&l9;`.
             dtd += "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>\n";
             const auto root = s.find("<" + rootName(s));
             // The DTD is placed right before the root, after any XML declaration.
             return s.substr(0, root) + dtd + withFirstValue(s.substr(root), "&l9;&ext;");
         }},
        {"root of another name", Expect::Readable,
         [](const std::string& s) {
             const std::string r = rootName(s);
             // The `([ >])` group requires a space or `>` after the name, so both opening and
             // closing tags are renamed but a longer name that starts with the root's name is not.
             return std::regex_replace(s, std::regex("<(/?)" + r + "([ >])"), "<$1Another_Root$2");
         }},
        {"numbers beyond 64 bits", Expect::Readable,
         [](const std::string& s) {
             // Replaces decimal attribute values; the next two lines do the same for hex attribute
             // values and element text.
             std::string t =
                 std::regex_replace(s, std::regex("=\"-?[0-9]+\""), "=\"184467440737095516160000\"");
             t = std::regex_replace(t, std::regex("=\"0x[0-9A-Fa-f]+\""), "=\"0x1FFFFFFFFFFFFFFFFFFFF\"");
             return std::regex_replace(t, std::regex(">-?[0-9]+<"), ">-99999999999999999999999<");
         }},
        {"control characters in a name", Expect::Readable,
         [](const std::string& s) {
             // Split so the hex digit `B` is not taken into the `\x01` escape.
             return withFirstValue(s, "A\x01"
                                      "B\x1b[31mC\x7f\tD\r\nE&#1;&#27;");
         }},
    };
    return cases;
}

} // namespace zz::hostile
