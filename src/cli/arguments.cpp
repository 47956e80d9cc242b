#include "cli/arguments.h"

#include "cli/cli.h"

#include <algorithm>
#include <ostream>

namespace zz::cli {
namespace {

std::string optionUsage(const Option& o) {
    std::string text(o.name);
    if (!o.value.empty()) text += " " + std::string(o.value);
    return o.required ? text : "[" + text + "]";
}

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

const Option* findOption(const Command& c, std::string_view name) {
    const auto it =
        std::find_if(c.options.begin(), c.options.end(), [name](const Option& o) { return o.name == name; });
    return it == c.options.end() ? nullptr : &*it;
}

std::string neededPositionals(const Command& c) {
    std::string text;
    for (std::size_t i = 0; i < c.positionals.size(); ++i) {
        if (i > 0) text += i + 1 == c.positionals.size() ? " and " : ", ";
        text += c.positionals[i].name;
    }
    return text;
}

} // namespace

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
        if (word.size() <= 2 || word.rfind("--", 0) != 0) {
            args.positionals.push_back(word);
            continue;
        }
        const Option* option = findOption(c, word);
        if (!option) return usageError(env, name + ": unknown option '" + word + "'");
        if (option->value.empty()) {
            args.options[word] = "";
            continue;
        }
        if (i + 1 == words.size()) return usageError(env, word + " needs a value");
        args.options[word] = words[++i];
    }
    if (args.positionals.size() > c.positionals.size())
        return usageError(env,
                          name + ": unexpected argument '" + args.positionals[c.positionals.size()] + "'");
    if (args.positionals.size() < c.positionals.size())
        return usageError(env, name + " needs " + neededPositionals(c));
    for (const Option& o : c.options)
        if (o.required && !args.has(o.name)) return usageError(env, name + " needs " + optionUsage(o));
    for (std::size_t i = 0; i < c.positionals.size(); ++i) {
        std::error_code ec;
        if (c.positionals[i].kind == Positional::Kind::ProjectFolder &&
            !std::filesystem::is_directory(args.positionals[i], ec))
            return usageError(env, "no such project folder: " + args.positionals[i]);
    }
    return c.run(args, env);
}

} // namespace zz::cli
