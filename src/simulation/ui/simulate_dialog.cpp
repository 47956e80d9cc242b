/*
 * Runs the replay window over a model compiled from the active project: either a log file replayed
 * through LogReplay or a live bus run through LivePanel. Both sources hand ReplayStep values to
 * apply(), which marks rows in the two value tables, records input values into history_ for the
 * plot and queues sent frames and events into the two lists. A QTimer drives tick(): for a log it
 * steps lines in slices paced by the wall clock, the speed or a seek target, for a live bus it
 * only refreshes the views. model(), logStart() and present() answer for the source CB_Source
 * selects, so the views read both alike; the summary and the plot are redone at most every
 * kPlotEveryMs while running.
 */
#include "simulation/ui/simulate_dialog.h"

#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "common/ui/named_widget.h"
#include "common/ui/qt_text.h"
#include "image/compile.h"
#include "simulation/log_replay.h"
#include "simulation/replay_text.h"
#include "simulation/rule_rows.h"
#include "simulation/ui/bus_table_model.h"
#include "simulation/ui/live_panel.h"
#include "simulation/ui/replay_plot.h"
#include "simulation/ui/replay_values_model.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace zz {
namespace {

// One slice of playing keeps the window's events waiting at most this long.
constexpr qint64 kSliceMs = 10;
// The timer's interval in milliseconds while playing at a paced speed; as fast as possible and
// seeking use 0, a slice whenever the event loop is free.
constexpr int kSliceTicks = 15;
// The plot is drawn again at most this often while playing.
constexpr qint64 kPlotEveryMs = 250;
// The slider's steps over the log's time.
constexpr int kPositionSteps = 10000;
// The window follows a live bus this often.
constexpr int kLiveEveryMs = 100;
// A live run's plot keeps its points over this much time (its slots, see ValueHistory).
constexpr std::int64_t kLivePlotUs = 3600LL * 1000000;
// The lists keep their latest lines.
constexpr int kSentKept = 2000;
// At most this many events are kept; older ones drop off the front.
constexpr int kEventsKept = 5000;

QString secondsText(std::int64_t us) {
    return QString::number(static_cast<double>(us) / 1e6, 'f', 6);
}

// Both value tables share this setup; the outputs page then hides its Plot column.
QTableView* valuesTable(QWidget* parent, const char* name, ReplayValuesModel* model) {
    auto* table = named<QTableView>(parent, name);
    table->setModel(model);
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setColumnWidth(ReplayValuesModel::Type, 70);
    table->setColumnWidth(ReplayValuesModel::Value, 110);
    table->setColumnWidth(ReplayValuesModel::Unit, 60);
    table->setColumnWidth(ReplayValuesModel::ChangedAt, 110);
    // The names take the room the table has; one still too long keeps its start and its end (a message
    // and its signal), and the tooltip shows it whole.
    table->horizontalHeader()->setSectionResizeMode(ReplayValuesModel::Name, QHeaderView::Stretch);
    table->setTextElideMode(Qt::ElideMiddle);
    // Any key starts an edit, so typing over a selected value replaces it; only cells flags()
    // marks editable open an editor.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    return table;
}

} // namespace

