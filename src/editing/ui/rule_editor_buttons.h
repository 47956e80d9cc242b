#pragma once
// The buttons under every rule table: Delete Row, Insert Row, Copy Row and Paste Row at the left, OK and
// Cancel at the right. Their captions and hints are six consecutive catalog entries each, in the order
// OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row.
#include "catalog/ui/app_context.h"

#include <QBoxLayout>
#include <QPushButton>

namespace zz {

class RuleEditorButtons {
  public:
    // Creates the six buttons, parented to `parent`, into `row`.
    RuleEditorButtons(QWidget* parent, QBoxLayout* row);

    void applyTexts(const AppContext& ctx, CatalogEntry firstCaptionEntry, CatalogEntry firstHintEntry) const;

    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_DelRow;
    QPushButton* Btn_InsRow;
    QPushButton* Btn_CopyRow;
    QPushButton* Btn_PasteRow;

  private:
    // Only the editor base adds a button of an editor's own (RuleEditor::addRowButton), so that every
    // row button commits the cell being edited before it acts.
    friend class RuleEditor;
    // Adds a button after the row operations (for instance Move Up).
    QPushButton* addExtra(const char* objectName);
    // A button of the row at `index` (-1: at the end).
    QPushButton* make(const char* objectName, int index = -1);
    QWidget* parent_;
    QBoxLayout* row_;
    int nextExtra_;
};

} // namespace zz
