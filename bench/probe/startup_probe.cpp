// Start-up as a whole process, beside the least a Qt Widgets program costs, for timing and peak memory
// from outside (for example `/usr/bin/time -v`):
//   startup_probe window                 shows a bare window with one label
//   startup_probe configurator [DIR]     starts the configurator over program folder DIR (default: a new
//                                        temporary folder) and shows its main window
// Each quits as soon as its window is shown; offscreen unless QT_QPA_PLATFORM says otherwise.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "catalog/ui/qt_prompter.h"
#include "shell/ui/start.h"
#include "workspace/app_state.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <string_view>

namespace {

int showAndQuit(QWidget& window) {
    window.show();
    QTimer::singleShot(0, qApp, &QApplication::quit);
    return QApplication::exec();
}

int bareWindow() {
    QWidget window;
    QLabel label("Zadezorere", &window);
    return showAndQuit(window);
}

int configurator(const char* folder) {
    QTemporaryDir temporary;
    const std::filesystem::path program =
        folder ? std::filesystem::path(folder) : std::filesystem::path(temporary.path().toStdString());
    zz::AppState state;
    zz::Catalog catalog;
    zz::QtPrompter prompter(catalog);
    zz::RowClipboard clipboard;
    zz::AppContext ctx{state, catalog, prompter, clipboard};
    const auto window = zz::startConfigurator(ctx, program);
    return showAndQuit(*window);
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "window") return bareWindow();
    if (mode == "configurator") return configurator(argc > 2 ? argv[2] : nullptr);
    std::cerr << "usage: startup_probe window | configurator [DIR]\n";
    return 2;
}
