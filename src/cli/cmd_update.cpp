#include "cli/cli.h"

namespace zz::cli {

int runUpdate(const Args&, const Env& env) { return usageError(env, "update is not available yet"); }

} // namespace zz::cli
