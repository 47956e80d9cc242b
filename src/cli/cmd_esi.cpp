#include "cli/cli.h"

namespace zz::cli {

int runEsi(const Args&, const Env& env) { return usageError(env, "esi is not available yet"); }

} // namespace zz::cli
