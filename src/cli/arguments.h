#pragma once
// What a command takes, as its row of the command table declares it, and the one reading of the words
// after the command's name against that declaration: the same usage errors and --help for every command.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zz::cli {

struct Env;
using Args = std::vector<std::string>;

struct Positional {
    // The project folder is checked to be a folder before the command runs.
    enum class Kind { Text, ProjectFolder };
    std::string_view name; // "FILE"
    std::string_view help;
    Kind kind = Kind::Text;
};

inline constexpr Positional kProjectFolder{"PROJECT_DIR", "the project's folder",
                                           Positional::Kind::ProjectFolder};

struct Option {
    std::string_view name;  // "--html"
    std::string_view value; // what follows it ("FILE"); empty for a flag
    std::string_view help;
    bool required = false;
};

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
// take is a usage error, and a project folder that is not a folder stops it before it runs.
int runCommand(const Command& command, const Args& words, const Env& env);

} // namespace zz::cli
