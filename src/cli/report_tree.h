#pragma once
// A small ordered tree of named values that the inspect command fills once and prints either as
// indented text for people or as JSON for scripts.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zz::cli {

struct ReportNode {
    enum class Kind { Text, Number, Real, Flag, None, Object, List };
    Kind kind = Kind::Object;
    std::string key; // name inside an object; lists number their items in text output
    std::string text;
    std::uint64_t number = 0;
    double real = 0;     // a measured or scaled value, any sign or fraction
    int hexDigits = 0;   // addresses and flags: hexadecimal with this many digits in text output
    bool quoted = false; // a user's text: quoted in text output, so that blanks and empty names show
    bool flag = false;
    std::vector<ReportNode> items;

    ReportNode& object(std::string name);
    ReportNode& list(std::string name);
    ReportNode& add(std::string name, std::string value);
    ReportNode& add(std::string name, const char* value) { return add(std::move(name), std::string(value)); }
    ReportNode& addQuoted(std::string name, std::string value);
    ReportNode& add(std::string name, std::uint64_t value, int hexDigits = 0);
    ReportNode& addFlag(std::string name, bool value);
    // A number with a sign or a fraction, in its shortest exact form; null in JSON when not finite.
    ReportNode& addReal(std::string name, double value);
    // No value ("-" in text, null in JSON).
    ReportNode& addNone(std::string name);
};

void printText(const ReportNode& root, std::ostream& out);
void printJson(const ReportNode& root, std::ostream& out);

} // namespace zz::cli