TFSimulate::TFSimulate(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFSimulate");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(1200, 780);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    L_Source = named<QLabel>(this, "L_Source");
    CB_Source = named<QComboBox>(this, "CB_Source");
    // Two items indexed by Source, their texts set by Set_Lang.
    CB_Source->addItems({QString(), QString()});
    top->addWidget(L_Source, 0, 0);
    top->addWidget(CB_Source, 0, 1);
    L_Log = named<QLabel>(this, "L_Log");
    E_Log = named<QLineEdit>(this, "E_Log");
    E_Log->setReadOnly(true);
    Btn_Open_Log = named<QPushButton>(this, "Btn_Open_Log");
    top->addWidget(L_Log, 1, 0);
    top->addWidget(E_Log, 1, 1, 1, 6);
    top->addWidget(Btn_Open_Log, 1, 7);
    Btn_Play = named<QPushButton>(this, "Btn_Play");
    Btn_Pause = named<QPushButton>(this, "Btn_Pause");
    Btn_Step = named<QPushButton>(this, "Btn_Step");
    L_Speed = named<QLabel>(this, "L_Speed");
    CB_Speed = named<QComboBox>(this, "CB_Speed");
    // Three items indexed by Speed, their texts set by Set_Lang.
    CB_Speed->addItems({QString(), QString(), QString()});
    SB_Position = named<QSlider>(this, "SB_Position");
    SB_Position->setOrientation(Qt::Horizontal);
    SB_Position->setRange(0, kPositionSteps);
    L_Time = named<QLabel>(this, "L_Time");
    L_Time->setMinimumWidth(260);
    top->addWidget(Btn_Play, 2, 0);
    top->addWidget(Btn_Pause, 2, 1);
    top->addWidget(Btn_Step, 2, 2);
    top->addWidget(L_Speed, 2, 3, Qt::AlignRight);
    top->addWidget(CB_Speed, 2, 4);
    top->addWidget(SB_Position, 2, 5, 1, 2);
    top->addWidget(L_Time, 2, 7);
    // The panel asks for a freshly compiled model at each connect, and every live step goes
    // through the same apply() as a log's.
    live_ = new LivePanel(ctx_,
                          {[this] { return compiledModel(); },
                           [this](const ReplayStep& step) { apply(step); }, [this] { liveChanged(); }},
                          this);
    top->addWidget(live_, 3, 0, 1, 8);
    top->setColumnStretch(5, 1);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    PC_Pages = named<QTabWidget>(splitter, "PC_Pages");
    // Slave-to-Master values are the inputs the plot draws from; Master-to-Slave values are the
    // outputs that can be typed.
    inputs_ = new ReplayValuesModel(ctx_.catalog, Direction::SlaveToMaster, this);
    outputs_ = new ReplayValuesModel(ctx_.catalog, Direction::MasterToSlave, this);

    auto* inputsPage = new QSplitter(Qt::Horizontal, PC_Pages);
    SG_Inputs = valuesTable(inputsPage, "SG_Inputs", inputs_);
    CH_Plot = named<ReplayPlot>(inputsPage, "CH_Plot");
    inputsPage->setSizes({640, 520});
    PC_Pages->addTab(inputsPage, QString());

    auto* outputsPage = new QWidget(PC_Pages);
    auto* outputsLayout = new QGridLayout(outputsPage);
    L_Outputs_Hint = named<QLabel>(outputsPage, "L_Outputs_Hint");
    L_Outputs_Hint->setWordWrap(true);
    SG_Outputs = valuesTable(outputsPage, "SG_Outputs", outputs_);
    SG_Outputs->hideColumn(ReplayValuesModel::Plot); // the plot draws what the master reads
    L_Sent = named<QLabel>(outputsPage, "L_Sent");
    LB_Sent = named<QListView>(outputsPage, "LB_Sent");
    LB_Sent->setUniformItemSizes(true);
    sent_ = new LatestModel<CanFrame>(
        kSentKept, [](const CanFrame& f) { return qs(candumpLine(f, "can0")).trimmed(); }, this);
    LB_Sent->setModel(sent_);
    LB_Sent->setFont(QFont(QStringLiteral("monospace")));
    outputsLayout->addWidget(L_Outputs_Hint, 0, 0, 1, 2);
    outputsLayout->addWidget(SG_Outputs, 1, 0, 2, 1);
    outputsLayout->addWidget(L_Sent, 1, 1);
    outputsLayout->addWidget(LB_Sent, 2, 1);
    outputsLayout->setColumnStretch(0, 3);
    outputsLayout->setColumnStretch(1, 2);
    PC_Pages->addTab(outputsPage, QString());

    bus_ = new BusTableModel(ctx_, this);
    SG_Bus = named<QTableView>(PC_Pages, "SG_Bus");
    SG_Bus->setModel(bus_);
    SG_Bus->verticalHeader()->setDefaultSectionSize(22);
    SG_Bus->horizontalHeader()->setSectionResizeMode(BusTableModel::Rule, QHeaderView::Stretch);
    SG_Bus->setFont(QFont(QStringLiteral("monospace")));
    PC_Pages->addTab(SG_Bus, QString());

    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QGridLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    M_Summary = named<QPlainTextEdit>(lower, "M_Summary");
    M_Summary->setReadOnly(true);
    L_Events = named<QLabel>(lower, "L_Events");
    LB_Events = named<QListView>(lower, "LB_Events");
    LB_Events->setUniformItemSizes(true);
    events_ = new LatestModel<ReplayEvent>(
        kEventsKept,
        [this](const ReplayEvent& e) {
            // A line without a time is named by its number in the text.
            const QString time =
                e.timed ? secondsText(e.timeUs - logStart()) + QStringLiteral("  ") : QString();
            return time + ctx_.compose(e.text);
        },
        this);
    LB_Events->setModel(events_);
    lowerLayout->addWidget(M_Summary, 0, 0, 2, 1);
    lowerLayout->addWidget(L_Events, 0, 1);
    lowerLayout->addWidget(LB_Events, 1, 1);
    lowerLayout->setColumnStretch(0, 1);
    lowerLayout->setColumnStretch(1, 1);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // The tabs take most of the height, the summary and events the rest.
    splitter->setSizes({520, 170});
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    Btn_Close = named<QPushButton>(this, "Btn_Close");
    buttons->addStretch();
    buttons->addWidget(Btn_Close);
    layout->addLayout(buttons);

    tick_ = new QTimer(this);
    connect(tick_, &QTimer::timeout, this, &TFSimulate::tick);
    connect(Btn_Open_Log, &QPushButton::clicked, this, &TFSimulate::Btn_Open_LogClick);
    connect(Btn_Play, &QPushButton::clicked, this, &TFSimulate::play);
    connect(Btn_Pause, &QPushButton::clicked, this, &TFSimulate::pause);
    connect(Btn_Step, &QPushButton::clicked, this, &TFSimulate::stepOnce);
    // The combo's index is the Speed value, as Set_Lang names the items by Speed.
    connect(CB_Speed, &QComboBox::activated, this, [this](int i) { setSpeed(static_cast<Speed>(i)); });
    // A position the user chose (dragged, clicked or keyed), not one the replay shows.
    connect(SB_Position, &QSlider::sliderReleased, this, [this] {
        // Slider value to log offset: in a 20 s log, 2500 of 10000 seeks to 5 s after the start.
        if (span_) seekTo((span_->lastUs - span_->firstUs) * SB_Position->value() / kPositionSteps);
    });
    connect(SB_Position, &QSlider::actionTriggered, this, [this](int action) {
        // The drag itself seeks on release; page and single steps seek at once to sliderPosition,
        // which already holds the new place while value does not yet.
        if (action == QAbstractSlider::SliderMove || !span_) return;
        seekTo((span_->lastUs - span_->firstUs) * SB_Position->sliderPosition() / kPositionSteps);
    });
    // To just after the event: a timeout is reported at the instant it ran out and takes effect after it.
    connect(LB_Events, &QListView::doubleClicked, this, [this](const QModelIndex& event) {
        // UserRole holds the event's log time; seekTo takes an offset from the log's start.
        seekTo(event.data(Qt::UserRole).toLongLong() + 1 - logStart());
    });
    connect(inputs_, &ReplayValuesModel::pickChanged, this, &TFSimulate::drawPlot);
    connect(outputs_, &ReplayValuesModel::valueTyped, this, &TFSimulate::write);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::accept);
    connect(CB_Source, &QComboBox::activated, this, [this](int i) { setSource(static_cast<Source>(i)); });
    Set_Lang();
    setSource(LogFile);
}

