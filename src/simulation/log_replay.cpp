#include "simulation/log_replay.h"

#include "catalog/entries.h"

namespace zz {

LogReplay::LogReplay(ReplayModel model) : model_(std::move(model)) {}

std::optional<Message> LogReplay::openFile(const std::filesystem::path& log) {
    auto file = std::make_unique<std::ifstream>(log, std::ios::binary);
    if (!*file) return Message::entry(kEntryReplayLogNotOpened).then(log.string());
    reader_.reset();
    file_ = std::move(file);
    reader_ = std::make_unique<CanLogReader>(*file_);
    restart();
    return std::nullopt;
}

void LogReplay::openStream(std::istream& log) {
    reader_.reset();
    file_.reset();
    reader_ = std::make_unique<CanLogReader>(log);
    model_.reset();
    nextWrite_ = 0;
    pending_ = false;
    atEnd_ = false;
    now_ = 0;
}

void LogReplay::setMasterWrites(std::vector<MasterWrite> writes) {
    writes_ = std::move(writes);
    nextWrite_ = 0;
}

bool LogReplay::restart() {
    if (!reader_ || !reader_->rewind()) return false;
    model_.reset();
    nextWrite_ = 0;
    pending_ = false;
    atEnd_ = false;
    now_ = 0;
    return true;
}

void LogReplay::writesDue(std::int64_t timeUs, bool through, ReplayStep& step) {
    while (nextWrite_ < writes_.size() && (through || writes_[nextWrite_].timeUs <= timeUs)) {
        const MasterWrite& w = writes_[nextWrite_++];
        now_ = std::max(now_, w.timeUs);
        const int v = model_.masterVariable(w.variable);
        if (v < 0) {
            step.events.push_back({w.timeUs, ReplayEventKind::UnreadableWrite,
                                   Message::entry(kEntryReplayNoVariable).then(w.variable)});
            continue;
        }
        model_.write(v, w.value, w.timeUs, step);
    }
}

namespace {
bool hasTime(LogLineKind kind) {
    return kind != LogLineKind::Malformed && kind != LogLineKind::Blank;
}
} // namespace

bool LogReplay::step(ReplayStep& step) {
    if (atEnd_) return false;
    if (!pending_ && (!reader_ || !reader_->next(line_))) {
        atEnd_ = true;
        writesDue(0, true, step); // the writes after the log's last line
        return !step.empty();
    }
    pending_ = false;
    if (hasTime(line_.kind)) {
        writesDue(line_.frame.timeUs, false, step);
        now_ = std::max(now_, line_.frame.timeUs);
    }
    step.timeUs = now_;
    if (line_.kind == LogLineKind::Frame)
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
    return model_.write(variable, value, now_, step);
}

std::optional<std::int64_t> LogReplay::nextTime() {
    if (atEnd_) return std::nullopt;
    if (!pending_ && reader_ && reader_->next(line_)) pending_ = true;
    std::optional<std::int64_t> next;
    if (pending_) next = hasTime(line_.kind) ? line_.frame.timeUs : now_;
    if (nextWrite_ < writes_.size() && (!next || writes_[nextWrite_].timeUs < *next))
        next = writes_[nextWrite_].timeUs;
    return next;
}

} // namespace zz
