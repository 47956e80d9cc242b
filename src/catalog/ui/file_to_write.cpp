#include "catalog/ui/file_to_write.h"

#include "catalog/entries.h"
#include "workspace/project_lock.h"

namespace zz {

std::filesystem::path chooseFileToWrite(AppContext& ctx, const SaveFileRequest& request) {
    const QString chosen = ctx.prompter.saveFileName(request);
    if (chosen.isEmpty()) return {};
    const std::filesystem::path file = us(chosen);
    // A file inside a project opened read-only would be written behind its holder's back.
    if (ctx.state.projectOpen() && writesIntoProject(file, ctx.state.activeProjectFolder) &&
        ctx.refuseWritingProject())
        return {};
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !ctx.prompter.confirm(ctx.tr(kEntryOverwriteFile))) return {};
    return file;
}

} // namespace zz
