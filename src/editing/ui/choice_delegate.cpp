#include "editing/ui/choice_delegate.h"

#include <QComboBox>
#include <QStringListModel>

namespace zz {

ChoiceDelegate::ChoiceDelegate(const QStringList& choices, QObject* parent)
    : CellDelegate(parent), choices_(new QStringListModel(choices, this)) {}

QStringList ChoiceDelegate::choices() const {
    return choices_->stringList();
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setModel(choices_); // shared, owned by the delegate: the combo box does not delete it
    box->setMaxVisibleItems(20);
    return box;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const auto* box = static_cast<QComboBox*>(editor);
    if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
}

} // namespace zz
