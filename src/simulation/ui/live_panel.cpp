/*
 * Builds the live-source controls and owns the LiveBus of the last connect. Connect asks the
 * window's model hook for a freshly compiled model, wraps it in a LiveRun (recording when a file
 * was chosen), opens the bus and reports through connectedChanged; every step of the run goes
 * straight to the stepped hook. The onClosed callback set at connect finishes the record and
 * resets the buttons when the bus closes, whatever closed it. bus_ is kept after a disconnect, so
 * the window can still show the ended run until the next connect replaces it.
 */
#include "simulation/ui/live_panel.h"

#include "catalog/entries.h"
#include "common/ui/named_widget.h"
#include "common/ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zz {

LivePanel::LivePanel(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
    setObjectName("LivePanel");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    L_Plugin = named<QLabel>(this, "L_Plugin");
    CB_Plugin = named<QComboBox>(this, "CB_Plugin");
    L_Interface = named<QLabel>(this, "L_Interface");
    CB_Interface = named<QComboBox>(this, "CB_Interface");
    CB_Interface->setEditable(true); // an interface a plugin cannot list can still be typed
    CB_Interface->setMinimumWidth(120);
    Btn_Connect = named<QPushButton>(this, "Btn_Connect");
    Btn_Disconnect = named<QPushButton>(this, "Btn_Disconnect");
    Btn_Record = named<QPushButton>(this, "Btn_Record");
    CB_Emulate = named<QCheckBox>(this, "CB_Emulate");
    L_Emulate_Warning = named<QLabel>(this, "L_Emulate_Warning");
    L_Emulate_Warning->setWordWrap(true);
    L_Emulate_Warning->setStyleSheet(QStringLiteral("color: #b03000"));
    L_Recording = named<QLabel>(this, "L_Recording");
    grid->addWidget(L_Plugin, 0, 0);
    grid->addWidget(CB_Plugin, 0, 1);
    grid->addWidget(L_Interface, 0, 2);
    grid->addWidget(CB_Interface, 0, 3);
    grid->addWidget(Btn_Connect, 0, 4);
    grid->addWidget(Btn_Disconnect, 0, 5);
    grid->addWidget(Btn_Record, 0, 6);
    grid->addWidget(L_Recording, 0, 7);
    grid->addWidget(CB_Emulate, 1, 0, 1, 2);
    grid->addWidget(L_Emulate_Warning, 1, 2, 1, 6);
    grid->setColumnStretch(7, 1);

    // The interface list follows the plugin: it is cleared first so names from the previous plugin
    // do not stay offered.
    connect(CB_Plugin, &QComboBox::currentTextChanged, this, [this](const QString& plugin) {
        CB_Interface->clear();
        for (const std::string& name : canBusInterfaces(us(plugin)))
            CB_Interface->addItem(qs(name));
    });
    connect(Btn_Connect, &QPushButton::clicked, this, &LivePanel::connectBus);
    connect(Btn_Disconnect, &QPushButton::clicked, this, &LivePanel::disconnectBus);
    connect(Btn_Record, &QPushButton::clicked, this, &LivePanel::Btn_RecordClick);
    // Before the first connect there is no bus; connectBus applies the box's state when it makes
    // one.
    connect(CB_Emulate, &QCheckBox::toggled, this, [this](bool on) {
        if (bus_) bus_->setEmulate(on);
    });
    Set_Lang();
    updateButtons();
}

LivePanel::~LivePanel() {
    // The callback captures this; an empty one keeps a close during destruction from calling back
    // into the panel being destroyed.
    if (bus_) bus_->onClosed({});
    finishRecord();
}

void LivePanel::Set_Lang() {
    L_Plugin->setText(ctx_.tr(kEntryLivePlugin));
    L_Interface->setText(ctx_.tr(kEntryLiveInterface));
    Btn_Connect->setText(ctx_.tr(kEntryLiveConnect));
    Btn_Disconnect->setText(ctx_.tr(kEntryLiveDisconnect));
    Btn_Record->setText(ctx_.tr(kEntryLiveRecord));
    CB_Emulate->setText(ctx_.tr(kEntryLiveEmulate));
    L_Emulate_Warning->setText(ctx_.tr(kEntryLiveEmulateWarning));
    // The recording line shows only once a file was chosen, and follows the language like the
    // other texts.
    L_Recording->setText(recordFile_.isEmpty() ? QString() : ctx_.tr(kEntryLiveRecording) + recordFile_);
}

