/*
 * Builds and runs the device update dialog: fixed-geometry areas for the address octets, the
 * update options and the buttons, plus a status label in the title. Pressing Update tests
 * reachability of the typed address, then stores the choices in the app state, writes the update
 * job and starts the external updater. Pauses during the test and the updater wait process window
 * events, so busy_ and AreasLock keep out a second press, Cancel and edits until the run ends. The
 * constructor calls setEnvironment before any test, because that call creates the ReachabilityTest
 * used by Send_Ping.
 */
#include "update/ui/boot_dialog.h"

#include "catalog/entries.h"
#include "common/fixed_texts.h"
#include "update/ui/pause_with_events.h"
#include "update/ui/updater_progress.h"
#include "update/update_job.h"

#include <QScopedValueRollback>
#include <QScreen>

namespace zz {
namespace {

constexpr int kWidth = 449;
constexpr int kTitleHeight = 69;
constexpr int kAddressHeight = 49;
constexpr int kOptionsHeight = 72;
constexpr int kButtonsHeight = 40;

constexpr int kOctetLefts[4] = {35, 91, 147, 203};
constexpr int kOctetWidth = 41;
// In UpdateOption order.
constexpr CatalogEntry kOptionEntries[3] = {kEntryUpdateFirmwareAndConfiguration, kEntryUpdateFirmware,
                                            kEntryUpdateConfiguration};

// Each area spans the full dialog width from the given top. The areas stack because each top is
// the sum of the heights above it.
QWidget* area(QWidget* parent, const char* name, int top, int height) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(0, top, kWidth, height);
    return w;
}

// Locks the areas for as long as it lives.
class AreasLock {
  public:
    // Holds a reference, so the array must outlive the lock. In Btn_UpdateClick it is the dialog's
    // own member.
    explicit AreasLock(const std::array<QWidget*, 3>& areas) : areas_(areas) {
        for (QWidget* w : areas_)
            w->setEnabled(false);
    }
    // Re-enabling on destruction covers every return from Btn_UpdateClick, the early ones
    // included.
    ~AreasLock() {
        for (QWidget* w : areas_)
            w->setEnabled(true);
    }
    AreasLock(const AreasLock&) = delete;
    AreasLock& operator=(const AreasLock&) = delete;

  private:
    const std::array<QWidget*, 3>& areas_;
};

QPushButton* button(QWidget* parent, const char* name, int left, int width) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(left, 6, width, 28);
    b->setAutoDefault(false); // Enter in an octet field must not press a button
    return b;
}

} // namespace

TFBoot::TFBoot(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFBoot");
    setEnvironment({});
    placeControls();
    Set_Lang();
}