// The views and their models go with the widgets, after the members: they let go of the replay first,
// so that nothing drawn while the dialog closes reads a freed model.
TFSimulate::~TFSimulate() {
    // Stopped first so no tick runs while the views and tables let go of the models.
    tick_->stop();
    for (QAbstractItemView* view :
         std::initializer_list<QAbstractItemView*>{SG_Inputs, SG_Outputs, LB_Sent, LB_Events, SG_Bus})
        view->setModel(nullptr);
    // With nullptr the tables drop their pointer into the replay's model.
    inputs_->show(nullptr);
    outputs_->show(nullptr);
}

void TFSimulate::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntrySimulateCaption) + qs(ctx_.state.activeProjectName));
    L_Log->setText(ctx_.tr(kEntrySimulateLogLabel));
    Btn_Open_Log->setText(ctx_.tr(kEntrySimulateOpenLog));
    Btn_Play->setText(ctx_.tr(kEntrySimulatePlay));
    Btn_Pause->setText(ctx_.tr(kEntrySimulatePause));
    Btn_Step->setText(ctx_.tr(kEntrySimulateStep));
    L_Speed->setText(ctx_.tr(kEntrySimulateSpeed));
    CB_Speed->setItemText(RealTime, ctx_.tr(kEntrySimulateRealTime));
    CB_Speed->setItemText(TenTimes, ctx_.tr(kEntrySimulateTenTimes));
    CB_Speed->setItemText(AsFastAsPossible, ctx_.tr(kEntrySimulateAsFastAsPossible));
    PC_Pages->setTabText(0, ctx_.tr(kEntrySimulateInputsPage));
    PC_Pages->setTabText(1, ctx_.tr(kEntrySimulateOutputsPage));
    PC_Pages->setTabText(2, ctx_.tr(kEntryLiveBusPage));
    L_Source->setText(ctx_.tr(kEntryLiveSource));
    CB_Source->setItemText(LogFile, ctx_.tr(kEntryLiveSourceLog));
    CB_Source->setItemText(LiveInterface, ctx_.tr(kEntryLiveSourceInterface));
    live_->Set_Lang();
    L_Outputs_Hint->setText(ctx_.tr(kEntrySimulateOutputsHint));
    L_Sent->setText(ctx_.tr(kEntrySimulateSent));
    L_Events->setText(ctx_.tr(kEntrySimulateEvents));
    Btn_Close->setText(ctx_.tr(kEntrySimulateClose));
    CH_Plot->setTexts(ctx_.tr(kEntrySimulateNothingPicked), ctx_.tr(kEntrySimulateTimeAxis));
    inputs_->retranslate();
    outputs_->retranslate();
    // The event lines carry their text only in the stored messages, composed on display, so asking
    // again is enough.
    events_->retranslate();
    // The check box column as wide as its title in the language chosen ("Plot", "Grafico", "Kurve").
    SG_Inputs->resizeColumnToContents(ReplayValuesModel::Plot);
    // The time label and the summary hold translated words too.
    showPresent();
    showSummary();
}

