#include "editing/ui/choice_delegate.h"

#include "common/ui/qt_text.h"
#include "editing/cell_writes.h"

#include <QComboBox>
#include <QKeyEvent>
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
    if (const auto choice = typedChoice(typed)) model->setData(index, qs(*choice), Qt::EditRole);
}

std::optional<std::string> ChoiceDelegate::typedChoice(const QString& typed) const {
    std::vector<std::string> choices;
    for (const QString& choice : choices_->stringList())
        choices.push_back(us(choice));
    return fitChoice(choices, us(typed)).choice;
}

bool ChoiceDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QString typed = box->currentText().trimmed();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !typed.isEmpty() && !typedChoice(typed)) {
            // The cell stays open on what was typed, selected, to be typed over or picked from the list.
            box->lineEdit()->selectAll();
            return true;
        }
    }
    return CellDelegate::eventFilter(object, event);
}

} // namespace zz
