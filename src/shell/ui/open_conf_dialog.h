#pragma once
// The open-configuration dialog: lists the project folders and hands the chosen name to the main window.
#include "catalog/ui/ok_cancel_row.h"
#include "catalog/ui/product_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

namespace zz {

class TitleArea;

class TFOpenConf : public ProductDialog {
    Q_OBJECT
  public:
    TFOpenConf(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
    // Fills SL with the project folders.
    void Load_Existing_Configuration();

    // The name OK hands to the main window; kept from one showing to the next.
    QString Name_Conf;

  protected:
    // Lists the projects and preselects the active one, else the first.
    void FormShow() override;

  private:
    std::vector<std::string> SL;
    TitleArea* title_;
    QLabel* Label1;
    QListWidget* ListBox1;
    std::optional<OkCancelRow> buttons_;
};

} // namespace zz