void TFSimulate::FormShow() {
    setWindowTitle(ctx_.tr(kEntrySimulateCaption) + qs(ctx_.state.activeProjectName));
    // Each show compiles the project anew, so the window replays the rules as they are now.
    compile();
}

void TFSimulate::hideEvent(QHideEvent* event) {
    live_->disconnectBus(); // no device stays open behind a closed window
    // Stops a playing log, so no tick runs behind the hidden window.
    setMode(Mode::Paused);
    ProductDialog::hideEvent(event);
}

std::optional<ReplayModel> TFSimulate::compiledModel() {
    // Cleared first, so a failure from an earlier compile does not stay in the summary.
    compileFailure_.clear();
    const std::filesystem::path folder = ctx_.state.activeProjectFolder;
    CompileResult compiled = compileProject(folder);
    if (compiled.failure) {
        compileFailure_ = ctx_.tr(kEntrySimulateNotCompiled) + ctx_.compose(*compiled.failure);
        return std::nullopt;
    }
    ReplayModel::Load load = ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
    if (load.failure) {
        compileFailure_ = ctx_.tr(kEntrySimulateNotCompiled) + ctx_.compose(*load.failure);
        return std::nullopt;
    }
    // The rule rows name the CAN entries; signals are bound only when the signals file loaded,
    // otherwise the tables have no signal rows.
    load.model->numberRules(readRuleRows(folder));
    const CanSignals signals = loadCanSignals(folder / kCanSignalsFileName);
    if (signals.status == LoadStatus::Loaded) load.model->bindSignals(signals);
    return std::move(*load.model);
}

