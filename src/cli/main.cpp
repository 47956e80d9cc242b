// zadezorere-cli: the configurator's core for scripts, production lines and CI.
#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace zz::cli;
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    return runCommandLine(Args(argv + 1, argv + argc), Env{exe.parent_path(), std::cout, std::cerr});
}
