#include "cli/cli.h"

namespace zz::cli {

int runCompile(const Args&, const Env& env) { return usageError(env, "compile is not available yet"); }

} // namespace zz::cli