void TFSimulate::compile() {
    // The timer and the tables let go of the old model before replay_ is reset below, which
    // destroys it.
    tick_->stop();
    inputs_->show(nullptr);
    outputs_->show(nullptr);
    // The values the user typed stay the master's values in the replay of the banks compiled anew.
    LogReplay::Typed typed = replay_ ? replay_->typed() : LogReplay::Typed{};
    replay_.reset();
    if (auto model = compiledModel()) {
        replay_ = std::make_unique<LogReplay>(std::move(*model));
        replay_->setTyped(std::move(typed));
    }
    // A log that no longer opens with the new model is dropped, and the window shows no log.
    if (replay_ && !logFile_.isEmpty() && replay_->openFile(std::filesystem::path(us(logFile_))))
        logFile_.clear();
    E_Log->setText(logFile_);
    // The new replay starts from the log's beginning, with the typed values written again.
    restart();
}

void TFSimulate::setSource(Source source) {
    CB_Source->setCurrentIndex(source);
    const bool live = source == LiveInterface;
    // The log's file, playing and position controls mean nothing for a live bus.
    for (QWidget* w : std::initializer_list<QWidget*>{L_Log, E_Log, Btn_Open_Log, Btn_Play, Btn_Pause,
                                                      Btn_Step, L_Speed, CB_Speed, SB_Position})
        w->setVisible(!live);
    live_->setVisible(live);
    // The bus table is only filled from a live run.
    PC_Pages->setTabVisible(2, live);
    if (live) {
        setMode(Mode::Paused);
        live_->listInterfaces();
        liveChanged();
    } else {
        // Leaving the live source closes any device before the log is replayed.
        live_->disconnectBus();
        restart();
    }
}

bool TFSimulate::isLive() const {
    return CB_Source->currentIndex() == LiveInterface;
}

const ReplayModel* TFSimulate::model() const {
    // The last connect's run, connected or ended, so an ended run's values stay in view.
    if (isLive()) return live_->bus() ? &live_->bus()->run().model() : nullptr;
    return replay_ ? &replay_->model() : nullptr;
}

std::int64_t TFSimulate::logStart() const {
    if (isLive()) return live_->bus() ? live_->bus()->run().origin() : 0;
    return span_ ? span_->firstUs : 0;
}

std::int64_t TFSimulate::present() const {
    if (isLive()) return live_->bus() ? live_->bus()->run().now() : 0;
    // A replay not yet at its first line is taken to be at the log's start.
    return replay_ ? std::max(replay_->now(), logStart()) : 0;
}

QAbstractItemModel* TFSimulate::bus() const {
    return bus_;
}

void TFSimulate::liveChanged() {
    if (!isLive()) return;
    // A new run shows from its start; the end of one keeps its values in view.
    if (inputs_->shown() != model()) {
        inputs_->show(model());
        outputs_->show(model());
        // The live plot keeps kLivePlotUs of time after the run's origin.
        history_.reset(static_cast<std::size_t>(inputs_->rowCount()), logStart(), logStart() + kLivePlotUs);
        sent_->clear();
        events_->clear();
    }
    // In live mode this starts or stops following the bus by whether it is connected.
    setMode(Mode::Paused);
}

// Back to the log's start: the tables at the initial values but for the master's values the user typed,
// which are written again at the start; only what that sent, no events.
void TFSimulate::restart() {
    if (isLive()) return liveChanged(); // the live run's values, not the log's
    // Collects what writing the typed values again produces; it is applied after the tables are
    // reset, so those values show as changed.
    ReplayStep typed;
    if (replay_) replay_->restart(typed);
    inputs_->show(replay_ ? &replay_->model() : nullptr);
    outputs_->show(replay_ ? &replay_->model() : nullptr);
    // One history slot per input row over the log's span, each numeric row starting with its
    // initial value at the log's start, so its line is drawn from time 0.
    history_.reset(static_cast<std::size_t>(inputs_->rowCount()), logStart(), span_ ? span_->lastUs : 0);
    for (int row = 0; row < inputs_->rowCount(); ++row)
        if (const auto v = inputs_->number(row))
            history_.record(static_cast<std::size_t>(row), logStart(), *v);
    sent_->clear();
    events_->clear();
    if (replay_) apply(typed);
    // Frames and events added during the restart are shown now.
    showLists();
    setMode(Mode::Paused);
}

