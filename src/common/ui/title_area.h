#pragma once
// The title area at the top of the main window and every dialog: the software code in large grey type
// (L_SW_Code) and a bold grey description line below it (L_SW_Desc).
#include <QLabel>
#include <QWidget>

namespace zz {

class TitleArea : public QWidget {
    Q_OBJECT
  public:
    explicit TitleArea(QWidget* parent, int height = 69);
    QLabel* code() const { return code_; }
    QLabel* description() const { return description_; }

  private:
    QLabel* code_;
    QLabel* description_;
};

// Styles an existing label as the large grey software-code title or the bold grey description.
void styleCodeLabel(QLabel* label);
void styleDescriptionLabel(QLabel* label);

} // namespace zz
