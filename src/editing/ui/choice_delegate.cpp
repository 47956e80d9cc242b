#include "editing/ui/choice_delegate.h"

#include "common/ui/qt_text.h"
#include "editing/cell_writes.h"

#include <QComboBox>
#include <QLineEdit>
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
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completion inside the text: Enter takes what was typed, and a beginning of two choices is
    // refused rather than completed to the first.
    box->setCompleter(nullptr);
    box->setModel(choices_); // shared, owned by the delegate: the combo box does not delete it
    box->setMaxVisibleItems(20);
    return box;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    box->setEditText(text);
    box->lineEdit()->selectAll(); // typing replaces the cell's text
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const auto* box = static_cast<QComboBox*>(editor);
    const QString typed = box->currentText();
    if (typed == index.data(Qt::EditRole).toString()) return;
    if (typed.trimmed().isEmpty()) {
        model->setData(index, QString(), Qt::EditRole);
        return;
    }
    std::vector<std::string> choices;
    for (const QString& choice : choices_->stringList())
        choices.push_back(us(choice));
    if (const auto fit = fitChoice(choices, us(typed)).choice) model->setData(index, qs(*fit), Qt::EditRole);
}

} // namespace zz
