#include "editing/ui/position_delegate.h"

#include "common/int_text.h"
#include "common/ui/qt_text.h"
#include "editing/cell_writes.h"

#include <QLineEdit>
#include <QSpinBox>
#include <limits>

namespace zz {
namespace {

constexpr const char* kNone = "None";
constexpr int kNoneValue = -1;

class PositionBox : public QSpinBox {
  public:
    PositionBox(int limit, QWidget* parent) : QSpinBox(parent) {
        setRange(kNoneValue, limit - 1);
        setFrame(false);
        setAccelerated(true);
        // The box rewrites its text in its own form when shown; only what the user does is a change.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { touched_ = true; });
    }
    using QSpinBox::lineEdit;
    // Shows the cell's own text (an empty cell empty, not "None"; 0x10 as typed), selected so that
    // typing replaces it.
    void showCell(const QString& text) {
        shown_ = text;
        lineEdit()->setText(text);
    }
    bool touched() const { return touched_; }
    void stepBy(int steps) override {
        touched_ = true;
        QSpinBox::stepBy(steps);
    }

  protected:
    // The box writes its value in its own form when it is shown; the cell's text comes back over it.
    void showEvent(QShowEvent* event) override {
        QSpinBox::showEvent(event);
        if (!touched_) lineEdit()->setText(shown_);
        selectAll();
    }
    QString textFromValue(int value) const override {
        return value == kNoneValue ? kNone : QString::number(value);
    }
    int valueFromText(const QString& text) const override {
        std::int64_t value = kNoneValue;
        readInteger(text.toStdString(), minimum(), maximum(), value);
        return static_cast<int>(value);
    }
    QValidator::State validate(QString& text, int&) const override {
        const QString t = text.trimmed();
        if (t.isEmpty() || t.compare(kNone, Qt::CaseInsensitive) == 0) return QValidator::Acceptable;
        if (QString(kNone).startsWith(t, Qt::CaseInsensitive)) return QValidator::Intermediate;
        std::int64_t value = 0;
        if (readInteger(t.toStdString(), 0, maximum(), value)) return QValidator::Acceptable;
        // A number past the limit is kept as typed, for OK's check to refuse with the limit named; a
        // prefix of a number or of a hexadecimal form may still become one.
        if (readInteger((t + "0").toStdString(), std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(), value) ||
            t.endsWith('x', Qt::CaseInsensitive) || t.endsWith('$'))
            return QValidator::Intermediate;
        return QValidator::Invalid;
    }

  private:
    QString shown_;
    bool touched_ = false;
};

} // namespace

PositionDelegate::PositionDelegate(int limit, QObject* parent) : CellDelegate(parent), limit_(limit) {}

QWidget* PositionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    return new PositionBox(limit_, parent);
}

void PositionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<PositionBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    std::int64_t value = kNoneValue;
    readInteger(text.toStdString(), 0, limit_ - 1, value);
    box->setValue(static_cast<int>(value));
    box->showCell(text);
}

void PositionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* box = static_cast<PositionBox*>(editor);
    if (!box->touched()) return; // the cell keeps its text, in the form it was typed
    if (box->lineEdit()->text().trimmed().isEmpty()) {
        model->setData(index, QString(), Qt::EditRole);
        return;
    }
    // A text the box let through that is no number yet ("0x") is kept as typed too, for OK to refuse.
    const QString typed = box->lineEdit()->text().trimmed();
    model->setData(index, qs(positionCellText(us(typed), limit_).value_or(us(typed))), Qt::EditRole);
}

} // namespace zz
