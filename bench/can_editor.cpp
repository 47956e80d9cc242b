// Opening each CAN rule editor on a full 512-row file (read the file, fill the table, show it offscreen)
// and saving it with OK. The counter `table_widgets` is the number of widgets inside the table after
// opening: it must stay small and not grow with the rows (no widget per cell).
#include "can/can_rule_file.h"
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "catalog/ui/app_context.h"
#include "editing/ui/rule_table_view.h"
#include "support/bench_main.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// Answers every box with Yes and shows nothing.
class SilentPrompter final : public zz::Prompter {
  public:
    // Any error shown during saving ends the whole run, so a save that fails is never timed as if
    // it had worked.
    void error(const QString&) override { std::abort(); } // a full valid file must save
    void warning(const QString&) override {}
    void information(const QString&) override {}
    // Each question the dialog asks is answered Yes at once, so a confirmation never blocks the
    // timed loop.
    bool confirm(const QString&) override { return true; }
    QString saveFileName(const zz::SaveFileRequest&) override { return {}; }
    QString openFileName(const zz::SaveFileRequest&) override { return {}; }
    void openUrl(const QUrl&) override {}
};

// Members are built in declaration order: folder before state, and ctx last, because ctx binds to
// state, catalog, prompter and clipboard. The constructor sets the project folder before calling
// Set_Files, so Set_Files sees the temporary folder.
struct Workspace {
    Workspace() {
        state.activeProjectFolder = folder.path();
        zz::Set_Files(state);
        catalog.resetToEnglish();
    }
    zz::test::TempFolder folder;
    zz::AppState state;
    zz::Catalog catalog;
    SilentPrompter prompter;
    zz::RowClipboard clipboard;
    zz::AppContext ctx{state, catalog, prompter, clipboard};
};

// Fills every one of kCanRuleRows rows and saves them to `path`, aborting if the save fails, so
// the editor never opens on an empty or partial file. Each row gets its own CobId (its index), the
// standard type, length "8" and time "100".
template <class Rule> void writeFullFile(const std::filesystem::path& path) {
    std::vector<Rule> rules(zz::kCanRuleRows);
    for (int i = 0; i < zz::kCanRuleRows; ++i) {
        auto& t = rules[static_cast<std::size_t>(i)].text;
        t[Rule::CobId] = std::to_string(i);
        t[Rule::Type] = zz::kCanTypeStandard;
        t[Rule::Dim] = "8";
        t[Rule::kTimeField] = "100";
        for (int k = 0; k < zz::kCanFrameBytes; ++k)
            t[static_cast<std::size_t>(Rule::Byte1 + k)] = std::to_string(i % 1000 + k);
        t[Rule::Mnemonic] = "frame " + std::to_string(i);
    }
    if (!zz::saveCanRules(rules, path).ok) std::abort();
}

// `file` is a pointer to the ProjectPaths accessor for the editor's file. The file is written
// before the dialog is built, so the dialog finds the full file. Only show and processEvents are
// timed; hiding is paused out, so each iteration starts from a hidden dialog.
template <class Dialog, class Rule>
void BM_Open(benchmark::State& state, const std::filesystem::path& (zz::ProjectPaths::*file)() const) {
    Workspace ws;
    writeFullFile<Rule>((ws.state.paths.*file)());
    Dialog dialog(ws.ctx, nullptr);
    for (auto _ : state) {
        dialog.show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
    // Counted once, after the loop. findChildren searches recursively, so the count covers every
    // widget under the table view. The `template` keyword is needed because the dialog's type
    // depends on the template parameter.
    state.counters["table_widgets"] = static_cast<double>(
        dialog.template findChild<zz::RuleTableView*>()->template findChildren<QWidget*>().size());
}

// Clicking OK closes the dialog, so each iteration shows it again with timing paused. Only the
// click is measured.
template <class Dialog, class Rule>
void BM_Save(benchmark::State& state, const std::filesystem::path& (zz::ProjectPaths::*file)() const) {
    Workspace ws;
    writeFullFile<Rule>((ws.state.paths.*file)());
    Dialog dialog(ws.ctx, nullptr);
    // Looked up once by object name, outside the loop.
    auto* ok = dialog.template findChild<QPushButton*>("Btn_OK");
    for (auto _ : state) {
        state.PauseTiming();
        dialog.show();
        state.ResumeTiming();
        ok->click(); // check every row, write the file, close
    }
}

// Each wrapper pairs a dialog type with its rule type and its file accessor, giving the
// registration macros a plain function.
void BM_OpenReceiveEditor(benchmark::State& s) {
    BM_Open<zz::TFReceiveCAN, zz::CanReceiveRule>(s, &zz::ProjectPaths::canReceive);
}
void BM_OpenSendEditor(benchmark::State& s) {
    BM_Open<zz::TFTransmitCAN, zz::CanSendRule>(s, &zz::ProjectPaths::canSend);
}
void BM_SaveReceiveEditor(benchmark::State& s) {
    BM_Save<zz::TFReceiveCAN, zz::CanReceiveRule>(s, &zz::ProjectPaths::canReceive);
}
void BM_SaveSendEditor(benchmark::State& s) {
    BM_Save<zz::TFTransmitCAN, zz::CanSendRule>(s, &zz::ProjectPaths::canSend);
}
BENCHMARK(BM_OpenReceiveEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSendEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReceiveEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSendEditor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
