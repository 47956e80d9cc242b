/*
 * Analyses the active project's data map and, only when it has an error, asks the user to confirm,
 * showing that error's message between the two catalog texts.
 */
#include "datamap/ui/update_question.h"

#include "catalog/entries.h"
#include "datamap/data_map.h"

namespace zz {

bool dataMapAllowsUpdate(AppContext& ctx) {
    const DataMap map = analyseProject(ctx.state.activeProjectFolder);
    const Finding* error = map.firstError();
    if (!error) return true;
    return ctx.prompter.confirm(ctx.tr(kEntryMapErrorBeforeUpdate) +
                                ctx.compose(findingMessage(map, *error)) + QLatin1Char('\n') +
                                ctx.tr(kEntryMapUpdateAnyway));
}

} // namespace zz
