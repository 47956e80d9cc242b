/*
 * Builds the fixed-height title strip: the software code, sized to its text, and an empty
 * description label that callers fill through description().
 */
#include "common/ui/title_area.h"

#include "common/fixed_texts.h"
#include "common/ui/qt_text.h"

namespace zz {

void styleCodeLabel(QLabel* label) {
    QFont f = label->font();
    f.setPointSize(20);
    f.setBold(true);
    label->setFont(f);
    label->setStyleSheet("color: #707070;");
}

void styleDescriptionLabel(QLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setStyleSheet("color: #707070;");
}

TitleArea::TitleArea(QWidget* parent, int height) : QWidget(parent) {
    setObjectName("P_Title");
    setFixedHeight(height);
    code_ = new QLabel(qs(kSoftwareCode), this);
    code_->setObjectName("L_SW_Code");
    styleCodeLabel(code_);
    code_->move(16, 4);
    // Called after the font is set, so the label fits the 20-point bold text.
    code_->adjustSize();
    description_ = new QLabel(this);
    description_->setObjectName("L_SW_Desc");
    styleDescriptionLabel(description_);
    // Fixed size without wrapping: a description wider than 600 pixels is cut off.
    description_->setGeometry(16, 42, 600, 20);
}

} // namespace zz
