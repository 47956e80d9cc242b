#pragma once
// "PLC Code...": the options of the PLC code, a preview of each file it writes that follows the options
// as they change, and the files saved into a folder or the shown one copied to the clipboard.
#include "catalog/ui/product_dialog.h"
#include "plc/plc_files.h"
#include "plc/plc_source.h"

#include <filesystem>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zz {

class ChangedFilesNotice;

class TFPlcCode : public ProductDialog {
    Q_OBJECT
  public:
    TFPlcCode(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

    const std::vector<PlcFile>& files() const { return files_; }
    // Writes the shown files into the folder of the folder field, all or none.
    bool refused();
    void showNote();
    void Btn_SaveClick();

  protected:
    // Reads the active project's files and shows their code.
    void FormShow() override;

  private:
    PlcOptions options() const;
    PlcFormat format() const;
    // Builds the code again from the project read last, with the options as they stand now.
    void rebuild();
    // The folder the field names; a relative one is taken inside the project.
    std::filesystem::path folder() const;
    void browse();
    void copyShown();
    void say(const QString& text);

    PlcSource source_;
    bool hasBlocks_ = false;
    std::vector<PlcFile> files_;
    // The project the folder field was filled for: another project gets its own default.
    std::filesystem::path folderProject_;

    ChangedFilesNotice* changedFiles_ = nullptr;
    QLabel* L_Format = nullptr;
    QComboBox* plcFormat = nullptr;
    QLabel* L_Addresses = nullptr;
    QComboBox* plcAddresses = nullptr;
    QLabel* L_InputBase = nullptr;
    QSpinBox* plcInputBase = nullptr;
    QLabel* L_OutputBase = nullptr;
    QSpinBox* plcOutputBase = nullptr;
    QLabel* L_Cycle = nullptr;
    QSpinBox* plcCycle = nullptr;
    QCheckBox* plcRealOnly = nullptr;
    QLabel* plcNote = nullptr;
    QTabWidget* plcPreview = nullptr;
    QLabel* L_Folder = nullptr;
    QLineEdit* plcFolder = nullptr;
    QPushButton* plcBrowse = nullptr;
    QLabel* plcStatus = nullptr;
    QPushButton* plcCopy = nullptr;
    QPushButton* plcSave = nullptr;
    QPushButton* plcClose = nullptr;
};

} // namespace zz
