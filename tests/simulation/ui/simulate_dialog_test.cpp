// The replay dialog: a log played through the banks the project compiles to, the values the master
// reads with their changes marked and plotted, the frames the converter sends for the master's values,
// the events that jump to their time, and a project that does not compile.
#include "catalog/entries.h"
#include "shell/project_store.h"
#include "simulation/log_replay.h"
#include "simulation/ui/replay_plot.h"
#include "simulation/ui/replay_values_model.h"
#include "simulation/ui/replay_window_project.h"
#include "simulation/ui/simulate_dialog.h"
#include "support/test_workspace.h"

#include <QChart>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <fstream>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// 25.0, an identifier without a rule, 40.0, then silence (the frame is lost at 2 s) and another one.
constexpr const char* kLog = "(1700000000.000000) can0 181#0000C841\n"
                             "(1700000000.500000) can0 7FF#00\n"
                             "(1700000001.000000) can0 181#00002042\n"
                             "(1700000004.000000) can0 7FE#01\n";

using test::writeText;

struct Dialog {
    test::TestWorkspace ws;
    fs::path project;
    TFSimulate dialog{ws.ctx, nullptr};

    explicit Dialog(const char* variables = test::kReplayWindowVariables) {
        createProject(ws.state, "Plant1");
        project = ws.state.activeProjectFolder;
        test::writeReplayWindowProject(project, 1000, variables);
        dialog.show();
    }
    void open(const std::string& log = kLog) {
        const fs::path file = ws.folder() / "machine.log";
        writeText(file, log);
        ws.prompter.openAnswers = {QString::fromStdString(file.string())};
        dialog.findChild<QPushButton*>("Btn_Open_Log")->click();
    }
    void playToEnd() {
        dialog.setSpeed(TFSimulate::AsFastAsPossible);
        dialog.findChild<QPushButton*>("Btn_Play")->click();
        QTRY_VERIFY(!dialog.playing());
    }
    QString text(ReplayValuesModel* m, int row, int column) const {
        return m->data(m->index(row, column), Qt::DisplayRole).toString();
    }
    QStringList items(QAbstractItemModel* list) const {
        QStringList out;
        for (int i = 0; i < list->rowCount(); ++i)
            out << list->index(i, 0).data().toString();
        return out;
    }
    QStringList events() const { return items(dialog.events()); }
    QStringList sent() const { return items(dialog.sentFrames()); }
};

} // namespace

class SimulateDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsWhatTheMasterReadsFromTheStartToTheEnd() {
        Dialog d;
        d.open();
        ReplayValuesModel* in = d.dialog.inputs();
        QCOMPARE(d.text(in, 0, ReplayValuesModel::Name), QString("Boiler temperature"));
        QCOMPARE(d.text(in, 0, ReplayValuesModel::Value), QString("21.5")); // its initial value
        d.dialog.findChild<QPushButton*>("Btn_Step")->click();
        QCOMPARE(d.text(in, 0, ReplayValuesModel::Value), QString("25"));
        QCOMPARE(d.text(in, 0, ReplayValuesModel::ChangedAt), QString("0.000000"));
        QVERIFY(in->data(in->index(0, ReplayValuesModel::Value), Qt::BackgroundRole).isValid()); // marked
        d.playToEnd();
        QVERIFY(d.dialog.replay()->atEnd());
        QCOMPARE(d.text(in, 0, ReplayValuesModel::ChangedAt), QString("1.000000"));
        QCOMPARE(d.text(in, 0, ReplayValuesModel::Value), QString("40"));
        QVERIFY(!in->data(in->index(0, ReplayValuesModel::Value), Qt::BackgroundRole).isValid()); // 3 s ago
        const QStringList events = d.events();
        QVERIFY2(events.filter("0.500000").size() == 1, qPrintable(events.join('\n'))); // 0x7FF: no rule
        QVERIFY2(events.filter("2.000000").size() == 1, qPrintable(events.join('\n'))); // 0x181 lost
        QVERIFY(!d.dialog.findChild<QPlainTextEdit*>("M_Summary")->toPlainText().isEmpty());
        QVERIFY(!d.dialog.findChild<QPushButton*>("Btn_Step")->isEnabled());
    }

    // At the end of the log Play is the way back: it starts the log again from its beginning.
    void playAtTheEndStartsAgainFromTheBeginning() {
        Dialog d;
        d.open();
        d.playToEnd();
        auto* play = d.dialog.findChild<QPushButton*>("Btn_Play");
        QVERIFY(play->isEnabled());
        d.dialog.setSpeed(TFSimulate::RealTime);
        play->click();
        QVERIFY(d.dialog.playing());
        QVERIFY(!d.dialog.replay()->atEnd());
        QVERIFY(d.dialog.replay()->now() <= std::int64_t{1700000000000000} + 100000);
        QTRY_VERIFY(d.dialog.replay()->model().summary().framesRead >= 1);
        d.dialog.pause();
        QVERIFY(!d.dialog.replay()->atEnd()); // at the log's own speed, four seconds from the end
    }

    // Before the log's end every entry not reached yet would read as one whose frame never came.
    void saysWhatNeverCameOnlyOnceTheWholeLogIsRead() {
        Dialog d;
        d.open("(1700000000.000000) can0 7FF#00\n(1700000001.000000) can0 7FF#01\n");
        const auto summary = [&] { return d.dialog.findChild<QPlainTextEdit*>("M_Summary")->toPlainText(); };
        const QString neverCame = d.ws.ctx.tr(kEntryReplayEntriesNeverSeen);
        const QString neverFed = d.ws.ctx.tr(kEntryReplayVariablesNeverFed);
        d.dialog.findChild<QPushButton*>("Btn_Step")->click();
        QVERIFY2(!summary().contains(neverCame) && !summary().contains(neverFed), qPrintable(summary()));
        d.playToEnd();
        QVERIFY2(summary().contains(neverCame + "receive rule row 1 (0x181)"), qPrintable(summary()));
        QVERIFY2(summary().contains(neverFed + "Boiler temperature"), qPrintable(summary()));
    }

    void playsOnTheLogsClockAtTenTimesItsSpeed() {
        Dialog d;
        d.open();
        d.dialog.setSpeed(TFSimulate::TenTimes);
        QElapsedTimer played;
        played.start();
        d.dialog.play();
        QTRY_VERIFY_WITH_TIMEOUT(!d.dialog.playing(), 10000);
        // Four seconds of log at ten times: not at once, and every line read at its own time.
        QVERIFY(played.elapsed() >= 300);
        QVERIFY(d.dialog.replay()->atEnd());
        QCOMPARE(d.text(d.dialog.inputs(), 0, ReplayValuesModel::ChangedAt), QString("1.000000"));
        QCOMPARE(d.dialog.replay()->model().summary().framesRead, 4u);
        QCOMPARE(d.events().filter("2.000000").size(), 1);
    }

    void plotsThePickedRowsAsStepsOverTheLogsTime() {
        Dialog d;
        d.open();
        ReplayValuesModel* in = d.dialog.inputs();
        in->setData(in->index(0, ReplayValuesModel::Plot), Qt::Checked, Qt::CheckStateRole);
        d.playToEnd();
        auto* chart = d.dialog.findChild<ReplayPlot*>("CH_Plot")->chart();
        QCOMPARE(chart->series().size(), 1);
        auto* line = static_cast<QLineSeries*>(chart->series().front());
        QCOMPARE(line->name(), QString("Boiler temperature"));
        // 21.5 at the start, 25 at 0 s, 40 at 1 s held to the end at 4 s.
        const QList<QPointF> expected{{0, 21.5}, {0, 25}, {1, 25}, {1, 40}, {4, 40}};
        QCOMPARE(line->points(), expected);
        // Back to the start (the log replayed from its first line): the row stays picked.
        d.dialog.seekTo(0);
        QTRY_VERIFY(!d.dialog.playing());
        QCOMPARE(in->pickedRows(), std::vector<int>{0});
        QCOMPARE(chart->series().size(), 1);
    }

    void turnsTheMastersValuesIntoTheFramesTheConverterSends() {
        Dialog d;
        d.open();
        ReplayValuesModel* out = d.dialog.outputs();
        QCOMPARE(d.text(out, 0, ReplayValuesModel::Name), QString("Temperature setpoint"));
        QVERIFY(out->flags(out->index(0, ReplayValuesModel::Value)) & Qt::ItemIsEditable);
        QVERIFY(out->setData(out->index(0, ReplayValuesModel::Value), "300", Qt::EditRole));
        QCOMPARE(d.text(out, 0, ReplayValuesModel::Value), QString("300"));
        const QStringList sent = d.sent();
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.front().endsWith(" can0 201#2C01"), qPrintable(sent.front()));
        // The same value again changes no byte: nothing more is sent.
        out->setData(out->index(0, ReplayValuesModel::Value), "300", Qt::EditRole);
        QCOMPARE(d.sent().size(), 1);
    }

    // A value the user typed is the master's until the user types another: through a seek back by the
    // slider or an event, a pause, and a replay from the start; the frames after the jump carry it.
    void aTypedValueStaysTheMastersThroughSeeksAndReplays() {
        Dialog d;
        d.open();
        ReplayValuesModel* out = d.dialog.outputs();
        d.dialog.stepOnce();
        d.dialog.stepOnce();
        QVERIFY(out->setData(out->index(0, ReplayValuesModel::Value), "300", Qt::EditRole));
        d.playToEnd();
        const auto holds = [&](const char* where) {
            QVERIFY2(d.text(out, 0, ReplayValuesModel::Value) == "300", where);
            const QStringList sent = d.sent();
            QVERIFY2(sent.size() == 1 && sent.front().endsWith(" can0 201#2C01"),
                     qPrintable(sent.join('\n')));
            // Sent again at the log's first frame, where the replay starts.
            QVERIFY2(sent.front().startsWith("(1700000000.000000)"), qPrintable(sent.front()));
        };
        // The slider to the start.
        auto* slider = d.dialog.findChild<QSlider*>("SB_Position");
        slider->triggerAction(QAbstractSlider::SliderToMinimum);
        QTRY_VERIFY(!d.dialog.playing());
        holds("slider");
        // An event double-clicked.
        d.playToEnd();
        const auto lost = d.dialog.events()->match(d.dialog.events()->index(0, 0), Qt::DisplayRole,
                                                   "2.000000", -1, Qt::MatchStartsWith);
        QCOMPARE(lost.size(), 1);
        Q_EMIT d.dialog.findChild<QListView*>("LB_Events")->doubleClicked(lost.front());
        QTRY_VERIFY(!d.dialog.playing());
        holds("event");
        // Play from the end: the log again from its start.
        d.dialog.play();
        d.dialog.pause();
        holds("replay from the start");
        // Another value typed replaces it.
        QVERIFY(out->setData(out->index(0, ReplayValuesModel::Value), "5", Qt::EditRole));
        d.playToEnd();
        slider->triggerAction(QAbstractSlider::SliderToMinimum);
        QTRY_VERIFY(!d.dialog.playing());
        QCOMPARE(d.text(out, 0, ReplayValuesModel::Value), QString("5"));
    }

    // A line without a time is listed by its number, not at a time it does not have; names are whole in
    // their tooltip.
    void aLineWithoutATimeAndLongNames() {
        Dialog d;
        d.open("garbage\n(1700000000.000000) can0 181#0000C841\n");
        d.playToEnd();
        QVERIFY2(d.events().contains(d.ws.ctx.tr(kEntryReplayEventMalformed) + "1"),
                 qPrintable(d.events().join('\n')));
        ReplayValuesModel* in = d.dialog.inputs();
        QCOMPARE(in->data(in->index(0, ReplayValuesModel::Name), Qt::ToolTipRole).toString(),
                 QString("Boiler temperature"));
        QCOMPARE(d.dialog.findChild<QTableView*>("SG_Inputs")->textElideMode(), Qt::ElideMiddle);
    }

    // The replay is a member and goes before the widgets: the views and the table models have let go of
    // it by then.
    void theTablesLetGoOfTheReplayBeforeItIsFreed() {
        auto d = std::make_unique<Dialog>();
        d->open();
        d->playToEnd();
        auto* table = d->dialog.findChild<QTableView*>("SG_Inputs");
        ReplayValuesModel* in = d->dialog.inputs();
        QVERIFY(in->rowCount() > 0);
        int rowsShown = -1;
        bool viewHadModel = true;
        // The table is still whole when its model is emptied (the dialog's own destructor does it), and no
        // longer when its children go, so each is asked when it may be.
        connect(in, &QAbstractItemModel::modelReset, this, [&] { viewHadModel = table->model() == in; });
        connect(new QObject(table), &QObject::destroyed, this, [&] {
            rowsShown = in->rowCount(); // the model outlives the table: a child of the dialog made after it
        });
        d.reset();
        QCOMPARE(rowsShown, 0);
        QVERIFY(!viewHadModel);
    }

    void anEventTakesTheReplayToItsTime() {
        Dialog d;
        d.open();
        d.playToEnd();
        auto* events = d.dialog.findChild<QListView*>("LB_Events");
        const auto lost = d.dialog.events()->match(d.dialog.events()->index(0, 0), Qt::DisplayRole,
                                                   "2.000000", -1, Qt::MatchStartsWith);
        QCOMPARE(lost.size(), 1);
        Q_EMIT events->doubleClicked(lost.front());
        QTRY_VERIFY(!d.dialog.playing());
        // Back before the end: replayed from the start up to the loss and not a line beyond it.
        QVERIFY(!d.dialog.replay()->atEnd());
        QCOMPARE(d.dialog.replay()->now(), std::int64_t{1700000002000001});
        QCOMPARE(d.events().filter("2.000000").size(), 1);
        QVERIFY(d.events().filter("4.000000").isEmpty());
    }

    void aProjectThatDoesNotCompileHasNothingToPlay() {
        // Two variables on one name would be fine; a variable beyond its block is a compile failure.
        Dialog d(
            R"(<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>)"
            R"(<row Enable="Y" Type="Int8" Length="1" Name="A" InitValue="999" Position="0" BitStart="0" />)"
            R"(</EtherCAT_Slave_To_Master></EtherCAT_Slave_Variables></EtherCAT_Slave>)");
        QVERIFY(d.dialog.replay() == nullptr);
        QVERIFY(d.dialog.findChild<QPlainTextEdit*>("M_Summary")
                    ->toPlainText()
                    .startsWith(QString::fromStdString(d.ws.catalog.text(kEntrySimulateNotCompiled))));
        QVERIFY(!d.dialog.findChild<QPushButton*>("Btn_Play")->isEnabled());
        QVERIFY(!d.dialog.findChild<QPushButton*>("Btn_Open_Log")->isEnabled());
    }

    void aLogThatIsNotOneIsRefusedAndTheOpenLogStays() {
        Dialog d;
        d.open();
        d.open("not a log at all\n");
        QCOMPARE(d.ws.prompter.shown.size(), 1u);
        QVERIFY(d.dialog.findChild<QPushButton*>("Btn_Play")->isEnabled());
    }
};

QTEST_MAIN(SimulateDialogTest)
#include "simulate_dialog_test.moc"