void TFBoot::placeControls() {
    // The height is the sum of the four stacked areas: 69 + 49 + 72 + 40 = 230 pixels.
    setFixedSize(kWidth, kTitleHeight + kAddressHeight + kOptionsHeight + kButtonsHeight);

    title_ = new TitleArea(this, kTitleHeight);
    title_->setGeometry(0, 0, kWidth, kTitleHeight);
    L_Update_Status = new QLabel(title_);
    L_Update_Status->setObjectName("L_Update_Status");
    // Starts at x 160 and stops 12 pixels short of the right edge, so it is 449 - 160 - 12 = 277
    // pixels wide.
    L_Update_Status->setGeometry(160, 4, kWidth - 160 - 12, 36);
    L_Update_Status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L_Update_Status->setWordWrap(true);

    QWidget* address = area(this, "P_IP_Address", kTitleHeight, kAddressHeight);
    L_IP_Address = new QLabel(address);
    L_IP_Address->setObjectName("L_IP_Address");
    L_IP_Address->setGeometry(16, 2, 400, 18);
    for (int i = 0; i < 4; ++i) {
        E_IP[i] = new OctetField(address);
        E_IP[i]->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        E_IP[i]->setGeometry(kOctetLefts[i], 22, kOctetWidth, 21);
        E_IP[i]->setText(QStringLiteral("0"));
        if (i > 0) {
            // Each field is chained to its successor. Each dot sits 5 pixels past the previous
            // field: 35 + 41 + 5 = 81 for the first, before the next field at 91.
            E_IP[i - 1]->setNextField(E_IP[i]);
            auto* dot = new QLabel(QStringLiteral("."), address);
            dot->setGeometry(kOctetLefts[i - 1] + kOctetWidth + 5, 22, 8, 21);
        }
    }

    QWidget* options = area(this, "P_Options", kTitleHeight + kAddressHeight, kOptionsHeight);
    L_Update_Option = new QLabel(options);
    L_Update_Option->setObjectName("L_Update_Option");
    L_Update_Option->setGeometry(16, 2, 400, 18);
    CB_Update_Options = new QComboBox(options); // not editable: no typing
    CB_Update_Options->setObjectName("CB_Update_Options");
    CB_Update_Options->setGeometry(35, 20, 382, 22);
    CB_Update_Option_Read_Back = new QCheckBox(options);
    CB_Update_Option_Read_Back->setObjectName("CB_Update_Option_Read_Back");
    CB_Update_Option_Read_Back->setGeometry(35, 46, 382, 20);

    QWidget* buttons =
        area(this, "P_Buttons", kTitleHeight + kAddressHeight + kOptionsHeight, kButtonsHeight);
    Btn_Cancel = button(buttons, "Btn_Cancel", 16, 110);
    Btn_Update = button(buttons, "Btn_Update", 134, 228);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFBoot::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
    // These three areas are what AreasLock disables. The title area stays enabled, so the status
    // label remains readable during a run.
    inputAreas_ = {address, options, buttons};

    QWidget* order[] = {E_IP[0],    E_IP[1],           E_IP[2],
                        E_IP[3],    CB_Update_Options, CB_Update_Option_Read_Back,
                        Btn_Cancel, Btn_Update};
    // Sets the tab order pair by pair along the array, from the first octet to the Update button.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFBoot::setEnvironment(const BootEnvironment& environment) {
    environment_ = environment;
    // A null echo falls back to the dialog's own IcmpEcho, whose callback processes events between
    // poll slices.
    EchoFacility& echo = environment_.echo ? *environment_.echo : icmpEcho_;
    // Recreated on every call so the test uses the new clock and facility. Its pause refreshes the
    // seconds counter before processing events.
    test_ = std::make_unique<ReachabilityTest>(echo, environment_.nowMs, [this](int ms) {
        showTestSeconds();
        pauseProcessingEvents(ms);
    });
}

void TFBoot::showTestSeconds() {
    // Integer division truncates, so 2600 ms elapsed shows 2.
    const std::int64_t seconds = (environment_.nowMs() - testStartMs_) / 1000;
    L_Update_Status->setText(ctx_.tr(kEntryTestingDevice) + QString::number(seconds));
}

void TFBoot::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryUpdateCaption));
    title_->description()->setText(ctx_.tr(kEntryUpdateDescription));
    L_IP_Address->setText(ctx_.tr(kEntryUpdateIpAddressLabel));
    for (int i = 0; i < 4; ++i)
        E_IP[i]->setToolTip(ctx_.tr(kEntryUpdateFirstOctetHint + i));
    L_Update_Option->setText(ctx_.tr(kEntryUpdateOptionsLabel));
    // Clearing before refilling keeps a language change from duplicating items. The selection goes
    // back to the first option, and FormShow then restores the saved one.
    CB_Update_Options->clear();
    for (CatalogEntry entry : kOptionEntries)
        CB_Update_Options->addItem(ctx_.tr(entry));
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Options->setToolTip(ctx_.tr(kEntryUpdateOptionsHint));
    CB_Update_Option_Read_Back->setText(ctx_.tr(kEntryUpdateReadBack));
    CB_Update_Option_Read_Back->setToolTip(ctx_.tr(kEntryUpdateReadBackHint));
    Btn_Cancel->setText(ctx_.tr(kEntryUpdateCancel));
    Btn_Cancel->setToolTip(ctx_.tr(kEntryUpdateCancelHint));
    Btn_Update->setText(ctx_.tr(kEntryUpdateExecute));
    Btn_Update->setToolTip(ctx_.tr(kEntryUpdateExecuteHint));
}

void TFBoot::FormShow() {
    Set_Lang();
    title_->code()->setText(qs(kSoftwareCode));
    L_Update_Status->clear(); // it tells about the latest test or update of this showing only
    // Centres the dialog on the available area of its screen; without a screen it stays where it
    // is.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // An address that does not split (a hand-edited settings file) leaves the fields as they are.
    if (const auto octets = splitDottedAddress(ctx_.state.lastIpAddress))
        for (int i = 0; i < 4; ++i)
            E_IP[i]->setText(qs((*octets)[i]));
    // updateOptionAt maps any index other than 1 or 2 to the first option, so a stale stored index
    // still selects a valid item.
    CB_Update_Options->setCurrentIndex(static_cast<int>(updateOptionAt(ctx_.state.updateOptionIndex)));
    CB_Update_Option_Read_Back->setChecked(ctx_.state.readBack);
    E_IP[0]->setFocus();
}

