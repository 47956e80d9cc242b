#pragma once
// The converter's data exchange as the two bank files configure it, run on CAN frames and on the
// master's writes: the model reads the banks the way the device does (the CAN table's first entries as
// bank 1 counts them, the variable records of bank 2), never the project files, so a replay also proves
// the compile.
//
// Slave to Master: a received frame is taken by the receive entry of its identifier and frame type; its
// first Dim data bytes go to their block positions, and the Slave-to-Master variables are read from the
// block through their records. A receive entry with a timeout that sees no frame for that long counts as
// lost, and with the restore flag the variables it feeds return to their initial values.
// Master to Slave: the master's writes go into the block through the variables; a send entry reads its
// bytes from the block and is sent when one of them changes (on change) and every period (on timer).
//
// Where the banks leave the choice open the model decides, reports the event and keeps to it:
// - a frame shorter than its entry's Dim carries the bytes it has; the other positions keep their value;
// - a frame that two or more receive entries fit is taken by the first of them in table order;
// - a send entry on change starts from the block as it is at the start: it is sent on the first change;
// - supervision and timers start at the replay's first time (the first frame or write);
// - a remote frame carries no data and feeds no entry; it does not count as seen for the timeout.
#include "canimport/signal_decode.h"
#include "common/message.h"
#include "ethercat/direction.h"
#include "simulation/can_log.h"
#include "simulation/due_times.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zz {

struct CanSignals;
struct RuleRows;

// A variable as its bank 2 record describes it.
struct ReplayVariable {
    std::string name;
    std::uint8_t typeCode = 0; // VariableType
    std::uint8_t length = 0;   // bytes (a Bool's byte)
    std::uint8_t bit = 0;      // a Bool's bit
    std::uint32_t position = 0;
    std::vector<std::uint8_t> initialValue; // empty: none (the block's zero bytes)
};

// A CAN table entry the model runs, with its place in the table (from 0) and the rule row it came from.
struct ReplayEntry {
    int index = 0;
    int ruleRow = 0;              // its row in its direction's rule editor, from 1
    std::uint32_t identifier = 0; // without the extended bit
    bool extended = false;
    bool send = false;
    bool onChange = false, onTimer = false, onCommand = false, restoreOnTimeout = false;
    std::uint32_t periodMs = 0;  // send entries
    std::uint32_t timeoutMs = 0; // receive entries; 0: not supervised
    std::uint8_t dataLength = 0; // Dim as the table holds it
    std::array<std::uint16_t, 8> positions{};
    std::vector<int> variables;      // the variables of its direction whose bytes its positions touch
    std::vector<std::uint8_t> reach; // for each of `variables`, the data bytes that touch it (bit k: byte k)
};

// The physical value of an imported signal, bound to its variable.
struct ReplaySignal {
    std::string message;
    std::string name;
    std::string unit;
    Direction direction = Direction::SlaveToMaster;
    int variable = -1; // in its direction; -1: its variable is not in the banks
};

enum class ReplayEventKind {
    UnknownIdentifier,  // a frame no receive entry takes (its first time only)
    ShortFrame,         // a frame shorter than its entry's Dim (its first time per entry)
    SharedIdentifier,   // a frame two entries fit (its first time per identifier)
    Timeout,            // a receive entry lost its frame
    FrameBack,          // a lost frame is seen again
    MalformedLine,      // a log line that is not a frame, with its number
    UnreadableWrite,    // a master's write whose variable or value cannot be taken
    TimerWithoutPeriod, // an entry on timer with period 0 (reported once, at the start)
    RepeatsCounted,     // a timer's repeats over a gap in the log, counted and not listed (its first time)
    // On a live bus:
    BusState,       // the controller's bus state changed (error passive, bus off, ...)
    ErrorFrame,     // an error frame was received
    ConnectionLost, // the interface went away; the run ends
    BitRate,        // the project's bit rate could not be set, or the interface runs at another
    NotSent,        // a frame the converter sends could not be written to the bus
};

struct ReplayEvent {
    std::int64_t timeUs = 0; // for a line without a time: the time of the line before it
    ReplayEventKind kind = ReplayEventKind::UnknownIdentifier;
    Message text;
    bool timed = true; // false: about a log line that has no time of its own
};

