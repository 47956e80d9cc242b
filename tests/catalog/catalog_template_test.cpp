/*
 * Checks that catalogTemplate writes one line per entry that applyLanguageText reads back to the
 * same texts, and that the catalog command prints that template for the language the settings
 * choose. Each round trip applies the template over a catalog whose every entry was overwritten,
 * so an entry the template fails to restore stays different and expectSameTexts names its number.
 * The command tests run the CLI against a temporary program folder holding a language file and a
 * settings file, then compare its output with the template of a catalog loaded the same way.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zz {
namespace {

// Every entry replaced, so that a template line that fails to apply shows.
Catalog scrambled() {
    Catalog c;
    c.resetToEnglish();
    // Starting from the English table makes size() equal kSize, so every entry from 0 to kSize - 1
    // exists to be overwritten.
    for (int n = 0; n < Catalog::kSize; ++n)
        c.set(CatalogEntry(n), "scrambled");
    return c;
}

void expectSameTexts(const Catalog& a, const Catalog& b) {
    // The sizes are checked first, and ASSERT ends the comparison at the first mismatch, naming
    // that entry.
    ASSERT_EQ(a.size(), b.size());
    for (int n = 0; n < a.size(); ++n)
        ASSERT_EQ(a.text(CatalogEntry(n)), b.text(CatalogEntry(n))) << "entry " << n;
}

TEST(CatalogTemplate, AppliedAsALanguageFileReproducesTheCatalog) {
    Catalog source;
    source.resetToEnglish();
    // A translation's awkward texts: outer blanks, an empty text, non-ASCII.
    applyLanguageText(source, "STR9 = \xC2\xB6  Nessuna \xC2\xB6\nSTR10 = /#/\nSTR11 = Gr\xC3\xBC\xC3\x9F"
                              "e\n");
    // STR10 held only the note marker, which stores an empty text, so the template must write an
    // empty entry that still applies.
    ASSERT_EQ(source.text(CatalogEntry(10)), "");

    const std::string tmpl = catalogTemplate(source);
    // Exactly one newline per entry means every entry, empty ones included, gets one line and
    // nothing else is written.
    EXPECT_EQ(std::count(tmpl.begin(), tmpl.end(), '\n'), Catalog::kSize);
    EXPECT_EQ(tmpl.substr(0, tmpl.find('\n')), "STR0 = \xC2\xB6"
                                               "Begin\xC2\xB6");
    Catalog copy = scrambled();
    applyLanguageText(copy, tmpl);
    expectSameTexts(copy, source);
}

TEST(CatalogTemplate, TheEnglishTableRoundTrips) {
    Catalog english;
    english.resetToEnglish();
    Catalog copy = scrambled();
    applyLanguageText(copy, catalogTemplate(english));
    expectSameTexts(copy, english);
}

TEST(CatalogCommand, PrintsTheTemplateOfTheLanguageTheConfiguratorWouldLoad) {
    test::TempFolder program;
    program.write("LANGUAGE/Italiano.lng", "STR20 = Imposta Comunicazione\n");
    // The settings name Italiano as the last language, so the command without --language should
    // load LANGUAGE/Italiano.lng.
    program.write("Zadezorere.xml",
                  "<Conf_Settings><lastlang><language>Italiano</language></lastlang></Conf_Settings>");

    test::CliRun r = test::runCli({"catalog", "--program-folder", program.path()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), Catalog::kSize);
    Catalog italiano;
    std::string language = "Italiano";
    loadCatalog(italiano, language, program.path() / "LANGUAGE");
    EXPECT_EQ(r.out, catalogTemplate(italiano));

    // --language overrides the stored choice, and applying its output over a scrambled catalog
    // shows the button text comes back in English, not Italian.
    r = test::runCli({"catalog", "--language", "English", "--program-folder", program.path()});
    EXPECT_EQ(r.status, 0);
    Catalog fromCli = scrambled();
    applyLanguageText(fromCli, r.out);
    EXPECT_EQ(fromCli.text(kEntrySetCommunicationButton), "Set Communication");
}

TEST(CatalogCommand, HelpAndUsageErrors) {
    for (const cli::Args& help : {cli::Args{"--help"}, cli::Args{"catalog", "--help"}}) {
        SCOPED_TRACE(help.front());
        const test::CliRun r = test::runCli(help);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("catalog"), std::string::npos);
    }
    // Each usage error, including a missing folder value and a folder that does not exist, exits
    // with 2, prints nothing on standard output and one line on standard error.
    for (const cli::Args& bad :
         {cli::Args{"catalog", "--bogus"}, cli::Args{"catalog", "--program-folder"},
          cli::Args{"catalog", "extra"}, cli::Args{"catalog", "--program-folder", "/no/such/folder"}}) {
        SCOPED_TRACE(bad.back());
        const test::CliRun r = test::runCli(bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace
} // namespace zz
