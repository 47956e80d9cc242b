/*
 * Builds the button row under a rule table: the four row buttons, then a stretch, then OK and
 * Cancel, each added to the given layout and never pressed by Enter. Buttons an editor adds later
 * go in just after the row buttons and before the stretch, and applyTexts labels the six fixed
 * buttons from consecutive catalog entries.
 */
#include "editing/ui/rule_editor_buttons.h"

namespace zz {

RuleEditorButtons::RuleEditorButtons(QWidget* parent, QBoxLayout* row) : parent_(parent), row_(row) {
    Btn_DelRow = make("Btn_DelRow");
    Btn_InsRow = make("Btn_InsRow");
    Btn_CopyRow = make("Btn_CopyRow");
    Btn_PasteRow = make("Btn_PasteRow");
    // The position just past Paste Row (4 in an empty row), where the stretch now goes; addExtra
    // inserts there and advances it, so a first extra takes 4, pushes the stretch to 5, and a
    // second extra takes 5.
    nextExtra_ = row_->count();
    row_->addStretch(1);
    Btn_OK = make("Btn_OK");
    Btn_Cancel = make("Btn_Cancel");
}

QPushButton* RuleEditorButtons::make(const char* objectName, int index) {
    auto* b = new QPushButton(parent_);
    b->setObjectName(objectName);
    // Enter belongs to the table; no button of the row is pressed by it.
    b->setAutoDefault(false);
    row_->insertWidget(index, b);
    return b;
}

QPushButton* RuleEditorButtons::addExtra(const char* objectName) {
    return make(objectName, nextExtra_++);
}

void RuleEditorButtons::applyTexts(const AppContext& ctx, CatalogEntry firstCaptionEntry,
                                   CatalogEntry firstHintEntry) const {
    // Catalog order, OK first, which differs from the order of the buttons on screen.
    QPushButton* const inOrder[] = {Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = inOrder[i];
        b->setText(ctx.tr(firstCaptionEntry + i));
        b->setToolTip(ctx.tr(firstHintEntry + i));
    }
}

} // namespace zz
