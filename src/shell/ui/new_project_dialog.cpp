#include "shell/ui/new_project_dialog.h"

#include "catalog/entries.h"
#include "common/ui/title_area.h"
#include "shell/project_store.h"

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
    Label1->setGeometry(16, 74, kWidth - 32, 18);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName("E_New_Proj");
    E_New_Proj->setGeometry(16, 94, kWidth - 32, 24);

    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName("Btn_OK");
    Btn_OK->setGeometry(136, 128, 85, 26);
    // Enter in the name field confirms, as the OK button does.
    Btn_OK->setDefault(true);
    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName("Btn_Cancel");
    Btn_Cancel->setGeometry(230, 128, 85, 26);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Set_Lang();
}

void TFNew_Project::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryNewProjectCaption));
    title_->description()->setText(ctx_.tr(kEntryNewProjectDescription));
    Label1->setText(ctx_.tr(kEntryNewProjectNameLabel));
    Btn_OK->setText(ctx_.tr(kEntryNewProjectOk));
    Btn_Cancel->setText(ctx_.tr(kEntryNewProjectCancel));
    E_New_Proj->setToolTip(ctx_.tr(kEntryNewProjectNameHint));
    Btn_OK->setToolTip(ctx_.tr(kEntryNewProjectOkHint));
    Btn_Cancel->setToolTip(ctx_.tr(kEntryNewProjectCancelHint));
}

void TFNew_Project::FormShow() {
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void TFNew_Project::Btn_OKClick() {
    // The name is taken as typed: blanks are part of a folder name.
    if (const auto refusal = createProject(ctx_.state, us(E_New_Proj->text()))) {
        ctx_.prompter.error(ctx_.tr(*refusal));
        return;
    }
    accept();
}

} // namespace zz
