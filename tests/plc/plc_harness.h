#pragma once
// Runs generated PLC code for real: the Structured Text compiled by the strict IEC compiler beside the
// project (`../shared/tools/iec2c`), the C it writes compiled with gcc together with a small main that
// calls the function blocks. Each request line names a block by its place and gives its inputs; each
// answer line gives its outputs, as text:
//   BOOL 0/1; integers in decimal; REAL with 9 significant digits, LREAL with 17; byte arrays in hex.
#include "plc/plc_code.h"
#include "support/run_program.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zz::test {

inline std::filesystem::path iecCompiler() {
    return std::filesystem::path(ZZ_SHARED_DIR) / "tools" / "iec2c" / "iec2c";
}

// The byte count of a byte array type ("Bytes_4"), 0 for any other type.
inline int byteArraySize(const std::string& type) {
    return type.starts_with("Bytes_") ? std::stoi(type.substr(6)) : 0;
}

inline std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The C that sets one input from the next word of the request.
inline std::string readInput(const std::string& field, const std::string& type) {
    if (const int n = byteArraySize(type))
        return "hexIn(" + field + ".value.table, " + std::to_string(n) + ");";
    if (type == "REAL") return field + ".value = strtof(word(), 0);";
    if (type == "LREAL") return field + ".value = strtod(word(), 0);";
    if (type.front() == 'U') return field + ".value = strtoull(word(), 0, 10);";
    return field + ".value = strtoll(word(), 0, 10);"; // BOOL and the signed integers
}

inline std::string writeOutput(const std::string& field, const std::string& type) {
    if (const int n = byteArraySize(type))
        return "hexOut(" + field + ".value.table, " + std::to_string(n) + ");";
    if (type == "REAL") return "printf(\" %.9g\", (double)" + field + ".value);";
    if (type == "LREAL") return "printf(\" %.17g\", " + field + ".value);";
    if (type == "BOOL") return "printf(\" %d\", (int)" + field + ".value);";
    if (type.front() == 'U') return "printf(\" %llu\", (unsigned long long)" + field + ".value);";
    return "printf(\" %lld\", (long long)" + field + ".value);";
}

struct Harness {
    std::filesystem::path program;
    std::string failure; // why it could not be built
};

// Compiles `st` (a located form, which holds a configuration) and a main calling every block of `code`.
inline Harness buildHarness(const PlcCode& code, const std::string& st, const std::filesystem::path& folder) {
    Harness h;
    std::ofstream(folder / "code.st") << st;
    const auto out = folder / "c";
    std::filesystem::create_directories(out);
    const std::string lib = (iecCompiler().parent_path() / "lib").string();
    const ProgramRun compiled =
        runProgram(iecCompiler().string(), {"-I", lib, "-T", out.string(), (folder / "code.st").string()});
    if (compiled.status != 0) {
        h.failure = "iec2c refuses the code: " + compiled.out + compiled.err;
        return h;
    }
    std::ostringstream c;
    c << "#include \"iec_std_lib.h\"\n#include \"POUS.h\"\nTIME __CURRENT_TIME; BOOL __DEBUG;\n#include "
         "\"POUS.c\"\n"
         // The process image the located variables point into, which a PLC's runtime would provide.
         "#define __LOCATED_VAR(type, name, ...) type name##_image; type* name = &name##_image;\n"
         "static char* word(void) { char* w = strtok(NULL, \" \\n\"); return w ? w : (char*)\"0\"; }\n"
         "static void hexIn(BYTE* t, int n) { const char* w = word(); for (int i = 0; i < n; ++i) { unsigned "
         "v = 0; "
         "sscanf(w + 2 * i, \"%2x\", &v); t[i] = (BYTE)v; } }\n"
         "static void hexOut(const BYTE* t, int n) { printf(\" \"); for (int i = 0; i < n; ++i) "
         "printf(\"%02X\", t[i]); }\n";
    // The resource is not run: the blocks are called one by one.
    c << "void " << upper(code.resource) << "_init__(void) {}\nvoid " << upper(code.resource)
      << "_run__(unsigned long tick) { (void)tick; }\n";
    // Its list of located variables only: the compiler ends the file with the other globals' names run
    // together on one line.
    std::ifstream located(out / "LOCATED_VARIABLES.h");
    for (std::string line; std::getline(located, line);)
        if (line.starts_with("__LOCATED_VAR(")) c << line << "\n";
    for (std::size_t i = 0; i < code.blocks.size(); ++i)
        c << "static " << upper(code.blocks[i].name) << " b" << i << ";\n";
    c << "int main(int argc, char** argv) {\n  (void)argc;\n  FILE* in = fopen(argv[1], \"r\");\n  static "
         "char line[1 << 16];\n";
    for (std::size_t i = 0; i < code.blocks.size(); ++i)
        c << "  " << upper(code.blocks[i].name) << "_init__(&b" << i << ", 0);\n";
    c << "  while (fgets(line, sizeof line, in)) {\n    switch (atoi(strtok(line, \" \\n\"))) {\n";
    for (std::size_t i = 0; i < code.blocks.size(); ++i) {
        const PlcBlock& b = code.blocks[i];
        const std::string self = "b" + std::to_string(i) + ".";
        c << "    case " << i << ":\n";
        for (const PlcPort& p : b.inputs)
            c << "      " << readInput(self + upper(p.name), p.type) << "\n";
        c << "      " << upper(b.name) << "_body__(&b" << i << ");\n";
        for (const PlcPort& p : b.outputs) {
            c << "      " << writeOutput(self + upper(p.name), p.type) << "\n";
            if (!p.presence.empty()) c << "      " << writeOutput(self + upper(p.presence), "BOOL") << "\n";
        }
        c << "      break;\n";
    }
    c << "    }\n    printf(\"\\n\");\n  }\n  return 0;\n}\n";
    std::ofstream(folder / "harness.c") << c.str();
    h.program = folder / "harness";
    const ProgramRun built = runProgram(
        "/usr/bin/gcc", {"-w", "-I", lib + "/C", "-I", out.string(), (folder / "harness.c").string(),
                         (out / (code.configuration + ".c")).string(), "-lm", "-o", h.program.string()});
    if (built.status != 0) h.failure = "gcc refuses the C of the code: " + built.err;
    return h;
}

// The words of each answer line, for the request lines in order.
inline std::vector<std::vector<std::string>>
runHarness(const Harness& h, const std::vector<std::string>& requests, const std::filesystem::path& folder) {
    {
        std::ofstream file(folder / "requests.txt");
        for (const std::string& r : requests)
            file << r << "\n";
    }
    const ProgramRun run = runProgram(h.program.string(), {(folder / "requests.txt").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> answers;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        answers.emplace_back();
        for (std::string w; words >> w;)
            answers.back().push_back(w);
    }
    return answers;
}

} // namespace zz::test
