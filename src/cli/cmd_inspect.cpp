#include "cli/cli.h"

namespace zz::cli {

int runInspect(const Args&, const Env& env) { return usageError(env, "inspect is not available yet"); }

} // namespace zz::cli
