#pragma once
// The drop-down cells of a rule table: a list to pick from, or a text to type. A typed text is taken as
// the one choice it names, in any letter case or by a unique beginning ("int16" and "INT1" are Int16,
// "2.0a" is "2.0A (11 bits)", as a pasted text is: fitChoice). Enter on a text that fits no choice or
// more than one keeps the cell open on it, selected, to be typed over or picked from the list; leaving
// the cell with such a text leaves the cell as it was. The combo box exists only while a cell is
// being edited, and every combo box of the columns this delegate serves shows the same one list of choices
// (no copy per cell or per editing), so a 512-row table with 2000 choices per cell costs one list. A cell
// whose text is not among the choices keeps it until the user picks or types another.
#include "editing/ui/cell_delegate.h"

#include <QStringList>
#include <optional>
#include <string>

class QStringListModel;

namespace zz {

class ChoiceDelegate : public CellDelegate {
    Q_OBJECT
  public:
    ChoiceDelegate(const QStringList& choices, QObject* parent);
    QStringList choices() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    // The choice the combo box's text stands for, if exactly one.
    std::optional<std::string> typedChoice(const QString& typed) const;

    QStringListModel* choices_;
};

} // namespace zz
