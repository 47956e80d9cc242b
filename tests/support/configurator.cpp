/*
 * Builds a configurator for tests: it creates project Plant1, writes the given files into the
 * project folder, writes a settings file naming Plant1 as the last project, and then starts the
 * main window from that workspace folder. updateDevice arms a zero-interval timer that rejects the
 * boot dialog once it is visible and notes that it opened. It then clears the prompter's shown
 * messages and clicks the update button.
 */
#include "support/configurator.h"

#include "shell/project_store.h"
#include "shell/ui/start.h"
#include "support/temp_folder.h"
#include "update/ui/boot_dialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace zz::test {

Configurator::Configurator(const std::vector<std::pair<std::string, std::string>>& files) {
    createProject(ws.state, "Plant1");
    for (const auto& [name, text] : files)
        writeText(ws.state.activeProjectFolder / name, text);
    // This is written before startConfigurator runs, so the window starts with Plant1 already
    // remembered.
    writeText(ws.folder() / "Zadezorere.xml",
              "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj></Conf_Settings>");
    window = startConfigurator(ws.ctx, ws.folder());
}

void Configurator::updateDevice() {
    TFBoot* boot = window->bootDialog();
    // Watched until it shows, since the step may open another dialog before it (Set Communication).
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, boot, [this, boot] {
        if (!boot->isVisible()) return;
        updateDialogOpened = true;
        boot->reject();
    });
    watch.start();
    ws.prompter.shown.clear();
    window->findChild<QPushButton*>("Btn_CreateBin")->click();
    // The timer lives only for this call, so the boot dialog must show during the click or this
    // one event pass to be caught.
    QCoreApplication::processEvents();
}

} // namespace zz::test
