/*
 * Replays a candump log through the model, a line at a time or up to a given time. advanceTo() and
 * nextTime() may read one line ahead into line_ with pending_ set, and step() then takes that line
 * before reading another. The origin of the master's writes is the log's first time: read ahead on
 * a file, or learnt from the first timed line on a stream. Values typed with write() are applied
 * again on each restart.
 */
#include "simulation/log_replay.h"

#include "catalog/entries.h"

#include <algorithm>

namespace zz {

LogReplay::LogReplay(ReplayModel model) : model_(std::move(model)) {}

std::optional<Message> LogReplay::openFile(const std::filesystem::path& log) {
    auto file = std::make_unique<std::ifstream>(log, std::ios::binary);
    if (!*file) return Message::entry(kEntryReplayLogNotOpened).then(log.string());
    // The reader refers to the old stream, so it goes before file_ is replaced.
    reader_.reset();
    file_ = std::move(file);
    reader_ = std::make_unique<CanLogReader>(*file_);
    ReplayStep ignored;
    restart(ignored);
    return std::nullopt;
}

void LogReplay::openStream(std::istream& log) {
    reader_.reset();
    file_.reset();
    reader_ = std::make_unique<CanLogReader>(log);
    startAt(std::nullopt); // learnt from the first line with a time
}

void LogReplay::setMasterWrites(std::vector<MasterWrite> writes) {
    writes_.set(std::move(writes));
}

void LogReplay::startAt(std::optional<std::int64_t> origin) {
    model_.reset();
    writes_.rewind();
    pending_ = false;
    atEnd_ = false;
    origin_ = origin;
    now_ = origin.value_or(0);
}

// The time of the first line with one, read ahead and the log rewound.
std::optional<std::int64_t> LogReplay::firstTime() {
    std::optional<std::int64_t> first;
    while (!first && reader_->next(line_))
        if (hasTime(line_.kind)) first = line_.frame.timeUs;
    reader_->rewind();
    return first;
}

bool LogReplay::restart(ReplayStep& step) {
    if (!reader_ || !reader_->rewind()) return false;
    startAt(firstTime());
    for (const auto& [name, value] : typed_)
        if (const int v = model_.masterVariable(name); v >= 0) model_.write(v, value, now_, step);
    return true;
}

void LogReplay::writesDue(std::int64_t timeUs, bool through, ReplayStep& step) {
    writes_.writeDue(model_, origin_.value_or(0), timeUs, through, now_, step);
}

bool LogReplay::step(ReplayStep& step) {
    if (atEnd_) return false;
    if (!pending_ && (!reader_ || !reader_->next(line_))) {
        atEnd_ = true;
        writesDue(0, true, step); // the writes after the log's last line
        return !step.empty();
    }
    pending_ = false;
    if (hasTime(line_.kind)) {
        // A stream opened without an origin learns it here.
        if (!origin_) origin_ = now_ = line_.frame.timeUs;
        writesDue(line_.frame.timeUs, false, step);
        now_ = std::max(now_, line_.frame.timeUs);
    }
    step.timeUs = now_;
    // Frames marked "T" were sent by the logging node and go to skip() like every kind but a
    // received data frame.
    if (line_.kind == LogLineKind::Frame && !line_.sent)
        model_.receive(line_.frame, step);
    else
        model_.skip(line_, step);
    return true;
}

bool LogReplay::advanceTo(std::int64_t timeUs, ReplayStep& out) {
    while (!atEnd_) {
        if (!pending_) {
            if (!reader_ || !reader_->next(line_)) {
                atEnd_ = true;
                writesDue(timeUs, false, out);
                break;
            }
            pending_ = true;
        }
        // A line past the target stays pending for the next call, and the model runs its timers
        // only up to timeUs.
        if (hasTime(line_.kind) && line_.frame.timeUs > timeUs) {
            writesDue(timeUs, false, out);
            model_.advanceTo(timeUs, out);
            now_ = std::max(now_, timeUs);
            out.timeUs = now_;
            return true;
        }
        step(out);
    }
    out.timeUs = now_;
    return false;
}

bool LogReplay::write(int variable, std::string_view value, ReplayStep& step) {
    step.timeUs = now_;
    if (!model_.write(variable, value, now_, step)) return false;
    const std::string& name =
        model_.variables(Direction::MasterToSlave)[static_cast<std::size_t>(variable)].name;
    // An earlier value of the same variable is dropped, so typed_ holds one value each.
    std::erase_if(typed_, [&](const auto& t) { return t.first == name; });
    typed_.emplace_back(name, std::string(value));
    return true;
}

std::optional<std::int64_t> LogReplay::nextTime() {
    if (atEnd_) return std::nullopt;
    if (!pending_ && reader_ && reader_->next(line_)) pending_ = true;
    std::optional<std::int64_t> next;
    // A line without a time counts as due now.
    if (pending_) next = hasTime(line_.kind) ? line_.frame.timeUs : now_;
    if (const auto write = writes_.nextTime(origin_.value_or(0)); write && (!next || *write < *next))
        next = write;
    return next;
}

} // namespace zz
