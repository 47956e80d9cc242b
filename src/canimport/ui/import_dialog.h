#pragma once
// The import dialog: a CAN database (DBC file) opened, the converter's node or the messages checked one
// by one in the direction the converter takes them, how every signal would be carried, what the tables
// would hold against their limits and what a re-import replaces; Import writes the project's files
// together, keeps the old ones in a dated folder and offers the Data Map.
#include "canimport/import_writing.h"
#include "catalog/ui/product_dialog.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeView;

namespace zz {

class ImportTreeModel;

class TFImportCanDatabase : public ProductDialog {
    Q_OBJECT
  public:
    TFImportCanDatabase(AppContext& ctx, QWidget* parent);
    ~TFImportCanDatabase() override;
    void Set_Lang() override;

    // Reads `file` and shows its messages; false (after telling the user) when it cannot be read.
    bool openDatabase(const QString& file);
    // Asks for a file and opens it.
    void Btn_Open_FileClick();
    // Writes the plan of the checked messages into the project.
    void Btn_ImportClick();
    // The plan of the checked messages against the project as last read (made again after each change).
    const CanImportPlan& plan() const;
    ImportTreeModel* model() const { return model_; }
    // What "Open the Data Map now?" does when the user says yes.
    std::function<void()> openDataMap;

  protected:
    // Reads the project's tables again: what it holds may have changed since the dialog was last open.
    void FormShow() override;

  private:
    void nodeChosen();
    void checkAll(bool on);
    CanImportChoice choice() const;
    // Plans the checked messages again and shows the result (queued, so that many clicks plan once).
    void replan();
    void showTotals();

    std::unique_ptr<CanDatabase> db_;
    ImportProject project_;
    QString file_;
    ImportTreeModel* model_ = nullptr;
    QTimer* planTimer_ = nullptr;
    QLabel* L_File = nullptr;
    QLineEdit* E_File = nullptr;
    QPushButton* Btn_Open_File = nullptr;
    QLabel* L_Node = nullptr;
    QComboBox* CB_Node = nullptr;
    QLabel* L_Timeout_Factor = nullptr;
    QSpinBox* SE_Timeout_Factor = nullptr;
    QTreeView* TV_Messages = nullptr;
    QLabel* L_Totals = nullptr;
    QLabel* L_Changes = nullptr;
    QListWidget* LB_Changes = nullptr;
    QPushButton* Btn_Check_All = nullptr;
    QPushButton* Btn_Check_None = nullptr;
    QPushButton* Btn_Import = nullptr;
    QPushButton* Btn_Close = nullptr;
};

} // namespace zz
