#pragma once
// The main window's hold on the open project: its lock while the project is open, and the question when
// another running program holds it (open read-only, or not at all). The answer is left in the state's
// projectReadOnly, which every writing step consults.
#include "catalog/ui/app_context.h"
#include "workspace/project_lock.h"

#include <filesystem>

namespace zz {

class ProjectLocking {
  public:
    explicit ProjectLocking(AppContext& ctx) : ctx_(ctx) {}

    // Before `folder` becomes the open project: takes its lock, or asks when another program holds it.
    // False when the user chose not to open it; the open project and its lock are then unchanged.
    // Otherwise the previous project's lock is released and the state says whether the new one is
    // read-only (a folder without write access is said at once).
    bool take(const std::filesystem::path& folder);
    // Closing the project or the configurator.
    void release();

  private:
    AppContext& ctx_;
    ProjectLock lock_;
    std::filesystem::path folder_;
};

} // namespace zz
