#include "ethercat/ui/delete_row_question.h"

namespace zz {

QString deleteRowQuestion(const AppContext& ctx, int entry, int row) {
    return ctx.tr(entry).replace(QStringLiteral("%d"), QString::number(row));
}

} // namespace zz
