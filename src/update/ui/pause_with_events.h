#pragma once
// A pause of the device update that keeps the windows alive: it sleeps, then lets the window system
// deliver what arrived meanwhile (paints, clicks, timers).
namespace zz {

void pauseProcessingEvents(int ms);

} // namespace zz
