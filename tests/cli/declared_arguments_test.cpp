// Every command reads its words through its row of the command table: the same usage errors and --help
// for all, the project folder checked once, and the user's guide and the man page saying what the table
// declares.
#include "common/atomic_file.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>

namespace zz::test {
namespace {

std::string documentText(const char* name) {
    std::string text;
    EXPECT_TRUE(readWholeFile(std::filesystem::path(ZZ_TESTS_DIR) / ".." / name, text)) << name;
    return text;
}

std::string collapseSpaces(const std::string& text) {
    // Runs of spaces, tabs and line ends become one space, so a synopsis wrapped over lines
    // compares equal to its one-line form.
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// The user's guide's "- `name ARGS`:" line (wrapped lines joined).
std::string guideSynopsis(const std::string& guide, std::string_view command) {
    const std::string start = "\n- `" + std::string(command) + " ";
    const std::size_t at = guide.find(start);
    if (at == std::string::npos) return "<none>";
    // Adding 4 skips the four characters "\n- `", so the text starts at the command name. It ends
    // just before the closing "`:".
    const std::size_t from = at + 4;
    return collapseSpaces(guide.substr(from, guide.find("`:", from) - from));
}

// The man page's ".BR name ARGS" line, with its font changes and escapes taken out.
std::string manSynopsis(const std::string& man, std::string_view command) {
    // Removes the \fB, \fI and \fR font switches and turns the escaped "\-" into a plain hyphen,
    // so the line reads as typed at a shell.
    std::string plain = std::regex_replace(man, std::regex(R"(\\f[BIR])"), "");
    plain = std::regex_replace(plain, std::regex(R"(\\-)"), "-");
    std::istringstream lines(plain);
    for (std::string line; std::getline(lines, line);) {
        // Only .B and .BR lines are looked at. Quotes are dropped and the macro word before the
        // first space is cut off, so `.BR name "ARGS"` becomes "name ARGS".
        if (line.rfind(".B", 0) != 0) continue;
        line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
        line = collapseSpaces(line.substr(line.find(' ') + 1));
        // The trailing space keeps a command name from matching a longer name that starts with it.
        if (line.rfind(std::string(command) + " ", 0) == 0) return line;
    }
    return "<none>";
}

TEST(DeclaredArguments, TheReadmeAndTheManPageShowEachCommandAsDeclared) {
    const std::string guide = documentText("docs/manual.md");
    const std::string man = documentText("packaging/zadezorere-cli.1");
    for (const cli::Command& c : cli::commands()) {
        // The expected synopsis is built from the table alone: the command's name followed by
        // usageOf.
        const std::string synopsis = std::string(c.name) + " " + cli::usageOf(c);
        EXPECT_EQ(guideSynopsis(guide, c.name), synopsis);
        EXPECT_EQ(manSynopsis(man, c.name), synopsis);
    }
}

TEST(DeclaredArguments, HelpListsEveryArgumentAndOptionWithItsHelp) {
    for (const cli::Command& c : cli::commands()) {
        SCOPED_TRACE(c.name);
        for (const char* help : {"--help", "-h"}) {
            // Help wins over anything else on the line, even words the command would refuse.
            const CliRun r = runCli({std::string(c.name), "--bogus", help});
            // Help exits with status 0, writes nothing on stderr and puts the usage line first on
            // stdout.
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(
                r.out.rfind("usage: zadezorere-cli " + std::string(c.name) + " " + cli::usageOf(c) + "\n", 0),
                0u)
                << r.out;
            // Positional names are followed by two spaces, the gap before their help. Each
            // option's words are followed by one space, and its help must appear after them.
            for (const cli::Positional& p : c.positionals)
                EXPECT_NE(r.out.find(std::string(p.name) + "  "), std::string::npos) << p.name;
            for (const cli::Option& o : c.options) {
                const std::string words =
                    std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
                const std::size_t at = r.out.find("  " + words + " ");
                ASSERT_NE(at, std::string::npos) << words;
                EXPECT_NE(r.out.find(std::string(o.help), at), std::string::npos) << o.help;
            }
        }
    }
    // The top-level help must list each command's full usage on its own line, indented two spaces.
    const CliRun all = runCli({"--help"});
    for (const cli::Command& c : cli::commands())
        EXPECT_NE(all.out.find("  " + std::string(c.name) + " " + cli::usageOf(c) + "\n"), std::string::npos);
}

// Well-formed words for each command, so that each case below breaks exactly one thing.
// A word that `takes` accepts, and one that it refuses (none for free text).
std::string takenWord(const cli::Takes& takes, const std::filesystem::path& folder) {
    using Kind = cli::Takes::Kind;
    // A number gets the largest allowed value, so refusedWord's value one above it is just out of
    // range. A choice list gets its first entry before '|': "a|b" gives "a".
    switch (takes.kind) {
    case Kind::Folder:
    case Kind::ProjectFolder:
        return folder.string();
    case Kind::Number:
        return std::to_string(takes.most);
    case Kind::OneOf:
        return std::string(takes.choices.substr(0, takes.choices.find('|')));
    case Kind::Address:
        return "192.168.0.1";
    case Kind::Text:
        break;
    }
    return "word";
}
std::optional<std::string> refusedWord(const cli::Takes& takes, const std::filesystem::path& folder) {
    using Kind = cli::Takes::Kind;
    // The refused word differs from the taken one as little as possible: a folder that was never
    // made, most + 1, the first choice with "x" added, or an address with three parts.
    switch (takes.kind) {
    case Kind::Folder:
    case Kind::ProjectFolder:
        return (folder / "missing").string();
    case Kind::Number:
        return std::to_string(takes.most + 1);
    case Kind::OneOf:
        return std::string(takes.choices.substr(0, takes.choices.find('|'))) + "x";
    case Kind::Address:
        return "192.168.0";
    case Kind::Text:
        break;
    }
    return std::nullopt;
}

cli::Args wellFormed(const cli::Command& c, const std::filesystem::path& folder) {
    // Builds the command name, one accepted word per positional, and each required option with a
    // value. Optional options are left out, and the cases below rely on that.
    cli::Args words{std::string(c.name)};
    for (const cli::Positional& p : c.positionals)
        words.push_back(takenWord(p.takes, folder));
    for (const cli::Option& o : c.options)
        if (o.required) words.insert(words.end(), {std::string(o.name), takenWord(o.takes, folder)});
    return words;
}

TEST(DeclaredArguments, EveryCommandRefusesWordsItDoesNotTakeTheSameWay) {
    const TempFolder folder;
    struct Case {
        const char* what;
        std::function<bool(const cli::Command&, cli::Args&)> spoil; // false: not for this command
    };
    // Each case changes one thing in a well-formed line. Every command must then exit with status
    // 2, print nothing on stdout and write exactly one error line starting with the program name.
    const Case cases[] = {
        {"an unknown option",
         [](const cli::Command&, cli::Args& w) {
             w.push_back("--bogus");
             return true;
         }},
        {"one word too many",
         [](const cli::Command&, cli::Args& w) {
             w.push_back("extra");
             return true;
         }},
        {"a missing argument",
         [](const cli::Command& c, cli::Args& w) {
             if (c.positionals.empty()) return false;
             // Index 0 is the command name, so this drops the first positional.
             w.erase(w.begin() + 1);
             return true;
         }},
        {"an option without its value",
         [](const cli::Command& c, cli::Args& w) {
             const auto o = std::find_if(c.options.begin(), c.options.end(), [](const cli::Option& o) {
                 // An optional option that needs a value is absent from the well-formed words, so
                 // adding only its name leaves it without a value.
                 return !o.value.empty() && !o.required;
             });
             if (o == c.options.end()) return false;
             w.push_back(std::string(o->name));
             return true;
         }},
        {"a required option left out",
         [](const cli::Command& c, cli::Args& w) {
             const auto o = std::find_if(c.options.begin(), c.options.end(),
                                         [](const cli::Option& o) { return o.required; });
             if (o == c.options.end()) return false;
             // Cuts from the required option's name to the end, which removes its value and any
             // words after it.
             w.erase(std::find(w.begin(), w.end(), std::string(o->name)), w.end());
             return true;
         }},
        {"a project folder that is not there",
         [&folder](const cli::Command& c, cli::Args& w) {
             // Only for commands whose first word is a project folder; the path names a folder
             // that is never made.
             if (c.positionals.empty() || c.positionals[0].takes.kind != cli::Takes::Kind::ProjectFolder)
                 return false;
             w[1] = (folder.path() / "missing").string();
             return true;
         }},
    };
    for (const cli::Command& c : cli::commands()) {
        for (const Case& k : cases) {
            cli::Args words = wellFormed(c, folder.path());
            if (!k.spoil(c, words)) continue;
            SCOPED_TRACE(std::string(c.name) + ": " + k.what);
            const CliRun r = runCli(words);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err.rfind("zadezorere-cli: ", 0), 0u) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    // The folder is still empty, so no refused command wrote anything into it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Every option's value is checked as the table declares it before any work: `update --program-folder` with a
// mistyped folder compiled, wrote the bank files and pinged the device before it failed.
TEST(DeclaredArguments, AValueItsOptionDoesNotTakeStopsTheCommandBeforeItWorks) {
    const TempFolder folder;
    for (const cli::Command& c : cli::commands()) {
        for (const cli::Option& o : c.options) {
            const auto refused = refusedWord(o.takes, folder.path());
            // Free text has no refused word and is skipped.
            if (!refused) continue;
            cli::Args words = wellFormed(c, folder.path());
            const auto given = std::find(words.begin(), words.end(), std::string(o.name));
            // A required option is already in the words. Its name and value are taken out so the
            // option appears once, with the refused value.
            if (given != words.end()) words.erase(given, given + 2);
            words.insert(words.end(), {std::string(o.name), *refused});
            SCOPED_TRACE(std::string(c.name) + " " + std::string(o.name) + " " + *refused);
            const CliRun r = runCli(words);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            // The error line must start with the option's name and quote the refused word.
            EXPECT_EQ(r.err.rfind("zadezorere-cli: " + std::string(o.name), 0), 0u) << r.err;
            EXPECT_NE(r.err.find(*refused), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace zz::test
