// The variable editor on a full project (256 variables in each direction, 16 groups each): opening it,
// and the follow-up of one Enable toggle (group labelling and layout of the whole table).
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "editing/ui/rule_table_model.h"
#include "ethercat/group_file.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_types.h"
#include "shell/project_store.h"
#include "support/bench_main.h"
#include "support/silent_prompter.h"
#include "workspace/app_state.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zz;

// A program folder with one project holding full variable and group files.
struct FullProject {
    // Creates the project "Full" in a temporary program folder, then saves the variable and group
    // files at the paths in state.paths, after createProject. Each direction gets kVariableSlots
    // variables and kGroupSlots groups.
    FullProject() {
        setProgramFolder(state, dir.path().toStdString());
        std::filesystem::create_directories(state.projectsFolder);
        createProject(state, "Full");
        catalog.resetToEnglish();
        EtherCATVariables variables;
        EtherCATGroups groups;
        for (const Direction d : kDirections) {
            for (int i = 0; i < kVariableSlots; ++i) {
                VariableRow& r = variables.table(d)[static_cast<std::size_t>(i)];
                const VariableTypeInfo& t =
                    kVariableTypes[static_cast<std::size_t>(i) % kVariableTypes.size()];
                r.type = t.name;
                r.length = t.length;
                // Names are 1-based: row 0 becomes "Variable_1".
                r.name = "Variable_" + std::to_string(i + 1);
                r.mnemonic = "Description of variable " + std::to_string(i + 1);
            }
            for (int g = 0; g < kGroupSlots; ++g)
                groups.table(d)[static_cast<std::size_t>(g)] = {"Group_" + std::to_string(g + 1), "16", ""};
        }
        saveVariables(variables, state.paths.etherCATSlave());
        saveGroups(groups, state.paths.etherCATGroup());
    }
    // dir is declared first because the constructor body uses its path; ctx is declared last
    // because it binds to the members before it.
    QTemporaryDir dir;
    AppState state;
    Catalog catalog;
    bench::SilentPrompter prompter;
    RowClipboard clipboard;
    AppContext ctx{state, catalog, prompter, clipboard};
};

void BM_OpenFullVariableEditor(benchmark::State& s) {
    FullProject p;
    TFEtherCATSlave dialog(p.ctx, nullptr);
    for (auto _ : s) {
        dialog.show();
        QApplication::processEvents();
        // Hiding is timed too, so each iteration measures a full show and hide.
        dialog.hide();
    }
}
BENCHMARK(BM_OpenFullVariableEditor)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The dialog is shown and its events are processed before the loop, so only the toggle's follow-up
// is measured. The processEvents call inside the loop is timed, so work deferred to the event loop
// also counts.
void BM_ToggleEnableRelabelAndLayout(benchmark::State& s) {
    FullProject p;
    TFEtherCATSlave dialog(p.ctx, nullptr);
    dialog.show();
    QApplication::processEvents();
    auto* model = dialog.findChild<QTableView*>("ASG_SlaveMaster")->model();
    // Row 0, column 1 of the table named "ASG_SlaveMaster".
    const QModelIndex enable = model->index(0, 1);
    bool on = false;
    for (auto _ : s) {
        // Because `on` starts false, the value alternates Unchecked, Checked, Unchecked, and so on
        // across iterations.
        model->setData(enable, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        QApplication::processEvents();
        on = !on;
    }
}
BENCHMARK(BM_ToggleEnableRelabelAndLayout)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
