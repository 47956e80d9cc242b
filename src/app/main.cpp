// The configurator: no arguments but --version, no environment; everything it keeps lives in its
// workspace, beside the program when the program folder can hold it (workspace/workspace.h).
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "catalog/ui/qt_prompter.h"
#include "common/fixed_texts.h"
#include "shell/ui/start.h"
#include "shell/ui/termination_signals.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

// Tells an installer or a packager's check what it installed and where the workspace would be, without
// creating anything and without the window system, so that it answers where no display is reachable.
int printVersion(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    zz::AppState where;
    zz::locateWorkspace(where, QCoreApplication::applicationDirPath().toStdString());
    std::cout << "zadezorere " << zz::kProgramVersion << "\nworkspace: " << where.workspaceFolder.string()
              << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--version"; }))
        return printVersion(argc, argv);
    QApplication app(argc, argv);
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    zz::AppState state;
    zz::Catalog catalog;
    zz::QtPrompter prompter(catalog);
    zz::RowClipboard clipboard;
    zz::AppContext ctx{state, catalog, prompter, clipboard};
    const std::unique_ptr<zz::TFZadezorereeFirmWare> window = zz::startConfigurator(ctx, programFolder);
    const zz::TerminationSignals closeOnSignals(window.get());
    window->show();
    return QApplication::exec();
}