bool TFSimulate::openLog(const QString& file) {
    const std::filesystem::path path(us(file));
    // A file with bytes but no line of the log's form is some other file: the log shown stays.
    const auto span = logSpan(path);
    // An empty file passes: it is a log with no lines.
    if (!span && QFileInfo(file).size() > 0) {
        ctx_.prompter.error(ctx_.tr(kEntrySimulateLogNotRead) + file);
        return false;
    }
    // Without a replay (the compile failed) the file is only remembered; compile() opens it once
    // one exists.
    if (const auto failure = replay_ ? replay_->openFile(path) : std::nullopt) {
        ctx_.prompter.error(ctx_.compose(*failure));
        return false;
    }
    logFile_ = file;
    // The span is set only once the file opened, so a failing file leaves the slider and time as
    // they were.
    span_ = span;
    E_Log->setText(file);
    restart();
    return true;
}

void TFSimulate::Btn_Open_LogClick() {
    SaveFileRequest request;
    request.initialFolder = logFile_.isEmpty() ? QString() : QFileInfo(logFile_).absolutePath();
    // Opening reuses the save request's fields; no suggested name is given.
    request.filter = ctx_.tr(kEntrySimulateFileFilter) + QStringLiteral(" (*.log *.txt);;* (*)");
    const QString file = ctx_.prompter.openFileName(request);
    if (!file.isEmpty()) openLog(file);
}

bool TFSimulate::playing() const {
    return mode_ != Mode::Paused;
}

void TFSimulate::setMode(Mode mode) {
    if (isLive()) {
        // A live run is never playing: mode_ stays Paused and the timer only follows the bus.
        mode_ = Mode::Paused;
        // The window follows the bus while it is connected.
        if (live_->connected()) {
            plotClock_.start();
            tick_->start(kLiveEveryMs);
        } else {
            tick_->stop();
        }
        showPresent();
        showSummary();
        drawPlot();
        return;
    }
    mode_ = mode;
    // Play and Step need both a replay and an opened log.
    const bool hasLog = replay_ && !logFile_.isEmpty();
    // At the end of the log Play starts it again from the beginning.
    Btn_Play->setEnabled(hasLog && mode != Mode::Playing);
    // Pause stops playing or a seek.
    Btn_Pause->setEnabled(mode != Mode::Paused);
    // Step is offered only while paused and before the log's end.
    Btn_Step->setEnabled(hasLog && !replay_->atEnd() && mode == Mode::Paused);
    // The slider needs a log span to turn its steps into log time.
    SB_Position->setEnabled(replay_ && span_);
    // Opening a log needs a replay to open it with.
    Btn_Open_Log->setEnabled(replay_ != nullptr);
    if (mode == Mode::Paused) {
        tick_->stop();
        showPresent();
        showSummary();
        drawPlot();
        return;
    }
    // The lists are shown before playing, so nothing added while paused waits in a pending change.
    showLists();
    // The log's clock, not the model's, which reads 0 before the first line.
    playFromUs_ = replay_ ? std::max(replay_->now(), logStart()) : 0;
    playClock_.start();
    plotClock_.start();
    // Seeking and as fast as possible use a 0 ms timer; paced playing wakes every kSliceTicks ms.
    tick_->start(mode == Mode::Playing && speed_ != AsFastAsPossible ? kSliceTicks : 0);
}

void TFSimulate::play() {
    if (!replay_ || logFile_.isEmpty()) return;
    // Play at the log's end starts it over instead of doing nothing.
    if (replay_->atEnd()) restart();
    setMode(Mode::Playing);
}

void TFSimulate::pause() {
    setMode(Mode::Paused);
}

void TFSimulate::setSpeed(Speed speed) {
    speed_ = speed;
    CB_Speed->setCurrentIndex(speed);
    if (mode_ == Mode::Playing) setMode(Mode::Playing); // the clock starts again at the new speed
}

