#pragma once
// Builds every dialog of the main window, as a user who has opened each step once has them.
#include "shell/ui/main_window.h"

namespace zz::bench {

inline void buildEveryDialog(TFZadezorereeFirmWare& window) {
    window.newProjectDialog();
    window.openConfDialog();
    window.aboutDialog();
    window.softOptionsDialog();
    window.parGenDialog();
    window.etherCATSlaveDialog();
    window.bootDialog();
    window.receiveCANDialog();
    window.transmitCANDialog();
    window.etherCATGroupDialog();
    window.dataMapDialog();
    window.importCanDatabaseDialog();
}

} // namespace zz::bench
