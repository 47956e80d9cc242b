#include "shell/ui/main_window.h"

#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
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
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "image/compile_project.h"
#include "parameters/ui/par_gen_dialog.h"
#include "shell/project_store.h"
#include "shell/startup.h"
#include "shell/ui/new_project_dialog.h"
#include "shell/ui/open_conf_dialog.h"
#include "update/ui/boot_dialog.h"
#include "workspace/settings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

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
    int labelEntry;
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

// Step buttons: object name, left, top, caption entry (-1: fixed caption), hint entry (-1: none).
struct StepButton {
    const char* name;
    int left;
    int top;
    int caption;
    int hint;
};
constexpr StepButton kStepButtons[] = {
    {"Btn_New", 80, 112, kEntryNewConfigurationButton, kEntryNewConfigurationHint},
    {"Btn_Open", 258, 112, kEntryOpenConfigurationButton, kEntryOpenConfigurationHint},
    {"Btn_Prm_Gen", 80, 156, kEntrySetCommunicationButton, kEntrySetCommunicationHint},
    {"Btn_EtherCAT_Set_Group", 80, 200, kEntryEtherCATSetGroupButton, kEntryEtherCATSetGroupHint},
    {"Btn_EtherCAT_Set_Access", 258, 200, kEntryEtherCATSetAccessButton, kEntryEtherCATSetAccessHint},
    {"Btn_CAN_Rec_Frame", 80, 244, kEntryReceiveFramesButton, kEntryReceiveFramesHint},
    {"Btn_CAN_Send_Frame", 80, 288, kEntrySendFramesButton, kEntrySendFramesHint},
    {"Btn_EtherCAT_ESI_File", 80, 332, -1, -1},
    {"Btn_CreateBin", 80, kUpdateButtonTop, kEntryUpdateDeviceButton, kEntryUpdateDeviceHint},
    // Beside the update: the map is what the update is checked against.
    {"Btn_Data_Map", 258, kUpdateButtonTop, kEntryDataMapButton, kEntryDataMapHint},
};

constexpr const char* kEsiCaption = "EtherCAT ESI File";

} // namespace

TFZadezorereeFirmWare::TFZadezorereeFirmWare(AppContext& ctx, const std::filesystem::path& programFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName("TFZadezorereeFirmWare");
    placeControls();
    const std::optional<Message> workspaceNotCreated = startUp(ctx_.state, ctx_.catalog, programFolder);
    applyTimerRule();
    setWindowTitle(qs(kMakerName) + qs(kCaptionSuffix));
    L_SW_Code->setText(qs(kSoftwareCode));
    L_SW_Code->adjustSize();
    L_SW_Desc->setText(qs(kConverterDescription));
    L_SW_Desc->adjustSize();
    Set_Lang();
    ctx_.clipboard = {};
    buildDialogs();
    // Said once, in the language just loaded, before anything is tried in a workspace that is not there.
    if (workspaceNotCreated) ctx_.prompter.error(ctx_.compose(*workspaceNotCreated));
}

QPushButton* TFZadezorereeFirmWare::addButton(const char* name, int left, int top, int width, int height) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setGeometry(left, top, width, height);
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
    connect(LL_Update, &QLabel::linkActivated, this, [this](const QString& link) { ctx_.prompter.openUrl(QUrl(link)); });
    LL_Update->hide();

    struct Icon {
        const char* name;
        int left;
        QStyle::StandardPixmap pixmap;
    };
    for (const Icon& icon : {Icon{"Btn_Info", 516, QStyle::SP_MessageBoxInformation},
                             Icon{"Btn_Opz", 574, QStyle::SP_FileDialogDetailedView},
                             Icon{"Btn_Close", 632, QStyle::SP_DialogCloseButton}}) {
        QPushButton* b = addButton(icon.name, icon.left, 8, kIconButtonSize, kIconButtonSize);
        b->setIcon(style()->standardIcon(icon.pixmap));
        b->setIconSize(QSize(32, 32));
    }

    addLabel("L_Begin", 16, 84, true);
    auto* frame = new QFrame(this);
    frame->setObjectName("Shape2");
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(80, 70, 348, 36);
    L_Name_Conf = addLabel("L_Name_Conf", 87, 75, false);
    L_Name_Conf_L2 = addLabel("L_Name_Conf_L2", 87, 88, false);

    for (const StepRow& s : kSteps) addLabel(s.label, 16, s.buttonTop + 16, true);
    addLabel("L_Step_8", 16, 436, true)->hide();
    for (const StepButton& b : kStepButtons) addButton(b.name, b.left, b.top, kStepButtonWidth, kStepButtonHeight);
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

void TFZadezorereeFirmWare::buildDialogs() {
    newProject_ = new TFNew_Project(ctx_, this);
    openConf_ = new TFOpenConf(ctx_, this);
    about_ = new TFAbout(ctx_, this);
    softOptions_ = new TFSoftOptions(ctx_, this);
    softOptions_->onLanguageChanged = [this] { Change_Language(); };
    parGen_ = new TFParGen(ctx_, this);
    etherCATSlave_ = new TFEtherCATSlave(ctx_, this);
    boot_ = new TFBoot(ctx_, this);
    receiveCAN_ = new TFReceiveCAN(ctx_, this);
    transmitCAN_ = new TFTransmitCAN(ctx_, this);
    etherCATGroup_ = new TFEtherCATSlave_Group(ctx_, this);
    dataMap_ = new TFDataMap(ctx_, this);
    languageOrder_ = {newProject_,    openConf_,   softOptions_, boot_,          parGen_,
                      etherCATSlave_, receiveCAN_, transmitCAN_, etherCATGroup_, dataMap_};
}

