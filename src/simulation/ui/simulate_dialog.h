#pragma once
// The replay dialog: a recorded CAN log (candump -l), or a live CAN interface, played through the banks
// the project compiles to.
// The Slave-to-Master page shows what the master reads, live, and plots the rows picked; the
// Master-to-Slave page takes the values the master writes and lists the frames the converter sends;
// below, the summary so far and the events, which jump to their time. Playing runs in slices between
// the window's events, so the window never waits on the replay. On a live interface the Bus page lists
// the identifiers seen, and the tables, plot and lists follow the bus as it comes.
#include "catalog/ui/product_dialog.h"
#include "simulation/can_log.h"
#include "simulation/log_span.h"
#include "simulation/replay_model.h"
#include "simulation/ui/latest_model.h"
#include "simulation/value_history.h"

#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;
class QTimer;

namespace zz {

class BusTableModel;
class LivePanel;
class LogReplay;
class ReplayPlot;
class ReplayValuesModel;

class TFSimulate : public ProductDialog {
    Q_OBJECT
  public:
    enum Speed { RealTime, TenTimes, AsFastAsPossible };
    enum Source { LogFile, LiveInterface };

    TFSimulate(AppContext& ctx, QWidget* parent);
    ~TFSimulate() override;
    void Set_Lang() override;

    // Opens `file` and goes to its start; false (after telling the user) when it cannot be read.
    bool openLog(const QString& file);
    void Btn_Open_LogClick();
    void play();
    void pause();
    // One line of the log.
    void stepOnce();
    void setSpeed(Speed speed);
    // Goes to `timeUs` on the log's clock (from its first line), replaying from the start when it lies
    // before the present.
    void seekTo(std::int64_t timeUs);

    // A log file or a live interface: the controls of the one chosen are shown.
    void setSource(Source source);
    LivePanel* live() const { return live_; }
    QAbstractItemModel* bus() const;

    bool playing() const;
    // The replay of the log against the compiled banks; none when the project does not compile.
    const LogReplay* replay() const { return replay_.get(); }
    ReplayValuesModel* inputs() const { return inputs_; }
    ReplayValuesModel* outputs() const { return outputs_; }
    // The frames sent and the events so far (the latest of them), as their lists show them.
    QAbstractItemModel* sentFrames() const { return sent_; }
    QAbstractItemModel* events() const { return events_; }

  protected:
    // Compiles the project again: the banks may have changed since the dialog was last open.
    void FormShow() override;
    void hideEvent(QHideEvent* event) override;

  private:
    enum class Mode { Paused, Playing, Seeking };

    void compile();
    void restart();
    void tick();
    void apply(const ReplayStep& step);
    // Shows the frames and events added to the lists since last shown.
    void showLists();
    void write(int variable, const QString& text);
    void showPresent();
    void showSummary();
    void drawPlot();
    void setMode(Mode mode);
    // The model the tables show: the live run's on a live interface, the log's otherwise.
    const ReplayModel* model() const;
    bool isLive() const;
    std::optional<ReplayModel> compiledModel();
    // A live run started or ended: the tables show its model from its start.
    void liveChanged();
    std::int64_t logStart() const;
    std::int64_t present() const;

    std::unique_ptr<LogReplay> replay_;
    QString compileFailure_;
    QString logFile_;
    std::optional<LogSpan> span_;
    ValueHistory history_;
    Mode mode_ = Mode::Paused;
    Mode afterSeek_ = Mode::Paused;
    Speed speed_ = RealTime;
    std::int64_t seekTarget_ = 0;
    std::int64_t playFromUs_ = 0;
    QElapsedTimer playClock_, plotClock_;
    QTimer* tick_ = nullptr;

    QLabel* L_Log = nullptr;
    QLineEdit* E_Log = nullptr;
    QPushButton* Btn_Open_Log = nullptr;
    QPushButton* Btn_Play = nullptr;
    QPushButton* Btn_Pause = nullptr;
    QPushButton* Btn_Step = nullptr;
    QLabel* L_Speed = nullptr;
    QComboBox* CB_Speed = nullptr;
    QSlider* SB_Position = nullptr;
    QLabel* L_Time = nullptr;
    QTabWidget* PC_Pages = nullptr;
    QTableView* SG_Inputs = nullptr;
    ReplayPlot* CH_Plot = nullptr;
    QLabel* L_Outputs_Hint = nullptr;
    QTableView* SG_Outputs = nullptr;
    QLabel* L_Sent = nullptr;
    QListView* LB_Sent = nullptr;
    QPlainTextEdit* M_Summary = nullptr;
    QLabel* L_Events = nullptr;
    QListView* LB_Events = nullptr;
    QPushButton* Btn_Close = nullptr;
    QLabel* L_Source = nullptr;
    QComboBox* CB_Source = nullptr;
    LivePanel* live_ = nullptr;
    QTableView* SG_Bus = nullptr;
    BusTableModel* bus_ = nullptr;
    ReplayValuesModel* inputs_ = nullptr;
    ReplayValuesModel* outputs_ = nullptr;
    LatestModel<CanFrame>* sent_ = nullptr;
    LatestModel<ReplayEvent>* events_ = nullptr;
};

} // namespace zz
