#pragma once
// The main window: the title, the active configuration, the seven steps and the three icon buttons.
#include "catalog/ui/app_context.h"
#include "catalog/ui/version_check.h"
#include "shell/ui/project_locking.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace zz {

class ProductDialog;
class TFNew_Project;
class TFOpenConf;
class TFAbout;
class TFSoftOptions;
class TFParGen;
class TFEtherCATSlave;
class TFBoot;
class TFReceiveCAN;
class TFTransmitCAN;
class TFEtherCATSlave_Group;
class TFDataMap;
class TFImportCanDatabase;
class TFSimulate;
class TFPlcCode;
class ClickableLabel;

class TFZadezorereeFirmWare : public QWidget {
    Q_OBJECT
  public:
    // Over a started context (shell/ui/start.h): places the controls and applies the texts. Each dialog
    // is built the first time it is needed, in the language of that moment.
    explicit TFZadezorereeFirmWare(AppContext& ctx);

    void Set_Lang();
    // Re-applies the texts of the window and of every dialog built so far after the catalog was reloaded.
    void Change_Language();
    // Every button of the window: runs the action its table gives the button.
    void Btn_Click(QObject* sender);
    void Update_Device();
    void Timer_UpdateTimer();
    // Enables the update check timer when both internet flags are on, else disables it.
    void applyTimerRule();

    QTimer* Timer_Update = nullptr;

    // The one update check of the program: the timer's, and the options dialog's when asked by hand.
    VersionCheck& versionCheck() { return versionCheck_; }

    // The dialogs, each built on its first call.
    TFNew_Project* newProjectDialog();
    TFOpenConf* openConfDialog();
    TFAbout* aboutDialog();
    TFSoftOptions* softOptionsDialog();
    TFParGen* parGenDialog();
    TFEtherCATSlave* etherCATSlaveDialog();
    TFBoot* bootDialog();
    TFReceiveCAN* receiveCANDialog();
    TFTransmitCAN* transmitCANDialog();
    TFEtherCATSlave_Group* etherCATGroupDialog();
    TFDataMap* dataMapDialog();
    TFImportCanDatabase* importCanDatabaseDialog();
    TFSimulate* simulateDialog();
    TFPlcCode* plcCodeDialog();

  protected:
    // FormClose: the settings are written whenever the window closes.
    void closeEvent(QCloseEvent* event) override;

  private:
    // A button's place, texts and action (defined with the window's code).
    struct Button;
    static const Button kButtons[];
    struct Action {
        void (*run)(TFZadezorereeFirmWare&);
        // Every step but the first works on the open project.
        bool needsProject;
    };

    void placeControls();
    QPushButton* addButton(const Button& button);
    QLabel* addLabel(const char* name, int left, int top, bool bold);
    void setConfigurationLabels();
    // Every step but the first works on the open project: true when one is open and its folder is
    // still there, else (after telling the user) false.
    bool projectAtHand();
    // Save_Setting, telling the user when the file cannot be written.
    void saveSettings();
    void Create_New_Project();
    void Open_Project();
    // The options dialog; its settings are written and the timer follows them when it is confirmed.
    void showOptions();
    // Builds the dialog into `slot` when it is not built yet; a dialog with texts of the catalog joins
    // those a language switch re-applies.
    template <class D, class... Extra> D* built(D*& slot, Extra&... extra);
    // Locks the project that has just become the open one; when the user declines, it is closed again.
    void lockOpenedProject();
    // Step 7 on a project without ParGen.xml: the user opens Set Communication (and goes on once it is
    // confirmed), compiles with the built-in presets, or cancels; true to go on.
    bool communicationParametersSettled();

    AppContext& ctx_;
    VersionCheck versionCheck_;
    ProjectLocking locking_{ctx_};
    QHash<QObject*, Action> actions_;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_Name_Conf = nullptr;
    QLabel* L_Name_Conf_L2 = nullptr;
    QLabel* LL_Update = nullptr;
    ClickableLabel* L_Tarvio = nullptr;

    TFNew_Project* newProject_ = nullptr;
    TFOpenConf* openConf_ = nullptr;
    TFAbout* about_ = nullptr;
    TFSoftOptions* softOptions_ = nullptr;
    TFParGen* parGen_ = nullptr;
    TFEtherCATSlave* etherCATSlave_ = nullptr;
    TFBoot* boot_ = nullptr;
    TFReceiveCAN* receiveCAN_ = nullptr;
    TFTransmitCAN* transmitCAN_ = nullptr;
    TFEtherCATSlave_Group* etherCATGroup_ = nullptr;
    TFDataMap* dataMap_ = nullptr;
    TFImportCanDatabase* importCanDatabase_ = nullptr;
    TFSimulate* simulate_ = nullptr;
    TFPlcCode* plcCode_ = nullptr;
    // The dialogs built so far whose texts a language switch re-applies, in the order they were built.
    std::vector<ProductDialog*> languageOrder_;
};

} // namespace zz
