#pragma once
// A read-only view of a generated text: monospace, with the line numbers in a margin on the left, so that
// a line a PLC compiler reports is found at once.
#include <QPlainTextEdit>

namespace zz {

class CodeView : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit CodeView(QWidget* parent);
    // Replaces the text, keeping the place the user scrolled to.
    void showText(const QString& text);
    int lineNumberWidth() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    class LineNumbers;
    void paintLineNumbers(QPaintEvent* event);
    LineNumbers* lineNumbers_ = nullptr;
};

} // namespace zz