void TFSimulate::stepOnce() {
    if (!replay_ || logFile_.isEmpty()) return;
    ReplayStep step;
    replay_->step(step);
    apply(step);
    // Shows the step's result and refreshes Step, which is disabled at the log's end.
    setMode(Mode::Paused);
}

void TFSimulate::seekTo(std::int64_t timeUs) {
    if (!replay_ || logFile_.isEmpty()) return;
    // timeUs counts from the log's start; a negative offset goes to the start.
    const std::int64_t target = logStart() + std::max<std::int64_t>(0, timeUs);
    // A seek during a seek keeps the mode from before the first, so a seek while playing plays on
    // after the target.
    afterSeek_ = mode_ == Mode::Seeking ? afterSeek_ : mode_;
    // A target behind the replay's present is reached by restarting and stepping forward again.
    if (target < replay_->now()) restart();
    seekTarget_ = target;
    setMode(Mode::Seeking);
}

void TFSimulate::tick() {
    if (isLive()) {
        showPresent();
        if (plotClock_.elapsed() >= kPlotEveryMs) {
            plotClock_.restart();
            showSummary();
            drawPlot();
        }
        return;
    }
    // A log tick without a replay stops the timer.
    if (!replay_) return setMode(Mode::Paused);
    // How far this slice may go on the log's clock: the seek's target, the wall clock scaled by the
    // speed, or the end of the log.
    std::int64_t until = std::numeric_limits<std::int64_t>::max();
    if (mode_ == Mode::Seeking)
        until = seekTarget_;
    else if (speed_ != AsFastAsPossible)
        until = playFromUs_ + playClock_.elapsed() * 1000 * (speed_ == TenTimes ? 10 : 1);
    QElapsedTimer slice;
    slice.start();
    ReplayStep step;
    bool reached = false, ended = false;
    // One line at a time, so that every change keeps its own time, until the slice is used.
    while (!reached && !ended && slice.elapsed() < kSliceMs) {
        // The clock is read once per 64 lines, not for every line.
        for (int i = 0; i < 64; ++i) {
            const auto next = replay_->nextTime();
            // A line later than until ends the slice without being taken; with no next line,
            // step() reports the end.
            if (next && *next > until) {
                reached = true;
                break;
            }
            step.clear();
            ended = !replay_->step(step);
            apply(step);
            if (ended) break;
        }
    }
    if (reached) {
        // The timers and timeouts due before the next line.
        step.clear();
        // Brings the replay's clock up to until, so a seek lands on its target and paced playing
        // keeps pace between lines.
        replay_->advanceTo(until, step);
        apply(step);
    }
    // At the log's end everything is shown once more and the timer stops.
    if (ended || replay_->atEnd()) return setMode(Mode::Paused);
    // A seek ends once its target is reached, going back to playing or to paused as before it.
    if (mode_ == Mode::Seeking && reached) return setMode(afterSeek_);
    showPresent();
    if (plotClock_.elapsed() >= kPlotEveryMs) {
        plotClock_.restart();
        showSummary();
        drawPlot();
    }
}

void TFSimulate::apply(const ReplayStep& step) {
    // apply is called only with a replay or a live run present, so model() is set.
    const ReplayModel& model = *this->model();
    for (const VariableChange& c : step.changes) {
        const std::int64_t at = c.timeUs;
        const bool input = c.direction == Direction::SlaveToMaster;
        ReplayValuesModel* table = input ? inputs_ : outputs_;
        // The variable's row, then the rows of the signals it carries.
        const auto note = [&](int row) {
            table->noteChange(row, at);
            // Only inputs are plotted, so outputs get the mark and no history.
            if (!input) return;
            if (const auto v = table->number(row)) history_.record(static_cast<std::size_t>(row), at, *v);
        };
        note(table->variableRow(c.index));
        // A signal of the other direction has no row in this table and is skipped.
        for (const int s : model.signalsOf(c.direction, c.index))
            if (const auto row = table->signalRow(s)) note(*row);
    }
    for (const CanFrame& f : step.sent)
        sent_->add(f);
    for (const ReplayEvent& e : step.events)
        events_->add(e);
}

