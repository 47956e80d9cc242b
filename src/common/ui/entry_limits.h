#pragma once
// The entry limits of a text field: which characters the user may add and how long the text may grow.
// They hold for typed and pasted text alike: characters that break them are left out of what is
// inserted, and an insertion is cut where the field is full. A field holds one line: a paste of several
// lines or of table cells keeps its first line or cell, and the field says so with its one-line notice;
// no control character is ever inserted. Deleting is always allowed. Text the program puts in with
// showUnchecked is shown unchanged, whatever its length or characters.
#include <QLineEdit>
#include <QValidator>

namespace zz {

class EntryLimits : public QValidator {
    Q_OBJECT
  public:
    enum class Allowed { AnyCharacter, DecimalDigits, AllButDot };

    // Installs itself as the field's validator; maxLength 0 means no limit.
    EntryLimits(QLineEdit* field, Allowed allowed, int maxLength = 0);

    State validate(QString& input, int& pos) const override;
    void showUnchecked(const QString& text);
    // What the field says, beside it, when a paste was cut to its first line or cell.
    void setOneLineNotice(const QString& text) { oneLineNotice_ = text; }

  private:
    bool allows(QChar c) const;

    QLineEdit* field_;
    Allowed allowed_;
    int maxLength_;
    QString before_; // the field's text before the edit being judged
    QString oneLineNotice_;
};

// Puts text into a field unchanged, past any entry limits it has: what a file holds is shown as it is.
void showUnchecked(QLineEdit* field, const QString& text);

} // namespace zz
