#pragma once
// A field holding one part of a dotted IPv4 address. The dot key is never inserted: it moves the focus
// to the next field of the chain when that field can take it, and is dropped otherwise.
#include <QLineEdit>
#include <QPointer>

namespace zz {

class OctetField : public QLineEdit {
    Q_OBJECT
  public:
    explicit OctetField(QWidget* parent = nullptr) : QLineEdit(parent) {}
    void setNextField(QWidget* next) { next_ = next; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPointer<QWidget> next_;
};

} // namespace zz
