#pragma once
// The OK and Cancel buttons at the foot of a dialog: Btn_OK then Btn_Cancel, side by side at the right
// and in this order for the keyboard too, OK the default button (Enter confirms) and Cancel rejecting
// the dialog. What OK does is the dialog's own; so are the four catalog texts.
#include "catalog/ui/app_context.h"

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace zz {

struct OkCancelTexts {
    CatalogEntry ok;
    CatalogEntry cancel;
    CatalogEntry okHint;
    CatalogEntry cancelHint;
};

struct OkCancelRow {
    // Makes the two buttons in `parent` (the dialog itself, or a widget of it).
    OkCancelRow(QDialog& dialog, QWidget* parent, OkCancelTexts texts);

    // In a dialog laid out by hand: 85 by 26 pixels each, their tops at `top`, the row 16 pixels in from
    // the parent's right edge.
    void placeAt(int top) const;
    // In a laid-out dialog: after a stretch at the end of `row`.
    void addTo(QBoxLayout& row) const;
    // The captions and hints, in the chosen language.
    void applyTexts(const AppContext& ctx) const;

    QPushButton* ok;
    QPushButton* cancel;
    OkCancelTexts texts;
};

} // namespace zz
