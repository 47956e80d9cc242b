/*
 * Drives a LiveRun from a Qt CAN bus device. open() creates and connects the device, starts the
 * run at the wall clock's time and starts a 10 ms timer. Received frames, timer ticks and writes
 * each add to the shared step_. deliver() then writes its frames to the bus when Emulate is on,
 * hands the step to onStep and clears it. Device and timer signals are received through context_,
 * so one disconnect from context_ detaches all of them. An error that ends the connection becomes
 * an event, then the device is dropped and onClosed is called.
 */
#include "canbus/live_bus.h"

#include "catalog/entries.h"
#include "common/hex_text.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <QVariant>
#include <algorithm>
#include <chrono>

namespace zz {
namespace {

// The timers and timeouts run at least this often between frames.
constexpr int kTickMs = 10;

std::int64_t wallClockUs() {
    using namespace std::chrono;
    // Microseconds since the system clock's epoch; this is the time base given to run_ for start,
    // received frames, error frames and ticks.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

CanFrame canFrameOf(const QCanBusFrame& f, std::int64_t timeUs) {
    CanFrame frame;
    frame.timeUs = timeUs;
    frame.identifier = f.frameId();
    frame.extended = f.hasExtendedFrameFormat();
    const QByteArray payload = f.payload();
    // A payload longer than 8 bytes is cut to 8. A 3-byte payload gives length 3 and sets only
    // data[0..2] here.
    frame.length = static_cast<std::uint8_t>(std::min<qsizetype>(payload.size(), 8));
    for (std::size_t i = 0; i < frame.length; ++i)
        frame.data[i] = static_cast<std::uint8_t>(payload[static_cast<qsizetype>(i)]);
    return frame;
}

QCanBusFrame busFrameOf(const CanFrame& frame) {
    // The payload is built from the first frame.length bytes of data.
    QCanBusFrame f(frame.identifier,
                   QByteArray(reinterpret_cast<const char*>(frame.data.data()), frame.length));
    f.setExtendedFrameFormat(frame.extended);
    return f;
}

CatalogEntry stateEntry(QCanBusDevice::CanBusStatus status) {
    switch (status) {
    case QCanBusDevice::CanBusStatus::Good:
        return kEntryLiveStateGood;
    case QCanBusDevice::CanBusStatus::Warning:
        return kEntryLiveStateWarning;
    case QCanBusDevice::CanBusStatus::Error:
        // Qt's Error status is shown as the passive state; Unknown falls through to the unknown
        // entry.
        return kEntryLiveStatePassive;
    case QCanBusDevice::CanBusStatus::BusOff:
        return kEntryLiveStateBusOff;
    case QCanBusDevice::CanBusStatus::Unknown:
        break;
    }
    return kEntryLiveStateUnknown;
}

} // namespace

LiveBus::LiveBus(LiveRun run, StepHandler onStep) : run_(std::move(run)), onStep_(std::move(onStep)) {
    // The interval is set here, but the timer starts only after open() connects.
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { tick(); });
}

LiveBus::~LiveBus() {
    // A device still held is disconnected and scheduled for deletion.
    close();
}

std::optional<Message> LiveBus::open(const CanInterfaceName& name, std::uint32_t bitRate) {
    // Closes any previous device first, so one LiveBus holds at most one device.
    close();
    // A plugin that lists its interfaces knows them all; one that does not is left to try the name.
    const std::vector<std::string> known = canBusInterfaces(name.plugin);
    // Example: the plugin lists can0 and can1 and the name is can2. The message is then "can2: ",
    // the no-such-interface entry, and "can0, can1". An empty list goes straight to createDevice.
    if (!known.empty() && std::find(known.begin(), known.end(), name.name) == known.end()) {
        std::string names;
        for (const std::string& n : known)
            names += (names.empty() ? "" : ", ") + n;
        return Message::literal(name.name + ": ").then(kEntryLiveNoSuchInterface).then(names);
    }
    QString error;
    device_ = QCanBus::instance()->createDevice(QString::fromStdString(name.plugin),
                                                QString::fromStdString(name.name), &error);
    if (!device_) return Message::literal(error.toStdString());
    // Where the plugin cannot set a bit rate it says so when connecting, as a configuration error.
    if (bitRate) device_->setConfigurationParameter(QCanBusDevice::BitRateKey, QVariant(bitRate));
    // All three connections use context_ as receiver, so dropDevice detaches them with a single
    // disconnect call.
    QObject::connect(device_, &QCanBusDevice::framesReceived, &context_, [this] { receiveFrames(); });
    QObject::connect(device_, &QCanBusDevice::errorOccurred, &context_,
                     [this](QCanBusDevice::CanBusError e) { failed(e); });
    QObject::connect(device_, &QCanBusDevice::stateChanged, &context_,
                     [this](QCanBusDevice::CanBusDeviceState s) {
                         // Only an unconnected state that arrives outside connectDevice, while a
                         // device is still held, counts as a lost connection.
                         if (s == QCanBusDevice::UnconnectedState && device_ && !opening_) lost();
                     });
    // opening_ is set around connectDevice. A failure while connecting then reaches the caller as
    // open()'s return value instead of through lost().
    opening_ = true;
    const bool connected = device_->connectDevice();
    opening_ = false;
    // On failure, any events queued while opening, such as a bit-rate configuration error, are
    // cleared with step_. On success, deliver() below hands them over.
    if (!connected) {
        const std::string text = device_->errorString().toStdString();
        dropDevice();
        step_.clear();
        return Message::literal(text);
    }
    // The run starts before checkBitRate, so the bit-rate event carries the run's time; deliver
    // then hands over start's step together with opening's events.
    run_.start(wallClockUs(), step_);
    checkBitRate(bitRate);
    deliver();
    timer_.start();
    return std::nullopt;
}

void LiveBus::checkBitRate(std::uint32_t bitRate) {
    if (!bitRate || !device_) return;
    const QVariant set = device_->configurationParameter(QCanBusDevice::BitRateKey);
    bool ok = false;
    const std::uint32_t actual = set.toUInt(&ok);
    // Example: 500000 was asked and the device reports 250000, so an event names both rates. A
    // rate that is unreadable or reads as zero gives no event.
    if (ok && actual && actual != bitRate)
        event(ReplayEventKind::BitRate, Message::entry(kEntryLiveBitRateOther)
                                            .then(std::to_string(actual))
                                            .then(kEntryLiveBitRateProject)
                                            .then(std::to_string(bitRate))
                                            .then(kEntryLiveBitPerSecond));
}

void LiveBus::close() {
    timer_.stop();
    if (!device_) return;
    dropDevice();
}

void LiveBus::dropDevice() {
    // device_ is cleared first, so isOpen() turns false and the handlers that check device_ do
    // nothing from here on.
    QCanBusDevice* device = std::exchange(device_, nullptr);
    QObject::disconnect(device, nullptr, &context_, nullptr);
    // The signals are already detached, so the state change this disconnect causes cannot reach
    // lost().
    if (device->state() != QCanBusDevice::UnconnectedState) device->disconnectDevice();
    // Not deleted at once: this may run inside one of its own signals.
    device->deleteLater();
    // Stopping here also covers lost(), which drops the device without going through close().
    timer_.stop();
}

void LiveBus::receiveFrames() {
    if (!device_) return;
    // Drains every queued frame before one deliver, so each batch of frames becomes a single step.
    while (device_ && device_->framesAvailable()) {
        const QCanBusFrame f = device_->readFrame();
        const std::int64_t now = wallClockUs();
        // Only classic data frames go to the run; CAN FD frames and other frame types are skipped,
        // and error frames become both a run error frame and an event.
        if (f.frameType() == QCanBusFrame::DataFrame && !f.hasFlexibleDataRateFormat()) {
            run_.receive(canFrameOf(f, now), step_);
        } else if (f.frameType() == QCanBusFrame::ErrorFrame) {
            // Keeps the low 29 bits of the error class and shows them in uppercase hex, with at
            // least one digit.
            const auto errorClass = static_cast<std::uint32_t>(f.error()) & 0x1FFFFFFFu;
            run_.errorFrame(now, errorClass, step_);
            std::string bits;
            appendHexUpper(bits, errorClass, 1);
            event(ReplayEventKind::ErrorFrame, Message::entry(kEntryLiveErrorFrame).then(bits));
        }
    }
    checkBusStatus();
    deliver();
}

void LiveBus::tick() {
    // Each tick advances the run's timers to the wall clock; deliver hands over a step only when
    // something happened.
    run_.tick(wallClockUs(), step_);
    checkBusStatus();
    deliver();
}

void LiveBus::checkBusStatus() {
    if (!device_ || !device_->hasBusStatus()) return;
    const auto status = device_->busStatus();
    // status_ starts empty, so the first status that is read always produces an event.
    if (status_ == status) return;
    status_ = status;
    event(ReplayEventKind::BusState, Message::entry(kEntryLiveBusState).then(stateEntry(status)));
}

void LiveBus::failed(QCanBusDevice::CanBusError error) {
    if (!device_) return;
    const std::string text = device_->errorString().toStdString();
    // Configuration errors become bit-rate events and write or timeout errors become not-sent
    // events; any other error ends the connection, unless it happens during opening.
    switch (error) {
    case QCanBusDevice::ConfigurationError:
        event(ReplayEventKind::BitRate, Message::entry(kEntryLiveBitRateNotSet).then(text));
        break;
    case QCanBusDevice::WriteError:
    case QCanBusDevice::TimeoutError:
        event(ReplayEventKind::NotSent, Message::entry(kEntryLiveNotSent).then(text));
        break;
    default:
        // While opening, the failure is open()'s answer.
        if (!opening_) lost();
        return;
    }
    // While opening, the events stay in step_ for open() to deliver after connecting, or to
    // discard on failure.
    if (!opening_) deliver(); // open() hands over what opening said
}

void LiveBus::lost() {
    // The error text is read before dropDevice, since device_ is null afterwards. The order is:
    // event, device dropped, step delivered, then onClosed.
    event(ReplayEventKind::ConnectionLost,
          Message::entry(kEntryLiveLost).then(device_->errorString().toStdString()));
    dropDevice();
    deliver();
    if (onClosed_) onClosed_();
}

void LiveBus::event(ReplayEventKind kind, Message text) {
    // Events are stamped with the run's current time, not the wall clock.
    step_.events.push_back({run_.now(), kind, std::move(text)});
}

bool LiveBus::write(int variable, std::string_view value) {
    const bool taken = run_.write(variable, value, step_);
    // Whatever the write produced is handed over, even when the value was not taken.
    deliver();
    return taken;
}

void LiveBus::deliver() {
    // A failed write adds a not-sent event to the same step before that step is handed over.
    if (emulate_ && device_)
        for (const CanFrame& f : step_.sent)
            if (!device_->writeFrame(busFrameOf(f)))
                event(ReplayEventKind::NotSent,
                      Message::entry(kEntryLiveNotSent).then(device_->errorString().toStdString()));
    // Empty steps are not handed over. step_ is cleared either way, so each frame is written at
    // most once.
    if (!step_.empty() && onStep_) onStep_(step_);
    step_.clear();
}

} // namespace zz
