#include "shell/ui/main_window.h"

#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "canimport/ui/import_dialog.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "catalog/ui/about_dialog.h"
#include "catalog/ui/soft_options_dialog.h"
#include "catalog/ui/version_check.h"
#include "common/fixed_texts.h"
#include "common/ui/clickable_label.h"
#include "common/ui/maker_links.h"
#include "common/ui/title_area.h"
#include "datamap/ui/data_map_dialog.h"
#include "datamap/ui/update_question.h"
#include "esi/ui/esi_step.h"
#include "ethercat/block_variables.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "ethercat/variable_file.h"
#include "image/built_in_presets.h"
#include "image/compile_project.h"
#include "parameters/ui/par_gen_dialog.h"
#include "plc/ui/plc_code_dialog.h"
#include "shell/project_store.h"
#include "shell/ui/new_project_dialog.h"
#include "shell/ui/open_conf_dialog.h"
#include "simulation/ui/simulate_dialog.h"
#include "update/ui/boot_dialog.h"
#include "workspace/settings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <type_traits>

namespace zz {
namespace {

constexpr int kWidth = 694;
constexpr int kUpdateButtonTop = 376;
constexpr int kHeight = kUpdateButtonTop + 152;
constexpr int kStepButtonWidth = 170;
constexpr int kStepButtonHeight = 36;
constexpr int kIconButtonSize = 50;
constexpr int kFirstUpdateCheckMs = 60000;
constexpr int kLaterUpdateCheckMs = 7200000;

// Step labels and buttons: label entry, label top, left button, right button (may be empty).
struct StepRow {
    const char* label;
    CatalogEntry labelEntry;
    int buttonTop;
};
constexpr StepRow kSteps[] = {
    {"L_Step_1", kEntryStep1Label, 112},
    {"L_Step_2", kEntryStep2Label, 156},
    {"L_Step_3", kEntryStep3Label, 200},
    {"L_Step_4", kEntryStep4Label, 244},
    {"L_Step_5", kEntryStep5Label, 288},
    {"L_Step_6", kEntryStep6Label, 332},
    {"L_Step_7", kEntryStep7Label, kUpdateButtonTop},
};

// The corner buttons show a picture; the step buttons show none.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

constexpr const char* kEsiCaption = "EtherCAT ESI File";

// The frame rules take their byte positions from the saved variables of their direction.
VariableSource variablesOf(AppContext& ctx, Direction d) {
    return VariableSource{[&ctx, d] {
                              return blockVariables(
                                  loadVariables(ctx.state.paths.etherCATSlave()).variables.table(d));
                          },
                          [&ctx] { return ctx.state.paths.etherCATSlave(); }};
}

} // namespace

// A button: object name, place, caption entry (none, or a fixed caption), hint entry (none), the
// corner buttons' picture, and what a click does.
struct TFZadezorereeFirmWare::Button {
    const char* name;
    int left;
    int top;
    std::optional<CatalogEntry> caption;
    std::optional<CatalogEntry> hint;
    QStyle::StandardPixmap icon;
    Action action;
};

// The corner buttons, then the step buttons row by row: the order of the Tab key.
// clang-format off
const TFZadezorereeFirmWare::Button TFZadezorereeFirmWare::kButtons[] = {
    {"Btn_Info", 516, 8, {}, kEntryInformationButtonHint, QStyle::SP_MessageBoxInformation,
     {[](TFZadezorereeFirmWare& w) { w.aboutDialog()->exec(); }, false}},
    {"Btn_Opz", 574, 8, {}, kEntryOptionsButtonHint, QStyle::SP_FileDialogDetailedView,
     {[](TFZadezorereeFirmWare& w) { w.showOptions(); }, false}},
    {"Btn_Close", 632, 8, {}, kEntryCloseButtonHint, QStyle::SP_DialogCloseButton,
     {[](TFZadezorereeFirmWare& w) { w.close(); }, false}},
    {"Btn_New", 80, 112, kEntryNewConfigurationButton, kEntryNewConfigurationHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.Create_New_Project(); }, false}},
    {"Btn_Open", 258, 112, kEntryOpenConfigurationButton, kEntryOpenConfigurationHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.Open_Project(); }, false}},
    {"Btn_Prm_Gen", 80, 156, kEntrySetCommunicationButton, kEntrySetCommunicationHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.parGenDialog()->exec(); }, true}},
    {"Btn_EtherCAT_Set_Group", 80, 200, kEntryEtherCATSetGroupButton, kEntryEtherCATSetGroupHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.etherCATGroupDialog()->exec(); }, true}},
    {"Btn_EtherCAT_Set_Access", 258, 200, kEntryEtherCATSetAccessButton, kEntryEtherCATSetAccessHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.etherCATSlaveDialog()->exec(); }, true}},
    {"Btn_CAN_Rec_Frame", 80, 244, kEntryReceiveFramesButton, kEntryReceiveFramesHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.receiveCANDialog()->exec(); }, true}},
    {"Btn_CAN_Send_Frame", 80, 288, kEntrySendFramesButton, kEntrySendFramesHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.transmitCANDialog()->exec(); }, true}},
    {"Btn_EtherCAT_ESI_File", 80, 332, {}, {}, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { EtherCAT_ESI_File(w.ctx_); }, true}},
    {"Btn_CreateBin", 80, kUpdateButtonTop, kEntryUpdateDeviceButton, kEntryUpdateDeviceHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.Update_Device(); }, true}},
    // Beside the update: the map is what the update is checked against.
    {"Btn_Data_Map", 258, kUpdateButtonTop, kEntryDataMapButton, kEntryDataMapHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.dataMapDialog()->exec(); }, true}},
    // Right above the map, which it offers to open once the import is written (the maker's link holds the
    // place at the map's right).
    {"Btn_Import_CAN_Database", 258, 332, kEntryImportCanDatabaseButton, kEntryImportCanDatabaseHint,
     kNoIcon, {[](TFZadezorereeFirmWare& w) { w.importCanDatabaseDialog()->exec(); }, true}},
    // Beside the import, above the maker's link: the replay checks what the map shows with recorded traffic.
    {"Btn_Simulate", 436, 332, kEntrySimulateButton, kEntrySimulateHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.simulateDialog()->exec(); }, true}},
    // Above the import, the nearest free place to the ESI step: both give the master's side its files.
    {"Btn_PLC_Code", 258, 288, kEntryPlcCodeButton, kEntryPlcCodeHint, kNoIcon,
     {[](TFZadezorereeFirmWare& w) { w.plcCodeDialog()->exec(); }, true}},
};
// clang-format on

