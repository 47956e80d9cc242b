// Start-up: starting the configurator runs the whole start-up (workspace folders, settings, catalog,
// remembered project) and builds every dialog once. Measured offscreen in a temporary program folder.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "shell/ui/start.h"
#include "support/bench_main.h"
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

void BM_StartUpMainWindowAndEveryDialog(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path program = dir.path().toStdString();
    // A returning user: a remembered project that still exists.
    zz::AppState remembered;
    zz::setProgramFolder(remembered, program);
    remembered.activeProjectName = "Plant1";
    std::filesystem::create_directories(remembered.projectsFolder / "Plant1" / "bin");
    if (!zz::Save_Setting(remembered).ok) std::abort();

    for (auto _ : state) {
        zz::AppState appState;
        zz::Catalog catalog;
        NoBoxes prompter;
        zz::RowClipboard clipboard;
        zz::AppContext ctx{appState, catalog, prompter, clipboard};
        const auto window = zz::startConfigurator(ctx, program);
        benchmark::DoNotOptimize(window->isVisible());
        if (!appState.projectOpen()) std::abort();
    }
}
BENCHMARK(BM_StartUpMainWindowAndEveryDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return zz::bench::runWithQt(argc, argv); }
