#pragma once
// The software options dialog: the language of the user interface (one slot per language file of the
// LANGUAGE folder, six to a page), the internet connection and update check, and two table behaviours.
#include "catalog/ui/product_dialog.h"
#include "catalog/ui/version_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zz {

class ClickableLabel;

class TFSoftOptions : public ProductDialog {
    Q_OBJECT
  public:
    static constexpr int kSlotsPerPage = 6;

    // `versionCheck`: the program's one update check, which the main window's timer uses too.
    TFSoftOptions(AppContext& ctx, VersionCheck& versionCheck, QWidget* parent);
    void Set_Lang() override;

    // Runs the main window's Change_Language after a language was loaded from this dialog.
    std::function<void()> onLanguageChanged;

    void Create_Lang_List();
    void Update_Lang_Page(int page);
    void Btn_NextClick(QObject* sender);
    // A click on slot k (1 to 6) of the page shown.
    void LangClick(int slot);
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void Btn_OKClick();

    // File names of the language files, sorted without regard to letter case.
    std::vector<std::string> SL_Languages;
    int Show_Page = 1;
    std::string Language_In_Use;

  protected:
    void FormShow() override;

  private:
    void placeControls();
    int pageCount() const;
    void showSelectedLanguage();
    void showPageNumber();

    QTabWidget* PC_Options;
    QWidget* TS_Language;
    QWidget* TS_Con_Options;
    QWidget* TS_Soft_Settings;
    QLabel* L_SW_Desc;
    QLabel* L_Sel_Lang;
    QLabel* L_Page_Lang;
    std::array<ClickableLabel*, kSlotsPerPage> I_L{};
    std::array<ClickableLabel*, kSlotsPerPage> L_L{};
    QPushButton* Btn_Prev;
    QPushButton* Btn_Next;
    QCheckBox* CB_En_Con;
    QCheckBox* CB_Update;
    QPushButton* Btn_Check_Update;
    QLabel* LL_Check_Update;
    QCheckBox* CB_Soft_Set_Jump_Table;
    QCheckBox* CB_DoubleClick_Auto_Size;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

    VersionCheck& versionCheck_;
    // Counts the showings, so the answer of a check started in an earlier showing is not shown.
    int showing_ = 0;
};

} // namespace zz