TFZadezorereeFirmWare::TFZadezorereeFirmWare(AppContext& ctx)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), versionCheck_(this) {
    setObjectName("TFZadezorereeFirmWare");
    placeControls();
    applyTimerRule();
    setWindowTitle(qs(kMakerName) + qs(kCaptionSuffix));
    L_SW_Code->setText(qs(kSoftwareCode));
    L_SW_Code->adjustSize();
    L_SW_Desc->setText(qs(kConverterDescription));
    L_SW_Desc->adjustSize();
    lockOpenedProject(); // the project the last run left open
    Set_Lang();          // after the lock, which decides whether the project is read-only
}

QPushButton* TFZadezorereeFirmWare::addButton(const Button& button) {
    auto* b = new QPushButton(this);
    b->setObjectName(button.name);
    if (button.icon == kNoIcon) {
        b->setGeometry(button.left, button.top, kStepButtonWidth, kStepButtonHeight);
    } else {
        b->setGeometry(button.left, button.top, kIconButtonSize, kIconButtonSize);
        b->setIcon(style()->standardIcon(button.icon));
        b->setIconSize(QSize(32, 32));
    }
    actions_.insert(b, button.action);
    connect(b, &QPushButton::clicked, this, [this, b] { Btn_Click(b); });
    return b;
}

