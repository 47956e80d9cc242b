/*
 * Builds the new-configuration dialog at a fixed size, with a title area, a name label and edit,
 * and an OK/Cancel row. Its texts are applied once in the constructor and again through Set_Lang
 * on a language switch. Each showing clears the name and gives it focus. OK passes the typed name
 * to createProject and closes only when no refusal comes back.
 */
#include "shell/ui/new_project_dialog.h"

#include "catalog/entries.h"
#include "common/ui/title_area.h"
#include "shell/project_store.h"

#include <QPushButton>

namespace zz {
namespace {
constexpr int kWidth = 331;
constexpr int kHeight = 162;
} // namespace

TFNew_Project::TFNew_Project(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFNew_Project");
    setFixedSize(kWidth, kHeight);
    title_ = new TitleArea(this);
    title_->setGeometry(0, 0, kWidth, title_->height());

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    // Inner widgets keep 16 pixels on each side: 331 - 32 = 299 wide, ending at x = 315.
    Label1->setGeometry(16, 74, kWidth - 32, 18);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName("E_New_Proj");
    E_New_Proj->setGeometry(16, 94, kWidth - 32, 24);

    buttons_.emplace(*this, this,
                     OkCancelTexts{kEntryNewProjectOk, kEntryNewProjectCancel, kEntryNewProjectOkHint,
                                   kEntryNewProjectCancelHint});
    buttons_->placeAt(128);
    connect(buttons_->ok, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);

    // Set_Lang dereferences buttons_, so it must run after the emplace above.
    Set_Lang();
}

void TFNew_Project::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryNewProjectCaption));
    title_->description()->setText(ctx_.tr(kEntryNewProjectDescription));
    Label1->setText(ctx_.tr(kEntryNewProjectNameLabel));
    E_New_Proj->setToolTip(ctx_.tr(kEntryNewProjectNameHint));
    buttons_->applyTexts(ctx_);
}

void TFNew_Project::FormShow() {
    // A name typed at an earlier showing does not carry over.
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void TFNew_Project::Btn_OKClick() {
    // The name is taken as typed: blanks are part of a folder name.
    if (const auto refusal = createProject(ctx_.state, us(E_New_Proj->text()))) {
        // On a refusal the dialog stays open, so the user can correct the name.
        ctx_.prompter.error(ctx_.tr(*refusal));
        return;
    }
    accept();
}

} // namespace zz
