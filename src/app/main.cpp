// The configurator: no arguments, no environment; everything it keeps lives beside the program.
#include "catalog/catalog.h"
#include "common/ui/app_context.h"
#include "common/ui/qt_prompter.h"
#include "shell/app_state.h"
#include "shell/ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zz::AppState state;
    zz::Catalog catalog;
    zz::QtPrompter prompter(catalog);
    zz::RowClipboard clipboard;
    zz::AppContext ctx{state, catalog, prompter, clipboard};
    zz::TFZadezorereeFirmWare window(ctx, QCoreApplication::applicationDirPath().toStdString());
    window.show();
    return QApplication::exec();
}
