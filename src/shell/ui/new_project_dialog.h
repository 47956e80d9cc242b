#pragma once
// The new-configuration dialog: asks for a name and creates the project folder with its bin folder.
#include "catalog/ui/ok_cancel_row.h"
#include "catalog/ui/product_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace zz {

class TitleArea;

class TFNew_Project : public ProductDialog {
    Q_OBJECT
  public:
    TFNew_Project(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
    // Creates the project named in E_New_Proj and closes with OK, or shows why not and stays open.
    void Btn_OKClick();

  protected:
    void FormShow() override;

  private:
    TitleArea* title_;
    QLabel* Label1;
    QLineEdit* E_New_Proj;
    std::optional<OkCancelRow> buttons_;
};

} // namespace zz
