#pragma once
// The import plan: what importing chosen messages of a CAN database would add to a project (one CAN rule
// per message, the EtherCAT variables its signals land in, and how each signal is read back from them),
// worked out whole before anything is written, so the user sees every choice and every refusal first.
//
// A signal is carried exact when the master reads its value from its variable as it is: a byte-aligned
// 8-, 16- or 32-bit integer or a 32-bit float, or a one-bit flag whose Bool the variable layout puts at
// the frame's own bit. Every other signal is carried decoded: the frame bytes covering it go, in frame
// order, into one Array variable, and the plan keeps how to take the signal out of those bytes.
#include "can/can_rules.h"
#include "candb/can_database.h"
#include "canimport/signal_decode.h"
#include "common/message.h"
#include "ethercat/direction.h"
#include "ethercat/variables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zz {

// Receive: a frame the converter takes from the bus (a receive rule feeding the Slave to Master block);
// send: a frame it puts on the bus (a send rule reading the Master to Slave block).
enum class CanImportDirection { Receive, Send };

constexpr Direction variableDirection(CanImportDirection d) {
    return d == CanImportDirection::Receive ? Direction::SlaveToMaster : Direction::MasterToSlave;
}

// Which messages to import and how. A message is received when its name or identifier is in `receive`
// (or `receive` holds "all"), sent when in `send`; failing both, the node decides: a message the node
// sends is sent, one whose signals it receives is received. Identifiers are read as integer text,
// without the extended flag. A pick by place (the import dialog's check boxes) overrules all three.
struct CanImportChoice {
    std::string node;
    std::vector<std::string> receive;
    std::vector<std::string> send;
    // When not empty: the direction of each message of the database by its place, none for one left out.
    std::vector<std::optional<CanImportDirection>> picked;
    int timeoutFactor = 3; // a receive rule's TimeOut in cycle times
    bool any() const { return !node.empty() || !receive.empty() || !send.empty() || !picked.empty(); }
};

struct PlannedSignal {
    std::string name;
    SignalCarriage carried = SignalCarriage::None;
    Message reason;
    int variable = -1; // index into the message's variables; -1 when carried nowhere
    SignalDecode decode;
    FramePlace frame;
};

struct PlannedVariable {
    VariableRow row; // Position and Start Bit as the layout of the whole list after appending puts them
    HeldBytes held;  // the frame bytes it holds
    int slot = 0;    // 0-based slot of its direction's table
};

struct PlannedMessage {
    std::string name;
    std::uint32_t id = 0; // without the extended flag
    bool extended = false;
    bool extendedByRange = false; // above 2047 without the flag: taken as extended
    CanImportDirection direction = CanImportDirection::Receive;
    bool imported = false;
    Message reason;
    // The rule's fields as the rule file writes them, Byte1..Byte8 included; the rule struct of the
    // direction takes them in its own field order.
    CanReceiveRule receiveRule;
    CanSendRule sendRule;
    int ruleRow = -1; // 0-based row of its table
    // The earlier import it replaces, by its place in CanImportTables::imported (and so in the signals
    // file): its rule row is rewritten, its variables laid anew, its signals entry given up.
    std::optional<std::size_t> replaces;
    std::vector<PlannedVariable> variables;
    std::vector<PlannedSignal> signals;
};

// A message an earlier import wrote, as the signals file tells.
struct PreviousImport {
    std::uint32_t id = 0;
    bool extended = false;
    CanImportDirection direction = CanImportDirection::Receive;
    int ruleRow = 0;                    // 1-based
    std::vector<std::string> variables; // the Names of the variables it wrote, in its direction
};

// The project's tables an import adds to.
struct CanImportTables {
    std::vector<CanReceiveRule> receive;
    std::vector<CanSendRule> send;
    EtherCATVariables variables;
    std::vector<PreviousImport> imported; // one per entry of the signals file, in its order
};

// One of the tables' limits against what the tables would hold after the import: "receive rules: " + count
// + " of at most " + limit; the count and the limit themselves.
struct ImportLimit {
    Message text;
    std::int64_t count = 0;
    std::int64_t limit = 0;
    bool over() const { return count > limit; }
};

struct CanImportPlan {
    std::vector<PlannedMessage> messages;

    // Entries of the receive and send lists that name no message of the database.
    std::vector<std::string> unmatched;
    // Rows of each direction's variable list (by directionIndex) the import keeps; the rows after them are
    // the variables of re-imported messages, and the new variables follow.
    std::array<int, 2> keptVariables{};
    // Every limit: receive rules, send rules, then for each direction its variables and its data block.
    std::vector<ImportLimit> limits;
    // The limits it goes over, one line each; a plan with any is not written.
    std::vector<Message> overLimits() const;
    bool fits() const;
    int importedCount() const;
};

// What the converter, as `node` of the bus, does with a message: sends it when the node is its sender,
// receives it when the node receives one of its signals; none otherwise (or for an empty node).
std::optional<CanImportDirection> nodeDirection(const CanMessage& m, const std::string& node);

// The bytes of a direction's data block that the CAN rules can reach.
int importBlockLimit(Direction d);

// An identifier as the rule files write it: decimal for 11 bits, 0x and eight hexadecimal digits for 29.
std::string canIdText(std::uint32_t id, bool extended);

// The plan for `db`'s messages chosen by `choice`, appended after what `project` holds.
CanImportPlan planCanImport(const CanDatabase& db, const CanImportChoice& choice,
                            const CanImportTables& project);

// `project` with the plan's rules and variables appended (the plan must fit).
void applyCanImport(const CanImportPlan& plan, CanImportTables& project);

} // namespace zz
