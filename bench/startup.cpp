// Start-up: starting the configurator runs the whole start-up (workspace folders, settings, catalog,
// remembered project) and builds the main window; its dialogs are built when a step first needs them, so
// the second case adds what opening every step once costs on top. Measured offscreen in a temporary
// program folder.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "shell/ui/start.h"
#include "support/bench_main.h"
#include "support/every_dialog.h"
#include "workspace/settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Start-up shows no box; one that did would be a fault worth seeing.
class NoBoxes final : public zz::Prompter {
  public:
    void error(const QString&) override { std::abort(); }
    void warning(const QString&) override { std::abort(); }
    void information(const QString&) override { std::abort(); }
    bool confirm(const QString&) override { std::abort(); }
    QString saveFileName(const zz::SaveFileRequest&) override { return {}; }
    QString openFileName(const zz::SaveFileRequest&) override { return {}; }
    void openUrl(const QUrl&) override {}
};

// A returning user: a remembered project that still exists.
struct RememberedProject {
    RememberedProject() {
        zz::AppState remembered;
        zz::setProgramFolder(remembered, program);
        remembered.activeProjectName = "Plant1";
        std::filesystem::create_directories(remembered.projectsFolder / "Plant1" / "bin");
        if (!zz::Save_Setting(remembered).ok) std::abort();
    }
    QTemporaryDir dir;
    const std::filesystem::path program = dir.path().toStdString();
};

void startUp(benchmark::State& state, bool everyDialog) {
    RememberedProject folder;
    for (auto _ : state) {
        zz::AppState appState;
        zz::Catalog catalog;
        NoBoxes prompter;
        zz::RowClipboard clipboard;
        zz::AppContext ctx{appState, catalog, prompter, clipboard};
        const auto window = zz::startConfigurator(ctx, folder.program);
        if (everyDialog) zz::bench::buildEveryDialog(*window);
        benchmark::DoNotOptimize(window->isVisible());
        if (!appState.projectOpen()) std::abort();
    }
}

void BM_StartUpMainWindow(benchmark::State& state) {
    startUp(state, false);
}
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpAndEveryDialog(benchmark::State& state) {
    startUp(state, true);
}
BENCHMARK(BM_StartUpAndEveryDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
