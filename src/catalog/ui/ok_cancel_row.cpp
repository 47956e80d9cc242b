/*
 * Creates the OK and Cancel buttons and connects only Cancel, to reject. The dialog then positions
 * them, either by hand with placeAt or in a layout with addTo, and calls applyTexts after building
 * and after each language switch.
 */
#include "catalog/ui/ok_cancel_row.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace zz {
namespace {

constexpr int kButtonWidth = 85;
constexpr int kButtonHeight = 26;
constexpr int kGap = 9;
constexpr int kRightMargin = 16;

} // namespace

OkCancelRow::OkCancelRow(QDialog& dialog, QWidget* parent, OkCancelTexts texts)
    : ok(new QPushButton(parent)), cancel(new QPushButton(parent)), texts(texts) {
    ok->setObjectName("Btn_OK");
    ok->setDefault(true);
    cancel->setObjectName("Btn_Cancel");
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void OkCancelRow::placeAt(int top) const {
    // Example: in a parent 400 pixels wide, Cancel's left edge is 400 - 16 - 85 = 299 and OK's is
    // 299 - 9 - 85 = 205. The parent's width must therefore be final before this is called.
    const int cancelLeft = cancel->parentWidget()->width() - kRightMargin - kButtonWidth;
    cancel->setGeometry(cancelLeft, top, kButtonWidth, kButtonHeight);
    ok->setGeometry(cancelLeft - kGap - kButtonWidth, top, kButtonWidth, kButtonHeight);
}

void OkCancelRow::addTo(QBoxLayout& row) const {
    // The stretch pushes both buttons to the right end of the row.
    row.addStretch();
    row.addWidget(ok);
    row.addWidget(cancel);
}

void OkCancelRow::applyTexts(const AppContext& ctx) const {
    ok->setText(ctx.tr(texts.ok));
    cancel->setText(ctx.tr(texts.cancel));
    ok->setToolTip(ctx.tr(texts.okHint));
    cancel->setToolTip(ctx.tr(texts.cancelHint));
}

} // namespace zz
