/*
 * Reads the words after a command's name against its Command row: runCommand sorts them into
 * positionals and options, checks counts and required options, checks each value with refusal, and
 * only then calls the command's run. Every failure becomes one usageError message; printHelp and
 * usageOf render the same declarations as text.
 */
#include "cli/arguments.h"

#include "cli/cli.h"
#include "common/int_text.h"
#include "update/address_split.h"

#include <algorithm>
#include <ostream>

namespace zz::cli {
namespace {

// "--html" with value "FILE", not required, gives "[--html FILE]".
std::string optionUsage(const Option& o) {
    std::string text(o.name);
    if (!o.value.empty()) text += " " + std::string(o.value);
    return o.required ? text : "[" + text + "]";
}

// Prints positionals then options in two columns, the help texts aligned two spaces past the
// longest left column.
void printHelp(const Command& c, std::ostream& out) {
    out << "usage: zadezorere-cli " << c.name << " " << usageOf(c) << "\n" << c.summary << "\n";
    std::vector<std::pair<std::string, std::string_view>> lines;
    for (const Positional& p : c.positionals)
        lines.emplace_back(std::string(p.name), p.help);
    for (const Option& o : c.options)
        lines.emplace_back(std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value)), o.help);
    if (lines.empty()) return;
    std::size_t width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.first.size());
    out << "\n";
    for (const auto& [words, help] : lines)
        out << "  " << words << std::string(width - words.size() + 2, ' ') << help << "\n";
}

// Exact, case-sensitive match on the full option name; null when the command has no such option.
const Option* findOption(const Command& c, std::string_view name) {
    const auto it =
        std::find_if(c.options.begin(), c.options.end(), [name](const Option& o) { return o.name == name; });
    return it == c.options.end() ? nullptr : &*it;
}

// "a|b|c" gives three views into `choices`; an empty text gives one empty choice, and "a||b" keeps
// the empty middle one.
std::vector<std::string_view> splitChoices(std::string_view choices) {
    std::vector<std::string_view> list;
    for (std::size_t begin = 0;;) {
        // find returns npos past the last bar, and min clamps it to the end.
        const std::size_t end = std::min(choices.find('|', begin), choices.size());
        list.push_back(choices.substr(begin, end - begin));
        if (end == choices.size()) return list;
        begin = end + 1;
    }
}

// Why `word`, given for `what`, is not what `takes` declares; empty when it is.
std::string refusal(std::string_view what, const Takes& takes, const std::string& word) {
    // The error_code form keeps is_directory from throwing; an error counts as not a folder.
    std::error_code ec;
    const std::string quoted = "'" + word + "'";
    switch (takes.kind) {
    case Takes::Kind::Text:
        return {};
    case Takes::Kind::Folder:
        return std::filesystem::is_directory(word, ec) ? std::string()
                                                       : std::string(what) + ": no such folder: " + word;
    // Unlike Folder, the message does not name what was given.
    case Takes::Kind::ProjectFolder:
        return std::filesystem::is_directory(word, ec) ? std::string() : "no such project folder: " + word;
    case Takes::Kind::Number: {
        std::int64_t n = 0;
        return readInteger(word, takes.least, takes.most, n)
                   ? std::string()
                   : std::string(what) + " needs a number from " + std::to_string(takes.least) + " to " +
                         std::to_string(takes.most) + ", not " + quoted;
    }
    case Takes::Kind::OneOf: {
        if (choiceIndex(takes.choices, word) >= 0) return {};
        const std::vector<std::string_view> choices = splitChoices(takes.choices);
        std::string list;
        for (std::size_t i = 0; i < choices.size(); ++i)
            list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
        return std::string(what) + " is " + list + ", not " + quoted;
    }
    case Takes::Kind::Address:
        return splitDottedAddress(word)
                   ? std::string()
                   : std::string(what) + " needs a dotted IPv4 address A.B.C.D, not " + quoted;
    }
    return {};
}

// Three names give "A, B and C".
std::string neededPositionals(const Command& c) {
    std::string text;
    for (std::size_t i = 0; i < c.positionals.size(); ++i) {
        if (i > 0) text += i + 1 == c.positionals.size() ? " and " : ", ";
        text += c.positionals[i].name;
    }
    return text;
}

} // namespace

// -1 also when `word` differs only in letter case.
int choiceIndex(std::string_view choices, std::string_view word) {
    const std::vector<std::string_view> list = splitChoices(choices);
    const auto it = std::find(list.begin(), list.end(), word);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string Arguments::value(std::string_view option, std::string_view fallback) const {
    const auto it = options.find(option);
    return it == options.end() ? std::string(fallback) : it->second;
}

std::string usageOf(const Command& command) {
    std::string text;
    for (const Positional& p : command.positionals)
        text += (text.empty() ? "" : " ") + std::string(p.name);
    for (const Option& o : command.options)
        text += (text.empty() ? "" : " ") + optionUsage(o);
    return text;
}

// "--help" or "-h" anywhere, even where an option's value would stand, prints help and nothing is
// checked.
int runCommand(const Command& c, const Args& words, const Env& env) {
    if (std::any_of(words.begin(), words.end(),
                    [](const std::string& w) { return w == "--help" || w == "-h"; })) {
        printHelp(c, env.out);
        return kOk;
    }
    const std::string name(c.name);
    Arguments args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Words of two characters or fewer and words not starting with "--" are positionals, so
        // "-x" and "--" are too.
        if (word.size() <= 2 || word.rfind("--", 0) != 0) {
            args.positionals.push_back(word);
            continue;
        }
        const Option* option = findOption(c, word);
        if (!option) return usageError(env, name + ": unknown option '" + word + "'");
        if (option->value.empty()) {
            // A repeated option keeps its last value.
            args.options[word] = "";
            continue;
        }
        if (i + 1 == words.size()) return usageError(env, word + " needs a value");
        // The next word is taken as the value even when it starts with "--".
        args.options[word] = words[++i];
    }
    // The message names the first extra word.
    if (args.positionals.size() > c.positionals.size())
        return usageError(env,
                          name + ": unexpected argument '" + args.positionals[c.positionals.size()] + "'");
    if (args.positionals.size() < c.positionals.size())
        return usageError(env, name + " needs " + neededPositionals(c));
    for (const Option& o : c.options)
        if (o.required && !args.has(o.name)) return usageError(env, name + " needs " + optionUsage(o));
    // Values are checked only after the counts match, positionals first, and the first refusal
    // stops the command.
    for (std::size_t i = 0; i < c.positionals.size(); ++i)
        if (const std::string why =
                refusal(c.positionals[i].name, c.positionals[i].takes, args.positionals[i]);
            !why.empty())
            return usageError(env, why);
    // Flags are skipped, as they carry no value to check.
    for (const Option& o : c.options)
        if (const auto given = args.options.find(o.name); given != args.options.end() && !o.value.empty())
            if (const std::string why = refusal(o.name, o.takes, given->second); !why.empty())
                return usageError(env, why);
    return c.run(args, env);
}

} // namespace zz::cli