void TFZadezorereeFirmWare::setConfigurationLabels() {
    if (ctx_.state.projectOpen()) {
        L_Name_Conf->setText(ctx_.tr(kEntryOpenedConfiguration));
        L_Name_Conf_L2->setText(qs(ctx_.state.activeProjectName));
    } else {
        L_Name_Conf->setText(ctx_.tr(kEntryNoConfigurationOpened));
        L_Name_Conf_L2->setText(ctx_.tr(kEntryOpenOrCreateConfiguration));
    }
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->adjustSize();
}

void TFZadezorereeFirmWare::Set_Lang() {
    auto setLabel = [this](const char* name, int entry) {
        auto* l = findChild<QLabel*>(name);
        l->setText(ctx_.tr(entry));
        l->adjustSize();
    };
    setLabel("L_Begin", kEntryBeginLabel);
    for (const StepRow& s : kSteps) setLabel(s.label, s.labelEntry);
    setLabel("L_Step_8", kEntryStep8Label);
    for (const StepButton& b : kStepButtons) {
        if (b.caption < 0) continue;
        auto* button = findChild<QPushButton*>(b.name);
        button->setText(ctx_.tr(b.caption));
        button->setToolTip(ctx_.tr(b.hint));
    }
    findChild<QPushButton*>("Btn_Info")->setToolTip(ctx_.tr(kEntryInformationButtonHint));
    findChild<QPushButton*>("Btn_Opz")->setToolTip(ctx_.tr(kEntryOptionsButtonHint));
    findChild<QPushButton*>("Btn_Close")->setToolTip(ctx_.tr(kEntryCloseButtonHint));
    // The update link keeps its state and follows the language, shown or not.
    LL_Update->setText(newerVersionLink(ctx_.tr(kEntryNewVersionLink)));
    LL_Update->adjustSize();
    setConfigurationLabels();
}

void TFZadezorereeFirmWare::Change_Language() {
    Set_Lang();
    for (ProductDialog* d : languageOrder_) d->Set_Lang();
}

void TFZadezorereeFirmWare::applyTimerRule() {
    if (ctx_.state.updateCheckEnabled())
        Timer_Update->start();
    else
        Timer_Update->stop();
}

void TFZadezorereeFirmWare::Btn_Click(QObject* sender) {
    const QString name = sender->objectName();
    if (name == "Btn_New") return Create_New_Project();
    if (name == "Btn_Open") return Open_Project();
    if (name == "Btn_Close") {
        close();
        return;
    }
    if (name == "Btn_Info") {
        about_->exec();
        return;
    }
    if (name == "Btn_Opz") {
        if (softOptions_->exec() == QDialog::Accepted) {
            saveSettings();
            applyTimerRule();
        }
        return;
    }
    if (!projectAtHand()) return;
    if (name == "Btn_Prm_Gen") parGen_->exec();
    else if (name == "Btn_EtherCAT_Set_Access") etherCATSlave_->exec();
    else if (name == "Btn_EtherCAT_Set_Group") etherCATGroup_->exec();
    else if (name == "Btn_CAN_Rec_Frame") receiveCAN_->exec();
    else if (name == "Btn_CAN_Send_Frame") transmitCAN_->exec();
    else if (name == "Btn_EtherCAT_ESI_File") EtherCAT_ESI_File(ctx_);
    else if (name == "Btn_CreateBin") Update_Device();
    else if (name == "Btn_Data_Map") dataMap_->exec();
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

void TFZadezorereeFirmWare::Create_New_Project() {
    if (newProject_->exec() == QDialog::Accepted) setConfigurationLabels();
}

void TFZadezorereeFirmWare::Open_Project() {
    if (openConf_->exec() != QDialog::Accepted) return;
    // A folder removed since it was listed is not opened: the current project stays active.
    if (!openProject(ctx_.state, us(openConf_->Name_Conf))) ctx_.prompter.error(ctx_.tr(kEntryConfigurationGone) + openConf_->Name_Conf);
    setConfigurationLabels();
}

void TFZadezorereeFirmWare::Update_Device() {
    if (!dataMapAllowsUpdate(ctx_)) return;
    if (const auto failure = compileProjectToBankFiles(ctx_.state.activeProjectFolder)) {
        ctx_.prompter.error(ctx_.compose(*failure));
        return;
    }
    boot_->Form_Type = 1;
    boot_->exec();
}

void TFZadezorereeFirmWare::Timer_UpdateTimer() {
    Timer_Update->stop();
    // The answer arrives later; a failed check counts as no newer version and hides the link.
    softOptions_->versionCheck().Check_Version(this, [this](bool newer) { LL_Update->setVisible(newer); });
    Timer_Update->setInterval(kLaterUpdateCheckMs);
    Timer_Update->start();
}

void TFZadezorereeFirmWare::closeEvent(QCloseEvent* event) {
    saveSettings(); // told, but never kept open: a settings file that cannot be written must not trap the user
    event->accept();
}

} // namespace zz
