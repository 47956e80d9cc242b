#pragma once
// Starts the built zadezorere-cli as a separate process, for the few tests that need the real program:
// its main, its exit status, or a bound on its memory. Every other test runs the commands in its own
// process (run_cli.h). No Qt.
#include "cli/cli.h"
#include "support/run_program.h"

namespace zz::test {

// Runs `zadezorere-cli WORDS...`.
inline ProgramRun runCliProgram(const cli::Args& words, Memory memory = Memory::Unbounded) {
    return runProgram(ZZ_CLI_PATH, words, memory);
}

} // namespace zz::test
