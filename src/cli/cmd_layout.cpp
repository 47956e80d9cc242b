#include "cli/cli.h"

namespace zz::cli {

int runLayout(const Args&, const Env& env) { return usageError(env, "layout is not available yet"); }

} // namespace zz::cli
