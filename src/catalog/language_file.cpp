// Applying a language file over the catalog.
#include "catalog/catalog.h"
#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/text_decoding.h"

namespace zz {
namespace {

// Marker that may open the entry text and, at its next occurrence, ends it.
constexpr std::string_view kPilcrow = "\xC2\xB6";
constexpr std::string_view kNote = "/#/";

// Skips silently any line that does not start with STR, has no "=", names a number that does not
// parse or lies outside 0 to catalog.size() - 1, or carries empty text, so stray lines in a
// language file leave the catalog as it was.
void applyLine(Catalog& catalog, std::string_view rawLine) {
    const std::string_view line = trimView(rawLine);
    if (!startsWith(line, "STR")) return;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    // The number is everything between "STR" and the first "=", so "STR12=x" and "STR12 = x" both
    // name entry 12.
    const auto number = parseInt32(trimView(line.substr(3, eq - 3)));
    if (!number || *number < 0 || *number >= catalog.size()) return;
    std::string_view text = trimView(line.substr(eq + 1));
    if (text.empty()) return;
    // The note is cut first, then the pilcrows. Example: STR5 = kPilcrow Hello kPilcrow tail /#/
    // note gives kPilcrow Hello kPilcrow tail, then Hello kPilcrow tail, then Hello.
    if (const auto note = text.find(kNote); note != std::string_view::npos)
        text = trimView(text.substr(0, note));
    if (startsWith(text, kPilcrow)) text.remove_prefix(kPilcrow.size());
    if (const auto p = text.find(kPilcrow); p != std::string_view::npos) text = text.substr(0, p);
    catalog.set(CatalogEntry(*number), text);
}

} // namespace

void applyLanguageText(Catalog& catalog, std::string_view fileBytes) {
    // Must outlive the loop, because decodeTextFile may return a view into it and every line is a
    // view of that text.
    std::string converted;
    forEachLine(decodeTextFile(fileBytes, converted),
                [&](std::string_view line) { applyLine(catalog, line); });
}

void applyLanguageFile(Catalog& catalog, const std::filesystem::path& file) {
    std::string bytes;
    // A file that cannot be read leaves the catalog unchanged.
    if (readWholeFile(file, bytes)) applyLanguageText(catalog, bytes);
}

} // namespace zz
