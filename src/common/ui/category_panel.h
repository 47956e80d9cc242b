#pragma once
// A captioned panel of a panel group: clicking its header collapses the body to the header alone, and
// clicking again expands it. Its controls are placed on body() at fixed positions.
#include <QToolButton>
#include <QWidget>

namespace zz {

class CategoryPanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeaderHeight = 24;

    explicit CategoryPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { header_->setText(caption); }
    QString caption() const { return header_->text(); }
    QToolButton* header() const { return header_; }
    QWidget* body() const { return body_; }

    // The expanded panel is as high as the bottom edge of its last control, plus the header, plus 12.
    void fitHeightTo(const QWidget* lastControl);

    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

  private:
    void applyHeight();

    QToolButton* header_;
    QWidget* body_;
    int expandedHeight_ = kHeaderHeight;
    bool collapsed_ = false;
};

} // namespace zz
