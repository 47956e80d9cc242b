/*
 * Keeps the run's clock, feeds the model and the overview, and gathers the record text. receive()
 * and errorFrame() first run tick(), so what fell due before a frame is recorded ahead of it; the
 * first tick() starts the run at its time. The frames a call made the model send are those
 * appended to step.sent since it began.
 */
#include "simulation/live_run.h"

#include "common/atomic_file.h"

#include <algorithm>

namespace zz {
namespace {
// Record lines are written once this many bytes gathered, so that a long run needs no more memory.
constexpr std::size_t kRecordPiece = 1 << 16;
// The flag the log reader takes for an error frame, so a recorded error line reads back as one.
constexpr std::uint32_t kErrorFlag = 0x20000000u;
} // namespace

// overview_ is built from the member model_, declared before it and so already holding the
// moved-in model.
LiveRun::LiveRun(ReplayModel model) : model_(std::move(model)), overview_(model_) {}
LiveRun::~LiveRun() = default;
LiveRun::LiveRun(LiveRun&&) noexcept = default;
LiveRun& LiveRun::operator=(LiveRun&&) noexcept = default;

void LiveRun::setMasterWrites(std::vector<MasterWrite> writes) {
    writes_.set(std::move(writes));
}

void LiveRun::recordTo(const std::filesystem::path& path, std::string interfaceName) {
    record_ = std::make_unique<AtomicFileWriter>(path);
    interface_ = std::move(interfaceName);
}

std::int64_t LiveRun::at(std::int64_t timeUs) {
    // A time earlier than now_ leaves the clock where it is.
    now_ = std::max(now_, timeUs);
    return now_;
}

void LiveRun::start(std::int64_t nowUs, ReplayStep& step) {
    // started_ is set before tick() so that tick() does not call start() again.
    origin_ = now_ = nowUs;
    started_ = true;
    tick(nowUs, step);
}

void LiveRun::receive(CanFrame frame, ReplayStep& step) {
    tick(frame.timeUs, step); // what is due before it, so that the record keeps the order of time
    frame.timeUs = now_;
    recordLine(frame, FrameDirection::Received);
    overview_.add(frame);
    const std::size_t from = step.sent.size();
    model_.receive(frame, step);
    recordSent(step, from);
}

void LiveRun::errorFrame(std::int64_t timeUs, std::uint32_t errorClass, ReplayStep& step) {
    tick(timeUs, step);
    LogLine line;
    line.kind = LogLineKind::Error;
    line.frame.timeUs = now_;
    line.frame.identifier = kErrorFlag | errorClass;
    line.frame.extended = true;
    recordLine(line.frame, FrameDirection::Received);
    model_.skip(line, step);
}

void LiveRun::tick(std::int64_t nowUs, ReplayStep& step) {
    if (!started_) return start(nowUs, step);
    const std::size_t from = step.sent.size();
    writes_.writeDue(model_, origin_, nowUs, false, now_, step);
    step.timeUs = at(nowUs);
    model_.advanceTo(now_, step);
    recordSent(step, from);
}

bool LiveRun::write(int variable, std::string_view value, ReplayStep& step) {
    const std::size_t from = step.sent.size();
    step.timeUs = now_;
    const bool taken = model_.write(variable, value, now_, step);
    recordSent(step, from);
    return taken;
}

void LiveRun::recordSent(const ReplayStep& step, std::size_t from) {
    for (std::size_t i = from; i < step.sent.size(); ++i)
        recordLine(step.sent[i], FrameDirection::Sent);
}

void LiveRun::recordLine(const CanFrame& frame, FrameDirection direction) {
    if (!record_) return;
    appendCandumpLine(frame, interface_, pending_, direction);
    // std::exchange hands the text over and leaves pending_ empty for the next lines.
    if (pending_.size() >= kRecordPiece) record_->write(std::exchange(pending_, {}));
}

SaveResult LiveRun::finish() {
    if (!record_) return {};
    record_->write(std::exchange(pending_, {}));
    const SaveResult saved = record_->commit();
    // With record_ gone, a second call returns at its first line.
    record_.reset();
    return saved;
}

} // namespace zz
