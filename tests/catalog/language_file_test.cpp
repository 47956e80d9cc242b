/*
 * Tests how applyLanguageText turns a language file's bytes into catalog entries, and how
 * loadCatalog picks a file from a folder and falls back to English. Each case starts from a fresh
 * English catalog, applies one file text and reads back one entry, so a line that must be ignored
 * is expected to leave the English text in place. The cases cover line endings, byte-order marks,
 * UTF-16 in both byte orders, pilcrow-quoted texts, notes after /#/, malformed keys, out-of-range
 * numbers and Windows-1252 input. The load tests also check that the language name is rewritten to
 * English when the chosen file is missing.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "support/language_line.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// The same text as UTF-16 with its byte-order mark (the tests' texts are ASCII plus the pilcrow).
std::string utf16(std::string_view utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned unit = static_cast<unsigned char>(utf8[i]);
        // Only a two-byte sequence starting 0xC2 is folded into one code unit, by keeping its
        // second byte; every other byte becomes one unit as it is, which covers ASCII and the
        // pilcrow.
        if (unit == 0xC2 && i + 1 < utf8.size()) unit = static_cast<unsigned char>(utf8[++i]); // U+00B6
        // Units stay below 256, so hi is always zero; it goes before lo for big-endian and after
        // it for little-endian.
        const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

Catalog english() {
    Catalog c;
    c.resetToEnglish();
    return c;
}

TEST(LanguageFile, AppliesLinesAsTranslatorsWriteThem) {
    struct Case {
        std::string name;
        std::string file;
        int entry;
        std::string expected;
    };
    // Pilcrow-quoted text and CR LF ends, turned into UTF-16 below so the same two lines test both
    // byte orders and the second line after a CR LF.
    const std::string pilcrowLines = "STR16 = \xC2\xB6 Open \xC2\xB6\r\nSTR17 = x\r\n";
    // An expected "Step 5" or "Begin" means the line was ignored; "STR5 = " keeps the English text
    // while "STR5 = /#/ note" stores an empty one, and STR5400 is ignored while STR5399 still
    // applies.
    const Case cases[] = {
        {"plain LF", "STR16 = Open it\n", 16, "Open it"},
        {"last line without end", "STR1 = a\nSTR16 = Open it", 16, "Open it"},
        {"CR LF", "STR1 = a\r\nSTR16 = Open it\r\nSTR2 = b\r\n", 16, "Open it"},
        {"CR only", "STR1 = a\rSTR16 = Open it\rSTR2 = b\r", 16, "Open it"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFSTR16 = Open it\n", 16, "Open it"},
        {"UTF-16 little-endian", utf16(pilcrowLines, false), 16, " Open "},
        {"UTF-16 big-endian", utf16(pilcrowLines, true), 16, " Open "},
        {"UTF-16 second line", utf16(pilcrowLines, true), 17, "x"},
        {"pilcrows keep blanks", "STR1 = \xC2\xB6  Step\xC2\xB6\n", 1, "  Step"},
        {"text after the closing pilcrow dropped", "STR9 = \xC2\xB6None \xC2\xB6 tail\n", 9, "None "},
        {"a pilcrow inside cuts the text",
         "STR9 = ab\xC2\xB6"
         "cd\n",
         9, "ab"},
        {"empty pilcrow pair stores nothing", "STR9 = \xC2\xB6\xC2\xB6\n", 9, ""},
        {"note dropped", "STR5 = Step five /#/ for the translator\n", 5, "Step five"},
        {"note alone stores an empty text", "STR5 = /#/ note\n", 5, ""},
        {"note before pilcrow", "STR5 = \xC2\xB6 x \xC2\xB6 /#/ n\n", 5, " x "},
        {"no blank before =", "STR12=x\n", 12, "x"},
        {"several blanks before =", "STR12   = x\n", 12, "x"},
        {"indented line", "   \tSTR5 = x\n", 5, "x"},
        {"later line wins", "STR5 = first\nSTR5 = second\n", 5, "second"},
        {"empty text keeps the entry", "STR5 = \n", 5, "Step 5"},
        {"lower-case str ignored", "str5 = x\n", 5, "Step 5"},
        {"no = ignored", "STR5 x\n", 5, "Step 5"},
        {"number not a number", "STRfive = x\nSTR5x = y\n", 5, "Step 5"},
        {"entry 5400 ignored", "STR5400 = x\nSTR5399 = last\n", 5399, "last"},
        {"entry -1 ignored", "STR-1 = x\n", 0, "Begin"},
        {"huge number ignored", "STR99999999999 = x\n", 0, "Begin"},
        {"headings and blank lines ignored", "[Main window]\n\n; STR5 = x\nSTR6 = y\n", 5, "Step 5"},
        {"UTF-8 without mark", "STR5 = Caf\xC3\xA9\n", 5, "Caf\xC3\xA9"},
        {"Windows-1252 without mark",
         "STR5 = \xB6"
         "Caf\xE9 \x80\xB6\n",
         5, "Caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh catalog per case keeps one case's lines from showing up in the next.
        Catalog catalog = english();
        applyLanguageText(catalog, c.file);
        EXPECT_EQ(catalog.text(CatalogEntry(c.entry)), c.expected);
        // No input, however odd, may add or drop entries.
        EXPECT_EQ(catalog.size(), Catalog::kSize);
    }
}

TEST(LanguageFile, ChangesOnlyTheEntriesItLists) {
    Catalog catalog = english();
    applyLanguageText(catalog, "STR16 = Apri\n");
    const Catalog base = english();
    for (int n = 0; n < Catalog::kSize; ++n) {
        if (n != 16) {
            ASSERT_EQ(catalog.text(CatalogEntry(n)), base.text(CatalogEntry(n))) << n;
        }
    }
    // Entry 15, next to the changed one, is also checked against its known English text.
    EXPECT_EQ(catalog.text(CatalogEntry(15)), "New Configuration");
}

TEST(LanguageFile, BrokenBytesNeverCrashOrResize) {
    // Byte-order marks followed by too few or odd bytes, embedded NUL bytes, a lone UTF-8 mark and
    // keys missing their number or text; only the catalog's size is checked.
    const std::string odd[] = {std::string("\xFF\xFE", 2),
                               std::string("\xFF\xFE"
                                           "S\0T",
                                           5),
                               std::string("\xFE\xFF\xD8\x00\x00S", 6),
                               std::string("STR\0 = x\n", 9),
                               std::string("\xEF\xBB\xBF"),
                               "=",
                               "STR",
                               "STR=",
                               "STR =",
                               std::string(1, '\0')};
    for (const auto& bytes : odd) {
        Catalog catalog = english();
        applyLanguageText(catalog, bytes);
        EXPECT_EQ(catalog.size(), Catalog::kSize);
    }
}

TEST(LoadCatalog, FallsBackToEnglishWhenTheLanguageFileIsMissing) {
    test::TempFolder dir;
    Catalog catalog;
    std::string language = "Italiano";
    // Italiano.lng does not exist, so the name is rewritten to English and the built-in table is
    // loaded.
    loadCatalog(catalog, language, dir.path());
    EXPECT_EQ(language, "English");
    EXPECT_EQ(catalog.size(), Catalog::kSize);
    EXPECT_EQ(catalog.text(kEntryProjectNotValid), "Error! Project not Valid");
    EXPECT_EQ(catalog.text(kEntryNoConfigurationOpened), "None Configuration Opened ");
    // A position with no English text holds one blank, not an empty string.
    EXPECT_EQ(catalog.text(CatalogEntry(85)), " ") << "unused positions hold one blank";

    // Once English.lng exists it is applied on top of the built-in table for the fallback language
    // too.
    dir.write("English.lng", test::languageLine(kEntryProjectNotValid, "Project missing"));
    language = "Italiano";
    loadCatalog(catalog, language, dir.path());
    EXPECT_EQ(language, "English");
    EXPECT_EQ(catalog.text(kEntryProjectNotValid), "Project missing")
        << "English.lng applies when the chosen file is missing";
}

TEST(LoadCatalog, EverySwitchStartsFromTheEnglishTable) {
    test::TempFolder dir;
    dir.write("Italiano.lng", test::languageLine(kEntrySetCommunicationButton, "Imposta Comunicazione"));
    dir.write("Deutsch.lng", test::languageLine(kEntryNewConfigurationButton, "Neue Konfiguration"));
    Catalog catalog;
    std::string language = "Italiano";
    loadCatalog(catalog, language, dir.path());
    EXPECT_EQ(language, "Italiano");
    EXPECT_EQ(catalog.text(kEntrySetCommunicationButton), "Imposta Comunicazione");
    language = "Deutsch";
    // Switching to Deutsch resets the Italian entry to its English text before Deutsch.lng
    // applies, so earlier translations do not linger.
    loadCatalog(catalog, language, dir.path());
    EXPECT_EQ(catalog.text(kEntrySetCommunicationButton), "Set Communication");
    EXPECT_EQ(catalog.text(kEntryNewConfigurationButton), "Neue Konfiguration");
}

TEST(LoadCatalog, AFolderNamedLikeALanguageFileCountsAsMissing) {
    test::TempFolder dir;
    // A directory with a language file's name must be treated as no file.
    fs::create_directories(dir.path() / "Odd.lng");
    Catalog catalog;
    std::string language = "Odd";
    loadCatalog(catalog, language, dir.path());
    EXPECT_EQ(language, "English");
    EXPECT_EQ(catalog.text(kEntrySetCommunicationButton), "Set Communication");
}

} // namespace
} // namespace zz
