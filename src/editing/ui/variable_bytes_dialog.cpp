/*
 * Builds a modal picker over a list of block variables. The constructor fills a flat tree with one
 * row per variable, in the vector's order, showing name, type, position and size. It selects and
 * scrolls to the preselected row, then adds a reverse check box and OK/Cancel buttons. After the
 * dialog is accepted, choice() turns the current row back into an index into that same vector and
 * reads the check box with it.
 */
#include "editing/ui/variable_bytes_dialog.h"

#include "catalog/entries.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace zz {

VariableBytesDialog::VariableBytesDialog(const AppContext& ctx, const std::vector<BlockVariable>& variables,
                                         std::size_t preselected, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TFVariableBytes");
    setWindowTitle(ctx.tr(kEntryBytesFromVariablesCaption));
    auto* layout = new QVBoxLayout(this);
    auto* description = new QLabel(ctx.tr(kEntryBytesFromVariablesDescription), this);
    description->setWordWrap(true);
    layout->addWidget(description);

    list_ = new QTreeWidget(this);
    list_->setObjectName("LV_Variables");
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels(
        {ctx.tr(kEntrySlaveToMasterVariableNameColumn), ctx.tr(kEntrySlaveToMasterVariableTypeColumn),
         ctx.tr(kEntrySlaveToMasterVariablePositionColumn), ctx.tr(kEntryBytesFromVariablesSize)});
    for (const BlockVariable& v : variables) {
        const QString position =
            QString::number(v.position) + (v.bitInByte ? "." + QString::number(v.startBit) : "");
        auto* item = new QTreeWidgetItem(list_, {qs(v.name), qs(v.type), position, QString::number(v.bytes)});
        // Columns 2 and 3 hold the position and size numbers, so they are right-aligned.
        for (int c = 2; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // An out-of-range index falls back to row 0; with no variables topLevelItem(0) is null, so
    // nothing is selected and nothing is scrolled.
    QTreeWidgetItem* picked = preselected < variables.size()
                                  ? list_->topLevelItem(static_cast<int>(preselected))
                                  : list_->topLevelItem(0);
    list_->setCurrentItem(picked);
    if (picked) list_->scrollToItem(picked);
    layout->addWidget(list_, 1);

    reverse_ = new QCheckBox(ctx.tr(kEntryBytesFromVariablesReverse), this);
    reverse_->setObjectName("CB_Reverse");
    layout->addWidget(reverse_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(ctx.tr(kEntryButtonOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(ctx.tr(kEntryBytesFromVariablesCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click on a row accepts the dialog at once, just like OK.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(520, 420);
}

VariableBytesChoice VariableBytesDialog::choice() const {
    // With no current item the row is -1, which is clamped to 0, so an empty list still reports
    // first = 0.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    return {static_cast<std::size_t>(std::max(row, 0)), reverse_->isChecked()};
}

} // namespace zz
