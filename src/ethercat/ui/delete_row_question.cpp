/*
 * Builds a delete question by putting the row number at each "%d" of the catalog text.
 */
#include "ethercat/ui/delete_row_question.h"

namespace zz {

QString deleteRowQuestion(const AppContext& ctx, CatalogEntry entry, int row) {
    return ctx.tr(entry).replace(QStringLiteral("%d"), QString::number(row));
}

} // namespace zz
