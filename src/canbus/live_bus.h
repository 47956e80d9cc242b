#pragma once
// A live run on a CAN interface of Qt's CAN bus module: the frames received go through the replay core
// at the wall clock's time, a timer runs the timers and timeouts between them, and the bus's state
// changes, error frames and a lost connection become events. The frames the converter would send are
// written to the bus only while Emulate is on. After an error that ends the connection, and after
// close(), the device is closed and gone; the run stays, with its values, summary and record.
#include "canbus/can_interfaces.h"
#include "simulation/live_run.h"

#include <QCanBusDevice>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zz {

class LiveBus {
  public:
    // What a batch of frames or a tick did (changes, frames sent, events), handed over as it happens.
    using StepHandler = std::function<void(const ReplayStep&)>;

    LiveBus(LiveRun run, StepHandler onStep);
    ~LiveBus();
    LiveBus(const LiveBus&) = delete;
    LiveBus& operator=(const LiveBus&) = delete;

    // Opens the interface at the project's bit rate (0: leaves the interface's own) and starts the run;
    // why it cannot be opened (the plugin's own text, or a name the plugin does not list).
    std::optional<Message> open(const CanInterfaceName& name, std::uint32_t bitRate);
    // Closes the device; nothing when it is closed already.
    void close();
    bool isOpen() const { return device_ != nullptr; }
    // Open and connected: a plugin may still be connecting when open() returns.
    bool isConnected() const { return device_ && device_->state() == QCanBusDevice::ConnectedState; }
    // Called once the device closed by itself (a lost connection), after that step's event.
    void onClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }

    // Off by default: only with it on are the converter's frames written to the bus.
    void setEmulate(bool on) { emulate_ = on; }
    bool emulating() const { return emulate_; }

    // A Master-to-Slave value typed now; false when it is not a value of the variable.
    bool write(int variable, std::string_view value);

    LiveRun& run() { return run_; }
    const LiveRun& run() const { return run_; }

  private:
    void receiveFrames();
    void tick();
    void failed(QCanBusDevice::CanBusError error);
    // The device went away by itself: the event, the device closed, then onClosed.
    void lost();
    void checkBusStatus();
    void checkBitRate(std::uint32_t bitRate);
    // Sends what the run's step sent (with Emulate), then hands the step over and clears it.
    void deliver();
    void event(ReplayEventKind kind, Message text);
    void dropDevice();

    LiveRun run_;
    StepHandler onStep_;
    std::function<void()> onClosed_;
    QCanBusDevice* device_ = nullptr; // owned; deleted once its signals are done
    QObject context_;                 // the receiver of the device's and the timer's signals
    QTimer timer_;
    std::optional<QCanBusDevice::CanBusStatus> status_;
    ReplayStep step_;
    bool emulate_ = false;
    bool opening_ = false; // within connectDevice()
};

} // namespace zz
