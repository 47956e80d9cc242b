/*
 * A read-only QPlainTextEdit that shows text without wrapping and paints a 1-based line number
 * beside each visible line. The left viewport margin is set to the width of the largest number.
 * The LineNumbers child covers that margin, takes its width from the view, and hands its paint
 * events back to paintLineNumbers. Scrolls and edits reach the margin through updateRequest, which
 * either shifts the numbers already painted or repaints the changed strip.
 */
#include "plc/ui/code_view.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace zz {

// Room on each side of a line number, so that the numbers stand apart from the text.
constexpr int kNumberPadding = 6;

// The margin widget holds only a pointer to its view, so that sizing and painting stay in
// CodeView, where the block geometry is reachable.
class CodeView::LineNumbers : public QWidget {
  public:
    explicit LineNumbers(CodeView* view) : QWidget(view), view_(view) {}
    QSize sizeHint() const override { return {view_->lineNumberWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent* event) override { view_->paintLineNumbers(event); }

  private:
    CodeView* view_;
};

CodeView::CodeView(QWidget* parent) : QPlainTextEdit(parent), lineNumbers_(new LineNumbers(this)) {
    setReadOnly(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Generated lines are long; wrapped, they would no longer match the numbers a compiler reports.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A new line count can add a digit, for example going from 99 to 100 lines, so the margin is
    // recomputed on every change of the count.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(lineNumberWidth(), 0, 0, 0); });
    // A nonzero dy means the text scrolled vertically by dy pixels, so the painted numbers are
    // moved by the same amount. Otherwise only the strip the viewport reported is repainted,
    // across the full width of the margin.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            lineNumbers_->scroll(0, dy);
        else
            lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    });
    // This sets the margin for the starting document as well, before any change of the count
    // arrives.
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

void CodeView::showText(const QString& text) {
    // The scroll values are read before setPlainText replaces the document. Setting them back
    // afterwards keeps the user's place, and the scroll bars clamp each value to the range of the
    // new text.
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    setPlainText(text);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

int CodeView::lineNumberWidth() const {
    // For example, 1234 lines give 4 digits, so the width is 12 plus 4 times the advance of '9'.
    // The max(1, …) keeps at least one digit.
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 2 * kNumberPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// The margin fills the left edge of contentsRect, the space the viewport margin leaves free. It is
// placed again after every resize so that its height follows the window.
void CodeView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    lineNumbers_->setGeometry(r.left(), r.top(), lineNumberWidth(), r.height());
}

void CodeView::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(lineNumbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Painting starts at the first visible block, whose top is moved into viewport coordinates by
    // contentOffset. It then walks down one block at a time until a top passes the bottom of the
    // dirty rectangle.
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        // Blocks that end above the dirty rectangle are skipped but still advance top. Numbers are
        // drawn right-aligned, with kNumberPadding left free at the right edge.
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, lineNumbers_->width() - kNumberPadding, fontMetrics().height(),
                             Qt::AlignRight, QString::number(block.blockNumber() + 1));
        top += height;
        block = block.next();
    }
}

} // namespace zz
