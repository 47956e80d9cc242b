#pragma once
// What a command takes, as its row of the command table declares it, and the one reading of the words
// after the command's name against that declaration: the same usage errors and --help for every command.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zz::cli {

struct Env;
using Args = std::vector<std::string>;

// What a word must be, checked before the command runs so that a mistyped one stops it before any work
// (a compile, a written file, a device pinged).
struct Takes {
    enum class Kind { Text, Folder, ProjectFolder, Number, OneOf, Address };
    Kind kind = Kind::Text;
    std::int64_t least = 0; // Number: the range
    std::int64_t most = 0;
    std::string_view choices; // OneOf: "a|b|c"
};
inline constexpr Takes takesFolder() {
    return {Takes::Kind::Folder, 0, 0, {}};
}
inline constexpr Takes takesNumber(std::int64_t least, std::int64_t most) {
    return {Takes::Kind::Number, least, most, {}};
}
inline constexpr Takes takesOneOf(std::string_view choices) {
    return {Takes::Kind::OneOf, 0, 0, choices};
}
inline constexpr Takes takesAddress() {
    return {Takes::Kind::Address, 0, 0, {}};
}

struct Positional {
    std::string_view name; // "FILE"
    std::string_view help;
    Takes takes = {};
};

inline constexpr Positional kProjectFolder{
    "PROJECT_DIR", "the project's folder", {Takes::Kind::ProjectFolder, 0, 0, {}}};

struct Option {
    std::string_view name;  // "--html"
    std::string_view value; // what follows it ("FILE"); empty for a flag
    std::string_view help;
    bool required = false;
    Takes takes = {};
};

// The index of `word` among the choices "a|b|c", or -1.
int choiceIndex(std::string_view choices, std::string_view word);

// The words of one command line, read against the command's declaration.
struct Arguments {
    std::vector<std::string> positionals;
    std::map<std::string, std::string, std::less<>> options; // a flag given maps to ""

    const std::string& operator[](std::size_t i) const { return positionals[i]; }
    std::filesystem::path project() const { return positionals.front(); }
    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    // The option's value, or `fallback` when it is not given.
    std::string value(std::string_view option, std::string_view fallback = {}) const;
};

struct Command {
    std::string_view name;
    std::string_view summary; // one line
    std::vector<Positional> positionals;
    std::vector<Option> options;
    int (*run)(const Arguments& args, const Env& env);
};

// "PROJECT_DIR [--json] [--html FILE]": the arguments after the command's name.
std::string usageOf(const Command& command);

// Reads `words` against `command` and runs it: --help prints its usage, a word the declaration does not
// take is a usage error, and a value that is not what its declaration takes (a project folder that is not
// a folder, a number out of its range, ...) stops it before it runs.
int runCommand(const Command& command, const Args& words, const Env& env);

} // namespace zz::cli
