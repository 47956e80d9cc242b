/*
 * Blocks for the full ms before any queued event is delivered, so input can wait up to one whole
 * pause.
 */
#include "update/ui/pause_with_events.h"

#include <QCoreApplication>
#include <QThread>

namespace zz {

void pauseProcessingEvents(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
    QCoreApplication::processEvents();
}

} // namespace zz
