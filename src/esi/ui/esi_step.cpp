#include "esi/ui/esi_step.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "catalog/ui/file_to_write.h"
#include "esi/esi_writer.h"

namespace zz {

void EtherCAT_ESI_File(AppContext& ctx) {
    const SaveFileRequest request{qs(ctx.state.activeProjectFolder.string()), "EtherCAT ESI File (*.xml)",
                                  "xml", {}};
    const std::filesystem::path file = chooseFileToWrite(ctx, request);
    if (file.empty()) return;
    const SaveResult saved = Create_ESI_File(ctx.state.activeProjectFolder, file);
    if (saved.ok)
        ctx.prompter.information(ctx.tr(kEntryEsiWritten) + qs(file.string()));
    else
        ctx.prompter.error(ctx.compose(fileNotWrittenMessage(file, saved)));
}

} // namespace zz