void TFSimulate::showLists() {
    // Scrolled only when frames were added, so a list with nothing new keeps where the user left
    // it.
    if (sent_->show()) LB_Sent->scrollToBottom();
    events_->show();
}

void TFSimulate::write(int variable, const QString& text) {
    if (isLive()) {
        // What it sends comes back through the run's steps; unconnected, nothing runs to take it.
        if (live_->connected()) live_->bus()->write(variable, us(text));
    } else {
        if (!replay_) return;
        ReplayStep step;
        // The replay writes the value at its present and returns what that produced, frames sent
        // included.
        replay_->write(variable, us(text), step);
        apply(step);
    }
    // The typed value shows at once, even while paused.
    showPresent();
    showSummary();
}

void TFSimulate::showPresent() {
    showLists();
    const std::int64_t now = present();
    inputs_->refresh(now, logStart());
    outputs_->refresh(now, logStart());
    if (isLive()) {
        // A live run shows only the time since its origin; there is no length to show.
        L_Time->setText(live_->bus() ? secondsText(now - logStart()) + ctx_.tr(kEntrySimulateSeconds)
                                     : QString());
        return;
    }
    if (!span_) {
        L_Time->clear();
        return;
    }
    const std::int64_t length = span_->lastUs - span_->firstUs;
    // Clamped to the log: before its first line the time reads 0, past its end the length.
    const std::int64_t at = std::clamp<std::int64_t>(now - span_->firstUs, 0, length);
    // Not moved under the user's drag; 5 s into a 20 s log sets 2500.
    if (!SB_Position->isSliderDown())
        SB_Position->setValue(length > 0 ? static_cast<int>(at * kPositionSteps / length) : 0);
    L_Time->setText(secondsText(at) + ctx_.tr(kEntrySimulateSecondsOf) + secondsText(length) +
                    ctx_.tr(kEntrySimulateSeconds));
}

void TFSimulate::showSummary() {
    if (!compileFailure_.isEmpty()) return M_Summary->setPlainText(compileFailure_);
    QStringList lines;
    if (isLive()) {
        const LiveBus* bus = live_->bus();
        // The bus table is refreshed with the summary, so at most every kPlotEveryMs while
        // connected.
        bus_->show(bus ? bus->run().overview().rows() : std::vector<BusIdentifier>{}, model());
        // What never came is known only once the run has ended.
        const LogRead read = bus && !bus->isOpen() ? LogRead::Whole : LogRead::SoFar;
        if (bus)
            for (const Message& m :
                 summaryLines(bus->run().model().summary(), bus->run().model(), read, FrameSource::LiveBus))
                lines << ctx_.compose(m);
    } else {
        if (!replay_ || logFile_.isEmpty()) return M_Summary->setPlainText(ctx_.tr(kEntrySimulateNoLog));
        // Until the log's end the summary speaks of what was read so far.
        const LogRead read = replay_->atEnd() ? LogRead::Whole : LogRead::SoFar;
        for (const Message& m :
             summaryLines(replay_->model().summary(), replay_->model(), read, FrameSource::Log))
            lines << ctx_.compose(m);
    }
    // Laid out again only when it changed: a long summary costs the window a turn each time.
    const QString text = lines.join('\n');
    if (text != M_Summary->toPlainText()) M_Summary->setPlainText(text);
}

void TFSimulate::drawPlot() {
    std::vector<ReplayPlot::Line> lines;
    // Each line takes its row's displayed name, so a signal shows as its message and name.
    for (const int row : inputs_->pickedRows())
        lines.push_back(
            {static_cast<std::size_t>(row),
             inputs_->data(inputs_->index(row, ReplayValuesModel::Name), Qt::DisplayRole).toString()});
    // history_.seconds() turns log time into the plot's seconds; without a model the plot has no
    // present.
    const double now = model() ? history_.seconds(present()) : 0;
    // A live plot's time axis grows with the run; a log's covers its whole length.
    const double span = isLive() ? now : span_ ? history_.seconds(span_->lastUs) : 0;
    CH_Plot->draw(history_, lines, now, span);
}

} // namespace zz