void LivePanel::listInterfaces() {
    const QString chosen = CB_Plugin->currentText();
    CB_Plugin->clear();
    for (const std::string& plugin : canBusPlugins())
        CB_Plugin->addItem(qs(plugin));
    // SocketCAN reaches every Linux adapter: the first choice where nothing was chosen yet.
    const int keep = CB_Plugin->findText(chosen.isEmpty() ? QStringLiteral("socketcan") : chosen);
    // When the earlier choice, or socketcan, is not among the listed plugins, the first listed
    // plugin stays current, as addItem made it after the clear.
    if (keep >= 0) CB_Plugin->setCurrentIndex(keep);
}

void LivePanel::choose(const QString& plugin, const QString& interface) {
    // A plugin Qt does not list is added, so that a stored choice can still be shown and tried.
    if (CB_Plugin->findText(plugin) < 0) CB_Plugin->addItem(plugin);
    CB_Plugin->setCurrentText(plugin);
    CB_Interface->setCurrentText(interface);
}

bool LivePanel::connectBus() {
    // Any earlier run is closed and its record finished first; assigning bus_ below then destroys
    // the old LiveBus.
    disconnectBus();
    std::optional<ReplayModel> model = hooks_.model();
    if (!model) return false;
    // Read before the model is moved into the run, which leaves *model unusable.
    const std::uint32_t bitRate = model->bitRate();
    const CanInterfaceName name{us(CB_Plugin->currentText()), us(CB_Interface->currentText())};
    LiveRun run(std::move(*model));
    if (!recordFile_.isEmpty()) run.recordTo(std::filesystem::path(us(recordFile_)), name.name);
    bus_ = std::make_unique<LiveBus>(std::move(run), hooks_.stepped);
    bus_->setEmulate(CB_Emulate->isChecked());
    // Runs for every close, a Disconnect or a lost device, so the record and the buttons follow
    // the device however it went.
    bus_->onClosed([this] {
        finishRecord();
        updateButtons();
        hooks_.connectedChanged();
    });
    // The window shows the run before its first step.
    hooks_.connectedChanged();
    // open() gives a failure message when the device cannot be opened, none on success.
    if (const auto failure = bus_->open(name, bitRate)) {
        bus_->run().finish(); // the record of a run that never ran: an empty file
        ctx_.prompter.error(ctx_.compose(Message::entry(kEntryLiveNotOpened).then(*failure)));
        updateButtons();
        hooks_.connectedChanged();
        return false;
    }
    updateButtons();
    hooks_.connectedChanged();
    return true;
}

void LivePanel::disconnectBus() {
    // A bus already closed had its record finished by onClosed, and a bus never made has nothing
    // to close.
    if (!connected()) return;
    bus_->close();
    finishRecord();
    updateButtons();
    hooks_.connectedChanged();
}

void LivePanel::finishRecord() {
    // finish() runs only while recording, so the destructor after a disconnect, or a second close,
    // writes nothing twice.
    if (!bus_ || !bus_->run().recording()) return;
    const SaveResult saved = bus_->run().finish();
    if (!saved.ok)
        ctx_.prompter.error(ctx_.compose(Message::entry(kEntryLiveRecordNotWritten).then(saved.error)));
}

void LivePanel::recordTo(const QString& file) {
    recordFile_ = file;
    // A connected run starts recording at once with the interface name as typed now; otherwise the
    // file is taken up at the next connect.
    if (connected()) bus_->run().recordTo(std::filesystem::path(us(file)), us(CB_Interface->currentText()));
    Set_Lang();
}

void LivePanel::Btn_RecordClick() {
    SaveFileRequest request;
    // The dialog opens where the last record went, or in its own default when none was chosen.
    request.initialFolder = recordFile_.isEmpty() ? QString() : QFileInfo(recordFile_).absolutePath();
    request.suggestedName = QStringLiteral("candump.log");
    request.filter = ctx_.tr(kEntrySimulateFileFilter) + QStringLiteral(" (*.log *.txt);;* (*)");
    const QString file = ctx_.prompter.saveFileName(request);
    if (!file.isEmpty()) recordTo(file);
}

void LivePanel::setEmulate(bool on) {
    CB_Emulate->setChecked(on);
}

void LivePanel::updateButtons() {
    // Plugin and interface are locked while connected, since changing them would not affect the
    // open device.
    Btn_Connect->setEnabled(!connected());
    Btn_Disconnect->setEnabled(connected());
    CB_Plugin->setEnabled(!connected());
    CB_Interface->setEnabled(!connected());
}

} // namespace zz