// A variable whose value changed, with its new value as text.
struct VariableChange {
    std::int64_t timeUs = 0; // when it changed (a restore on timeout: when the frame was lost)
    Direction direction = Direction::SlaveToMaster;
    int index = 0;
    // As valueText shows it then (a variable may change twice within one step); empty when the step takes
    // no value texts.
    std::string newValue;
};

// What one step did: the variables that changed, the frames sent, the events.
struct ReplayStep {
    std::int64_t timeUs = 0;
    // Whether each change carries its new value as text; off where nothing shows the changes' values.
    bool valueTexts = true;
    std::vector<VariableChange> changes;
    std::vector<CanFrame> sent;
    std::vector<ReplayEvent> events;
    void clear();
    bool empty() const { return changes.empty() && sent.empty() && events.empty(); }
};

struct IdentifierCount {
    std::uint32_t identifier = 0;
    bool extended = false;
    std::uint64_t count = 0;
    std::int64_t firstTimeUs = 0;
};

struct EntryCount {
    int entry = 0; // index into ReplayModel::entries()
    std::uint64_t count = 0;
    std::int64_t firstTimeUs = 0;
};

// The replay so far.
struct ReplaySummary {
    std::uint64_t linesRead = 0;
    std::uint64_t framesRead = 0;    // classic data frames
    std::uint64_t framesCarried = 0; // taken by a receive entry
    std::uint64_t framesSent = 0;
    std::uint64_t writes = 0; // master's writes taken
    std::uint64_t remoteFrames = 0, fdFrames = 0, errorFrames = 0, malformedLines = 0;
    std::uint64_t firstMalformedLine = 0;            // its number, 0: none
    std::vector<IdentifierCount> unknownIdentifiers; // in the order first seen
    std::vector<IdentifierCount> sharedIdentifiers;  // frames two entries fit
    std::vector<EntryCount> shortFrames;
    std::vector<EntryCount> timeouts;
    std::vector<int> entriesNeverSeen;  // receive entries
    std::vector<int> variablesNeverFed; // Slave-to-Master variables no frame byte reached
    std::vector<int> onCommandEntries;  // send entries on command: not modelled
    std::optional<std::int64_t> firstTimeUs, lastTimeUs;
};

class ReplayModel {
  public:
    struct Load;
    // Reads the two bank files' bytes; a failure says why they are not a pair of bank files.
    static Load fromBanks(std::span<const std::uint8_t> bank1, std::span<const std::uint8_t> bank2);

    // Back to the start: every variable at its initial value, no time seen, the summary empty.
    void reset();

    // A received frame at its time; the timers and timeouts due before it run first.
    void receive(const CanFrame& frame, ReplayStep& step);
    // A log line that is not a data frame received (remote, FD, error, malformed, blank, or a frame the
    // logging node sent itself, as a live record marks the converter's own frames): counted.
    void skip(const LogLine& line, ReplayStep& step);
    // Runs the timers and timeouts due up to `timeUs`.
    void advanceTo(std::int64_t timeUs, ReplayStep& step);
    // The master writes `value` (as text, the way the variable's value is shown) into a Master-to-Slave
    // variable at `timeUs`; the send entries whose bytes change are sent. False, with an event, when the
    // text is not a value of the variable's type.
    bool write(int variable, std::string_view value, std::int64_t timeUs, ReplayStep& step);
    // The Master-to-Slave variable of that name, or -1.
    int masterVariable(std::string_view name) const;

    const std::vector<ReplayVariable>& variables(Direction d) const;
    const std::vector<ReplayEntry>& entries() const { return entries_; }
    std::uint32_t bitRate() const { return bitRate_; }

    // A variable's current value as text ("12", "-3.5", "1", "abc", "0A0B").
    std::string valueText(Direction d, int variable) const;
    // Its value as a number for a plot; none for String and Array.
    std::optional<double> valueNumber(Direction d, int variable) const;
    // Its bytes in the block (a Bool: its byte).
    std::span<const std::uint8_t> valueBytes(Direction d, int variable) const;
    // The data bytes a send entry sends now, read from the Master-to-Slave block (a byte without a
    // position: 0).
    std::array<std::uint8_t, 8> entryBytes(const ReplayEntry& entry) const;
    // The direction's whole block.
    std::span<const std::uint8_t> block(Direction d) const;

