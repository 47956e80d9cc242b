// The data map dialog on the largest project: opening it (the analysis of both blocks, the layout of
// both pictures, the findings list and the first paint), and scrolling the picture.
#include "datamap/ui/data_map_dialog.h"
#include "datamap/ui/map_view.h"
#include "support/bench_main.h"
#include "support/dialog_context.h"
#include "support/maximal_project.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

using namespace zz;

// The maximal project made the active one.
struct Workspace : bench::DialogContext {
    Workspace() : DialogContext(bench::maximalProject()) {}
};

void BM_OpenDataMapOnMaximalProject(benchmark::State& s) {
    Workspace w;
    TFDataMap dialog(w.ctx, nullptr);
    for (auto _ : s) {
        dialog.show();
        // The first paint of the shown picture, not only its scheduling.
        dialog.view(Direction::SlaveToMaster)->repaint();
        QApplication::processEvents();
        dialog.hide();
    }
    s.counters["findings"] = static_cast<double>(dialog.dataMap().findings.size());
}
BENCHMARK(BM_OpenDataMapOnMaximalProject)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One page down and its paint, anywhere in the picture.
void BM_ScrollDataMapPicture(benchmark::State& s) {
    Workspace w;
    TFDataMap dialog(w.ctx, nullptr);
    dialog.show();
    QApplication::processEvents();
    auto* bar = dialog.findChild<QScrollArea*>("SB_SlaveMaster")->verticalScrollBar();
    for (auto _ : s) {
        bar->setValue(bar->value() + bar->pageStep() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        dialog.view(Direction::SlaveToMaster)->repaint();
    }
}
BENCHMARK(BM_ScrollDataMapPicture)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
