/*
 * Enforces a field's entry limits as its validator. before_ follows every change of the text, and
 * validate compares the new text with it to find the inserted part, filters that part and writes
 * the result back into the input. showUnchecked sets the text while keeping before_ in step.
 */
#include "common/ui/entry_limits.h"

#include <QToolTip>
#include <algorithm>

namespace zz {

EntryLimits::EntryLimits(QLineEdit* field, Allowed allowed, int maxLength)
    : QValidator(field), field_(field), allowed_(allowed), maxLength_(maxLength), before_(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    field->setValidator(this);
}

bool EntryLimits::allows(QChar c) const {
    switch (allowed_) {
    case Allowed::DecimalDigits:
        return c >= u'0' && c <= u'9';
    case Allowed::AllButDot:
        return c != u'.';
    case Allowed::AnyCharacter:
        break;
    }
    return true;
}

QValidator::State EntryLimits::validate(QString& input, int& pos) const {
    if (input == before_) return Acceptable;
    // The edit replaced the middle of the old text: find the unchanged head and tail around it.
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == before_[head])
        ++head;
    qsizetype tail = 0;
    // The tail stops short of the head: from "1234" to "12x34" gives head 2, tail 2 and inserted
    // "x".
    while (tail < shorter - head && input[input.size() - 1 - tail] == before_[before_.size() - 1 - tail])
        ++tail;

    const QString inserted = input.mid(head, input.size() - head - tail);
    // A line break or a tab ends what a single-line field takes: the first line, or the first cell of
    // rows copied from a table.
    const auto endsCell = [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; };
    const qsizetype firstCellEnd =
        std::find_if(inserted.begin(), inserted.end(), endsCell) - inserted.begin();
    if (firstCellEnd < inserted.size() && !oneLineNotice_.isEmpty())
        QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), oneLineNotice_, field_);
    QString kept;
    // Tabs and line breaks are already cut off here; any other control character is dropped as
    // well.
    for (QChar c : inserted.left(firstCellEnd))
        if (allows(c) && c.category() != QChar::Other_Control) kept += c;
    if (maxLength_ > 0) {
        // The room is the limit minus the unchanged head and tail; with a limit of 4, the "12x34"
        // edit leaves room 0.
        const qsizetype room = std::max<qsizetype>(0, maxLength_ - (input.size() - inserted.size()));
        if (kept.size() > room) kept.truncate(room);
    }
    if (kept.size() != inserted.size()) {
        // With digits only, "12x34" becomes "12" + "" + "34" and the cursor goes to 2. A deletion
        // inserts nothing and passes unchanged.
        input = input.left(head) + kept + input.right(tail);
        pos = static_cast<int>(head + kept.size());
    }
    // Acceptable in every case, since the input is already cut down to what the limits allow.
    return Acceptable;
}

void EntryLimits::showUnchecked(const QString& text) {
    before_ = text;
    field_->setText(text);
}

void showUnchecked(QLineEdit* field, const QString& text) {
    if (auto* limits = field->findChild<EntryLimits*>(QString(), Qt::FindDirectChildrenOnly))
        limits->showUnchecked(text);
    else
        field->setText(text);
}

} // namespace zz