    // Names the entries by the rule rows they were compiled from (readRuleRows); without them, or when
    // the rows do not match the banks (banks from elsewhere), an entry's row is its place among the
    // entries of its direction, as in a table without disabled rows.
    void numberRules(const RuleRows& rows);

    // Binds the project's imported signals to the variables their import named, in place of any binding
    // before.
    void bindSignals(const CanSignals& signals);
    const std::vector<ReplaySignal>& signals() const { return signals_; }
    // A signal's physical value (scaled), none when its variable is missing from the banks.
    std::optional<double> signalValue(int signal) const;
    // The signals carried in a variable.
    std::span<const int> signalsOf(Direction d, int variable) const;

    // The summary so far; the entries never seen and the variables never fed as of now.
    ReplaySummary summary() const;

  private:
    ReplayModel() = default;
    // The receive index's key: standard and extended frames of one number are different frames.
    static std::uint32_t frameKey(std::uint32_t identifier, bool extended) {
        return identifier | (extended ? 0x80000000u : 0u);
    }
    void start(std::int64_t timeUs, ReplayStep& step);
    void runDue(std::int64_t timeUs, ReplayStep& step);
    std::optional<std::int64_t> runDueEntry(int entry, std::int64_t at, std::int64_t timeUs,
                                            ReplayStep& step);
    void carry(int entry, const CanFrame& frame, ReplayStep& step);
    void restore(const ReplayEntry& entry, std::int64_t timeUs, ReplayStep& step);
    void sendEntry(int entry, std::int64_t timeUs, ReplayStep& step);
    // Keeps the variables' bytes aside, then reports those that differ after a change of the block.
    void keepValues(Direction d, std::span<const int> variables);
    void reportChanges(Direction d, std::span<const int> variables, std::int64_t timeUs, ReplayStep& step);
    void reportChange(Direction d, int variable, std::int64_t timeUs, ReplayStep& step) const;
    void setValue(Direction d, int variable, std::span<const std::uint8_t> bytes);

    struct Side {
        std::vector<ReplayVariable> variables;
        std::vector<std::uint8_t> block;
        std::vector<std::vector<int>> signalsOf;
    };
    Side& side(Direction d) { return sides_[directionIndex(d)]; }
    const Side& side(Direction d) const { return sides_[directionIndex(d)]; }

    std::array<Side, 2> sides_;
    std::vector<ReplayEntry> entries_;
    std::uint32_t bitRate_ = 0;
    std::vector<ReplaySignal> signals_;
    std::vector<SignalDecode> decodes_;                       // by signal
    std::vector<std::pair<std::uint32_t, int>> receiveIndex_; // (identifier | extended bit, entry), sorted
    std::vector<std::vector<int>> sendersOf_;                 // Master-to-Slave variable -> send entries

    // Running state (reset() clears it).
    struct EntryRun {
        std::int64_t dueUs = 0; // receive: the first instant the frame counts as lost; on timer: next send
        bool lost = false;
        bool seen = false;
        bool shortReported = false;
        bool sharedReported = false;
        bool repeatsReported = false;
        std::array<std::uint8_t, 8> lastSent{};
    };
    std::vector<EntryRun> runs_;
    DueTimes due_;
    std::vector<int> dueNow_;                                     // the entries of the instant being run
    std::vector<DueEntry> dueNext_;                               // when they are due next
    std::vector<std::uint8_t> fed_;                               // per Slave-to-Master variable
    std::unordered_map<std::uint32_t, std::size_t> unknownIndex_; // key -> summary_.unknownIdentifiers
    std::vector<std::uint8_t> kept_;
    ReplaySummary summary_;
    bool started_ = false;
};

struct ReplayModel::Load {
    std::optional<ReplayModel> model;
    std::optional<Message> failure;
};

} // namespace zz
