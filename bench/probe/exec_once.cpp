// Preloaded into a Qt program (LD_PRELOAD), this replaces QApplication::exec by one turn of the event
// loop: the shown window gets painted once and the program ends, so that timing the whole process gives
// its start-up up to the first painted window.
#include <QApplication>

int QApplication::exec() {
    QCoreApplication::processEvents();
    return 0;
}
