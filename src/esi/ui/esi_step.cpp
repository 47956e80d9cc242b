#include "esi/ui/esi_step.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "catalog/ui/file_to_write.h"
#include "esi/esi_writer.h"

namespace zz {

void EtherCAT_ESI_File(AppContext& ctx) {
    // Read before the file is chosen: a project that cannot give a valid description is said at once.
    const EsiData data = Read_ESI_Data(ctx.state.activeProjectFolder);
    if (data.refusal) {
        ctx.prompter.error(ctx.compose(*data.refusal));
        return;
    }
    // One description per project, named after it, so that a master's tool tells them apart.
    const SaveFileRequest request{qs(ctx.state.activeProjectFolder.string()), "EtherCAT ESI File (*.xml)",
                                  "xml", qs(ctx.state.activeProjectName + ".xml")};
    const std::filesystem::path file = chooseFileToWrite(ctx, request);
    if (file.empty()) return;
    const SaveResult saved = Write_ESI_File(data, file);
    if (saved.ok)
        ctx.prompter.information(ctx.tr(kEntryEsiWritten) + qs(file.string()));
    else
        ctx.prompter.error(ctx.compose(fileNotWrittenMessage(file, saved)));
}

} // namespace zz
