// What the software options cost the user: switching the language from the dialog (reloading the catalog
// and re-applying the texts of the main window and every dialog), and showing the dialog over a LANGUAGE
// folder of 60 languages with their flag pictures. Measured offscreen in a temporary program folder.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "catalog/ui/soft_options_dialog.h"
#include "common/atomic_file.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/bench_main.h"
#include "support/every_dialog.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Says Yes to the language question and shows nothing else.
class YesToEverything final : public zz::Prompter {
  public:
    void error(const QString&) override { std::abort(); }
    void warning(const QString&) override { std::abort(); }
    void information(const QString&) override { std::abort(); }
    bool confirm(const QString&) override { return true; }
    QString saveFileName(const zz::SaveFileRequest&) override { return {}; }
    QString openFileName(const zz::SaveFileRequest&) override { return {}; }
    void openUrl(const QUrl&) override {}
};

// A program folder whose LANGUAGE folder holds `count` full translations, each with its flag.
struct ProgramFolder {
    explicit ProgramFolder(int count) {
        zz::Catalog english;
        english.resetToEnglish();
        const std::string full = "\xEF\xBB\xBF" + zz::catalogTemplate(english);
        QImage flag(48, 48, QImage::Format_RGB888);
        flag.fill(Qt::darkCyan);
        std::filesystem::create_directories(language());
        for (int i = 0; i < count; ++i) {
            const std::string name = "Language" + std::to_string(i);
            if (!zz::writeFileAtomically(language() / (name + ".lng"), full).ok) std::abort();
            if (!flag.save(QString::fromStdString((language() / (name + ".bmp")).string()), "BMP"))
                std::abort();
        }
    }
    std::filesystem::path path() const { return dir.path().toStdString(); }
    std::filesystem::path language() const { return path() / "LANGUAGE"; }
    QTemporaryDir dir;
};

struct Configurator {
    explicit Configurator(const std::filesystem::path& program)
        : window(zz::startConfigurator(ctx, program)) {}
    zz::AppState state;
    zz::Catalog catalog;
    YesToEverything prompter;
    zz::RowClipboard clipboard;
    zz::AppContext ctx{state, catalog, prompter, clipboard};
    std::unique_ptr<zz::TFZadezorereeFirmWare> window;
};

void BM_SwitchLanguageFromTheOptionsDialog(benchmark::State& state) {
    ProgramFolder program(2);
    Configurator app(program.path());
    zz::bench::buildEveryDialog(*app.window); // a switch re-applies the texts of the dialogs built so far
    zz::TFSoftOptions& dialog = *app.window->softOptionsDialog();
    dialog.show();
    int slot = 1;
    for (auto _ : state) {
        dialog.LangClick(slot); // both languages are full files, so every switch reloads 5400 entries
        slot = 3 - slot;
    }
    if (dialog.Language_In_Use.rfind("Language", 0) != 0) std::abort();
}
BENCHMARK(BM_SwitchLanguageFromTheOptionsDialog)->Unit(benchmark::kMillisecond);

void BM_ShowOptionsOverSixtyLanguages(benchmark::State& state) {
    ProgramFolder program(60);
    Configurator app(program.path());
    zz::TFSoftOptions& dialog = *app.window->softOptionsDialog();
    for (auto _ : state) {
        dialog.show(); // lists the folder and fills the first page with its flags
        dialog.hide();
    }
    if (dialog.SL_Languages.size() != 60) std::abort();
}
BENCHMARK(BM_ShowOptionsOverSixtyLanguages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
