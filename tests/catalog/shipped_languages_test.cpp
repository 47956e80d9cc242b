// The language files shipped in languages/: every line is a heading, a blank line or an entry that
// applies, and every translated text keeps the blanks its English text has at either end.
#include "catalog/catalog.h"
#include "common/atomic_file.h"
#include "common/text.h"
#include "common/text_decoding.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace zz {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedFolder = fs::path(ZZ_FIXTURES_DIR) / ".." / ".." / "languages";
constexpr const char* kUntouched = "\x01untouched";

std::vector<fs::path> shippedFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kShippedFolder))
        if (entry.path().extension() == ".lng") files.push_back(entry.path());
    return files;
}

// The catalog with every entry marked, so that an applied line shows as the one entry it changed.
Catalog markedCatalog() {
    Catalog catalog;
    catalog.resetToEnglish();
    for (int n = 0; n < catalog.size(); ++n)
        catalog.set(CatalogEntry(n), kUntouched);
    return catalog;
}

// The entries one line changes when applied on its own.
std::vector<int> entriesChangedBy(const Catalog& marked, std::string_view line) {
    Catalog catalog = marked;
    applyLanguageText(catalog, line);
    std::vector<int> changed;
    for (int n = 0; n < catalog.size(); ++n)
        if (catalog.text(CatalogEntry(n)) != kUntouched) changed.push_back(n);
    return changed;
}

TEST(ShippedLanguages, EnglishItalianAndGermanAreShipped) {
    std::set<std::string> names;
    for (const auto& file : shippedFiles())
        names.insert(file.stem().string());
    EXPECT_EQ(names, (std::set<std::string>{"Deutsch", "English", "Italiano"}));
}

TEST(ShippedLanguages, EveryLineAppliesAndKeepsTheEnglishBlanks) {
    const Catalog marked = markedCatalog();
    Catalog english;
    english.resetToEnglish();
    for (const auto& file : shippedFiles()) {
        SCOPED_TRACE(file.filename().string());
        std::string bytes;
        ASSERT_TRUE(readWholeFile(file, bytes));
        std::string converted;
        const std::string_view text = decodeTextFile(bytes, converted);
        Catalog loaded;
        loaded.resetToEnglish();
        applyLanguageText(loaded, text);
        std::set<int> defined;
        std::vector<std::string_view> lines;
        forEachLine(text, [&](std::string_view line) { lines.push_back(line); });
        for (const auto line : lines) {
            const std::string_view trimmed = trimView(line);
            if (trimmed.empty() || startsWith(trimmed, "#")) continue;
            SCOPED_TRACE(std::string(trimmed));
            const auto changed = entriesChangedBy(marked, trimmed);
            ASSERT_EQ(changed.size(), 1u) << "the line is skipped";
            const int n = changed.front();
            EXPECT_TRUE(defined.insert(n).second) << "entry defined twice";
            const std::string& en = english.text(CatalogEntry(n));
            const std::string& translated = loaded.text(CatalogEntry(n));
            EXPECT_NE(trim(en), "") << "the configurator shows no text at this entry";
            // The blank joins the text to what follows or precedes it in a message. A translation may
            // need a blank the English has not (German puts a verb after the last part of a question).
            EXPECT_TRUE(en.front() != ' ' || startsWith(translated, " ")) << "leading blank lost";
            EXPECT_TRUE(en.back() != ' ' || (!translated.empty() && translated.back() == ' '))
                << "trailing blank lost";
        }
    }
}

} // namespace
} // namespace zz