OctetTexts TFBoot::typedOctets() const {
    OctetTexts octets;
    for (int i = 0; i < 4; ++i)
        octets[i] = us(E_IP[i]->text());
    return octets;
}

bool TFBoot::Send_Ping() {
    // The start time is set before the first display, so the counter begins at 0.
    testStartMs_ = environment_.nowMs();
    showTestSeconds();
    const bool reached = test_->Send_Ping(joinOctets(typedOctets()));
    // The counter is cleared once the test ends, whether it passed or failed.
    L_Update_Status->clear();
    return reached;
}

bool TFBoot::Compile_XML_Parameter_New_Boot() {
    const AppState& s = ctx_.state;
    // The address and options are read from the widgets again. AreasLock has kept them unchanged
    // since the test, so the job names the tested address.
    const UpdateJob job{joinOctets(typedOctets()), updateOptionAt(CB_Update_Options->currentIndex()),
                        CB_Update_Option_Read_Back->isChecked(), s.masterFolder, s.activeProjectFolder};
    const SaveResult saved = writeUpdateJob(job, s.workspaceFolder);
    if (!saved.ok) ctx_.prompter.error(ctx_.compose(jobNotWritten(s.workspaceFolder, saved)));
    return saved.ok;
}

void TFBoot::Btn_UpdateClick() {
    if (busy_) return; // the press arrived while the window processed events during a test or an update
    // Restores busy_ to false on every return, including those after a failed test or a failed job
    // write.
    const QScopedValueRollback<bool> busy(busy_, true);
    const AreasLock lock(inputAreas_);
    if (!Send_Ping()) {
        const ReachabilityFailure failure = test_->failureReport();
        if (failure.warning)
            ctx_.prompter.warning(ctx_.compose(failure.message));
        else
            ctx_.prompter.error(ctx_.compose(failure.message));
        return;
    }
    AppState& s = ctx_.state;
    // The choices are stored only after a passed test and before the job is written, so they are
    // kept even if writing fails.
    s.lastIpAddress = joinOctets(typedOctets());
    s.updateOptionIndex = CB_Update_Options->currentIndex();
    s.readBack = CB_Update_Option_Read_Back->isChecked();
    if (!Compile_XML_Parameter_New_Boot()) return; // no job, no updater
    runUpdater();
}

// The wait keeps every window painting behind an application-modal progress window.
void TFBoot::runUpdater() {
    // Lives on the stack for the whole wait; being application-modal, it keeps input away from
    // other windows while pauses process events.
    UpdaterProgress progress(ctx_, this);
    progress.show();
    const std::int64_t start = steadyMilliseconds();
    ProgramWait wait;
    wait.limitMs = environment_.updaterWaitLimitMs;
    // Captures progress and start by reference, which holds because Start_Program returns before
    // either leaves scope.
    wait.pause = [&](int ms) {
        progress.setElapsed(steadyMilliseconds() - start);
        pauseProcessingEvents(ms);
    };
    const ProgramRun run = Start_Program(updaterPath(ctx_.state.workspaceFolder), {}, wait);
    // StillRunning shows nothing here: the updater keeps running and Start_Program has arranged
    // for it to be reaped later.
    progress.hide();
    if (run.outcome == ProgramRun::Outcome::NotStarted)
        ctx_.prompter.error(ctx_.tr(kEntryUpdaterNotStarted) + qs(run.error));
    else if (run.outcome == ProgramRun::Outcome::Ended)
        L_Update_Status->setText(run.exitStatus == 0 ? ctx_.tr(kEntryUpdaterEnded)
                                                     : ctx_.tr(kEntryUpdaterEndedWithStatus) +
                                                           QString::number(run.exitStatus));
}

void TFBoot::reject() {
    // busy_ is set only inside Btn_UpdateClick, so reject is ignored only for the length of one
    // test or one updater wait.
    if (!busy_) ProductDialog::reject();
}

} // namespace zz
