#include "esi/ui/esi_step.h"

#include "common/file_messages.h"
#include "esi/esi_writer.h"

#include <filesystem>

namespace zz {

void EtherCAT_ESI_File(AppContext& ctx) {
    const SaveFileRequest request{qs(ctx.state.activeProjectFolder.string()), "EtherCAT ESI File (*.xml)",
                                  "xml"};
    const QString chosen = ctx.prompter.saveFileName(request);
    if (chosen.isEmpty()) return;
    const std::filesystem::path file = us(chosen);
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !ctx.prompter.confirm(ctx.tr(1105))) return;
    const SaveResult saved = Create_ESI_File(ctx.state.activeProjectFolder, file);
    if (saved.ok)
        ctx.prompter.information(ctx.tr(kEntryEsiWritten) + chosen);
    else
        ctx.prompter.error(ctx.compose(fileNotWrittenMessage(file, saved)));
}

} // namespace zz