QLabel* TFZadezorereeFirmWare::addLabel(const char* name, int left, int top, bool bold) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->move(left, top);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void TFZadezorereeFirmWare::placeControls() {
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    L_SW_Code = addLabel("L_SW_Code", 16, 8, false);
    styleCodeLabel(L_SW_Code);
    L_SW_Desc = addLabel("L_SW_Desc", 16, 42, false);
    styleDescriptionLabel(L_SW_Desc);

    LL_Update = addLabel("LL_Update", 208, 19, true);
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->setOpenExternalLinks(false);
    connect(LL_Update, &QLabel::linkActivated, this,
            [this](const QString& link) { ctx_.prompter.openUrl(QUrl(link)); });
    LL_Update->hide();

    for (const Button& b : kButtons)
        if (b.icon != kNoIcon) addButton(b);

    addLabel("L_Begin", 16, 84, true);
    auto* frame = new QFrame(this);
    frame->setObjectName("Shape2");
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(80, 70, 348, 36);
    L_Name_Conf = addLabel("L_Name_Conf", 87, 75, false);
    L_Name_Conf_L2 = addLabel("L_Name_Conf_L2", 87, 88, false);

    for (const StepRow& s : kSteps)
        addLabel(s.label, 16, s.buttonTop + 16, true);
    addLabel("L_Step_8", 16, 436, true)->hide();
    for (const Button& b : kButtons)
        if (b.icon == kNoIcon) addButton(b);
    findChild<QPushButton*>("Btn_EtherCAT_ESI_File")->setText(kEsiCaption);

    L_Tarvio = new ClickableLabel(this);
    L_Tarvio->setObjectName("L_Tarvio");
    L_Tarvio->move(565, kUpdateButtonTop + 16);
    // A pixel-sized font: the address must fit between its fixed place and the window's edge.
    QFont f = L_Tarvio->font();
    f.setBold(true);
    f.setPixelSize(12);
    L_Tarvio->setFont(f);
    L_Tarvio->setText(qs(kMakerWebAddress));
    L_Tarvio->adjustSize();
    connect(L_Tarvio, &ClickableLabel::clicked, this, [this] { ctx_.prompter.openUrl(makerHomePage()); });

    auto* rule = new QFrame(this);
    rule->setObjectName("Shape1");
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(10, kUpdateButtonTop + 51, 674, 1);

    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName("Timer_Update");
    Timer_Update->setInterval(kFirstUpdateCheckMs);
    connect(Timer_Update, &QTimer::timeout, this, &TFZadezorereeFirmWare::Timer_UpdateTimer);
}

template <class D, class... Extra> D* TFZadezorereeFirmWare::built(D*& slot, Extra&... extra) {
    if (slot) return slot;
    slot = new D(ctx_, extra..., this);
    if constexpr (std::is_base_of_v<ProductDialog, D>) languageOrder_.push_back(slot);
    return slot;
}

TFNew_Project* TFZadezorereeFirmWare::newProjectDialog() {
    return built(newProject_);
}
TFOpenConf* TFZadezorereeFirmWare::openConfDialog() {
    return built(openConf_);
}
TFAbout* TFZadezorereeFirmWare::aboutDialog() {
    return built(about_);
}
TFParGen* TFZadezorereeFirmWare::parGenDialog() {
    return built(parGen_);
}
TFEtherCATSlave* TFZadezorereeFirmWare::etherCATSlaveDialog() {
    return built(etherCATSlave_);
}
TFBoot* TFZadezorereeFirmWare::bootDialog() {
    return built(boot_);
}
TFEtherCATSlave_Group* TFZadezorereeFirmWare::etherCATGroupDialog() {
    return built(etherCATGroup_);
}
TFDataMap* TFZadezorereeFirmWare::dataMapDialog() {
    return built(dataMap_);
}
TFSimulate* TFZadezorereeFirmWare::simulateDialog() {
    return built(simulate_);
}
TFPlcCode* TFZadezorereeFirmWare::plcCodeDialog() {
    return built(plcCode_);
}

