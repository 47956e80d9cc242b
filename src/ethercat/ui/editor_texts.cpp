/*
 * Composes two texts: a delete question with each "%d" replaced by the row number, and a
 * failed-save text made of entry 90, the file path, then the error on a new line.
 */
#include "ethercat/ui/editor_texts.h"

namespace zz {
namespace {
constexpr int kFileCannotBeWritten = 90;
} // namespace

QString deleteRowQuestion(const AppContext& ctx, int entry, int row) {
    return ctx.tr(entry).replace(QStringLiteral("%d"), QString::number(row));
}

QString saveFailureText(const AppContext& ctx, const std::filesystem::path& file, const SaveResult& result) {
    return ctx.compose(Message::entry(kFileCannotBeWritten).then(file.string()).then("\n" + result.error));
}

} // namespace zz
