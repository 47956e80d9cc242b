/*
 * Builds a panel from a bold header with an arrow over a body widget and keeps its fixed height in
 * step with its state: each change of collapse or of the expanded height goes through applyHeight.
 */
#include "common/ui/category_panel.h"

#include <QVBoxLayout>

namespace zz {

CategoryPanel::CategoryPanel(QWidget* parent) : QWidget(parent) {
    header_ = new QToolButton(this);
    header_->setObjectName("header");
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setArrowType(Qt::DownArrow);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setFixedHeight(kHeaderHeight);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    connect(header_, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed_); });

    body_ = new QWidget(this);
    body_->setObjectName("body");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(body_);
    applyHeight();
}

void CategoryPanel::fitHeightTo(const QWidget* lastControl) {
    // The control is placed on the body, so its position lies below the header: a control at y 100
    // that is 22 high gives 24 + 100 + 22 + 12 = 158.
    expandedHeight_ = kHeaderHeight + lastControl->y() + lastControl->height() + 12;
    applyHeight();
}

void CategoryPanel::setCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    header_->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    body_->setVisible(!collapsed);
    applyHeight();
}

void CategoryPanel::applyHeight() {
    // A fixed height, so that no layout stretches the panel.
    setFixedHeight(collapsed_ ? kHeaderHeight : expandedHeight_);
}

} // namespace zz