TFSoftOptions* TFZadezorereeFirmWare::softOptionsDialog() {
    if (!softOptions_) built(softOptions_, versionCheck_)->onLanguageChanged = [this] { Change_Language(); };
    return softOptions_;
}

TFReceiveCAN* TFZadezorereeFirmWare::receiveCANDialog() {
    if (!receiveCAN_) built(receiveCAN_)->setVariableSource(variablesOf(ctx_, Direction::SlaveToMaster));
    return receiveCAN_;
}

TFTransmitCAN* TFZadezorereeFirmWare::transmitCANDialog() {
    if (!transmitCAN_) built(transmitCAN_)->setVariableSource(variablesOf(ctx_, Direction::MasterToSlave));
    return transmitCAN_;
}

TFImportCanDatabase* TFZadezorereeFirmWare::importCanDatabaseDialog() {
    if (!importCanDatabase_) built(importCanDatabase_)->openDataMap = [this] { dataMapDialog()->exec(); };
    return importCanDatabase_;
}

void TFZadezorereeFirmWare::setConfigurationLabels() {
    if (ctx_.state.projectOpen()) {
        L_Name_Conf->setText(ctx_.tr(kEntryOpenedConfiguration));
        // Said where the name is, so that nobody edits a project whose every save will be refused.
        L_Name_Conf_L2->setText(qs(ctx_.state.activeProjectName) +
                                (ctx_.state.projectReadOnly ? ctx_.tr(kEntryReadOnlySuffix) : QString()));
    } else {
        L_Name_Conf->setText(ctx_.tr(kEntryNoConfigurationOpened));
        L_Name_Conf_L2->setText(ctx_.tr(kEntryOpenOrCreateConfiguration));
    }
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->adjustSize();
}

void TFZadezorereeFirmWare::Set_Lang() {
    auto setLabel = [this](const char* name, CatalogEntry entry) {
        auto* l = findChild<QLabel*>(name);
        l->setText(ctx_.tr(entry));
        l->adjustSize();
    };
    setLabel("L_Begin", kEntryBeginLabel);
    for (const StepRow& s : kSteps)
        setLabel(s.label, s.labelEntry);
    setLabel("L_Step_8", kEntryStep8Label);
    for (const Button& b : kButtons) {
        auto* button = findChild<QPushButton*>(b.name);
        if (b.caption) button->setText(ctx_.tr(*b.caption));
        if (b.hint) button->setToolTip(ctx_.tr(*b.hint));
    }
    // The update link keeps its state and follows the language, shown or not.
    LL_Update->setText(newerVersionLink(ctx_.tr(kEntryNewVersionLink)));
    LL_Update->adjustSize();
    setConfigurationLabels();
}

void TFZadezorereeFirmWare::Change_Language() {
    Set_Lang();
    for (ProductDialog* d : languageOrder_)
        d->Set_Lang();
}

void TFZadezorereeFirmWare::applyTimerRule() {
    if (ctx_.state.updateCheckEnabled())
        Timer_Update->start();
    else
        Timer_Update->stop();
}

void TFZadezorereeFirmWare::Btn_Click(QObject* sender) {
    const auto action = actions_.constFind(sender);
    if (action == actions_.cend() || (action->needsProject && !projectAtHand())) return;
    action->run(*this);
}

bool TFZadezorereeFirmWare::projectAtHand() {
    if (!ctx_.state.projectOpen()) {
        ctx_.prompter.error(ctx_.tr(kEntryProjectNotValid));
        return false;
    }
    // A folder removed from outside is never made again by a step: an editor would show defaults and
    // step 7 would send an image of pure defaults to the device.
    std::error_code ec;
    if (!std::filesystem::is_directory(ctx_.state.activeProjectFolder, ec)) {
        ctx_.prompter.error(ctx_.tr(kEntryConfigurationGone) + qs(ctx_.state.activeProjectName));
        return false;
    }
    return true;
}

void TFZadezorereeFirmWare::saveSettings() {
    const SaveResult saved = Save_Setting(ctx_.state);
    if (!saved.ok) ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(ctx_.state.settingsFile(), saved)));
}

void TFZadezorereeFirmWare::showOptions() {
    if (softOptionsDialog()->exec() != QDialog::Accepted) return;
    saveSettings();
    applyTimerRule();
}

void TFZadezorereeFirmWare::lockOpenedProject() {
    if (!ctx_.state.projectOpen() || locking_.take(ctx_.state.activeProjectFolder)) return;
    // The name stays, as for a folder that is gone, so that it is offered again at the next start.
    ctx_.state.activeProjectFolder.clear();
    Set_Files(ctx_.state);
    setConfigurationLabels();
}

void TFZadezorereeFirmWare::Create_New_Project() {
    if (newProjectDialog()->exec() != QDialog::Accepted) return;
    lockOpenedProject();
    setConfigurationLabels();
}

void TFZadezorereeFirmWare::Open_Project() {
    if (openConfDialog()->exec() != QDialog::Accepted) return;
    // Asked before the switch: a project the user declines to open leaves the open one as it was.
    const std::string name = us(openConfDialog()->Name_Conf);
    std::error_code ec;
    if (isSafeProjectName(name) && std::filesystem::is_directory(ctx_.state.projectsFolder / name, ec) &&
        !locking_.take(ctx_.state.projectsFolder / name))
        return;
    // A folder removed since it was listed is not opened: the current project stays active.
    if (!openProject(ctx_.state, name))
        ctx_.prompter.error(ctx_.tr(kEntryConfigurationGone) + openConfDialog()->Name_Conf);
    if (!ctx_.state.projectOpen()) locking_.release();
    setConfigurationLabels();
}

bool TFZadezorereeFirmWare::communicationParametersSettled() {
    const std::filesystem::path& project = ctx_.state.activeProjectFolder;
    if (!compilesWithBuiltInPresets(project)) return true;
    enum Answer { OpenSetCommunication, CompileWithPresets, Cancel };
    const int answer = ctx_.prompter.choose(
        ctx_.compose(builtInPresetsWarning()) + QLatin1Char('\n') + ctx_.tr(kEntryPresetsQuestion),
        {ctx_.tr(kEntryPresetsOpenSetCommunication), ctx_.tr(kEntryPresetsCompileAnyway),
         ctx_.tr(kEntryUpdateCancel)});
    if (answer == CompileWithPresets) return true;
    if (answer != OpenSetCommunication) return false;
    parGenDialog()->exec();
    return !compilesWithBuiltInPresets(project);
}

void TFZadezorereeFirmWare::Update_Device() {
    if (ctx_.refuseWritingProject()) return; // the compile writes the bank files into the project
    if (!communicationParametersSettled()) return;
    if (!dataMapAllowsUpdate(ctx_)) return;
    if (const auto failure = compileProjectToBankFiles(ctx_.state.activeProjectFolder)) {
        ctx_.prompter.error(ctx_.compose(*failure));
        return;
    }
    bootDialog()->exec();
}

void TFZadezorereeFirmWare::Timer_UpdateTimer() {
    Timer_Update->stop();
    // The answer arrives later; a failed check counts as no newer version and hides the link.
    versionCheck_.Check_Version(this, [this](bool newer) { LL_Update->setVisible(newer); });
    Timer_Update->setInterval(kLaterUpdateCheckMs);
    Timer_Update->start();
}

void TFZadezorereeFirmWare::closeEvent(QCloseEvent* event) {
    saveSettings(); // told, but never kept open: a settings file that cannot be written must not trap the
                    // user
    locking_.release();
    event->accept();
}

} // namespace zz
