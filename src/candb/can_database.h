#pragma once
// A CAN database as a DBC file describes it: the nodes on the bus, the messages they send and the signals
// packed in each message, with the comments, value names and attributes the file gives them. Everything
// stays as the file writes it (start bits in the file's own numbering, identifiers with their flag bit);
// deciding what the converter makes of it is the import's business.
#include "candb/value_name.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zz {

// The name a DBC file writes where a message has no sender or a signal no receiver; the reader leaves
// it out, so an empty sender and an empty receiver list mean the same.
inline constexpr std::string_view kDbcNoNode = "Vector__XXX";

// The flag bit of a written identifier that marks a 29-bit (extended) frame.
inline constexpr std::uint32_t kDbcExtendedFlag = 0x80000000u;

// A whole CAN FD frame; a message and its signals never reach past it.
inline constexpr int kCanMaxPayloadBytes = 64;

// An attribute's value: `text` is a string's text, an enumeration's value name or a number's digits as
// written; `number` is there for numbers and enumerations (their index).
struct DbcAttributeValue {
    std::string text;
    std::optional<double> number;
    bool operator==(const DbcAttributeValue&) const = default;
};

// An object's own attribute values by name, in file order.
using DbcAttributes = std::vector<std::pair<std::string, DbcAttributeValue>>;

enum class DbcAttributeObject { Network, Node, Message, Signal, EnvironmentVariable };
enum class DbcAttributeType { Int, Hex, Float, String, Enum };

struct DbcAttributeDefinition {
    std::string name;
    DbcAttributeObject object = DbcAttributeObject::Network;
    DbcAttributeType type = DbcAttributeType::String;
    double minimum = 0;
    double maximum = 0;
    std::vector<std::string> enumValues;
    std::optional<DbcAttributeValue> defaultValue;
    bool operator==(const DbcAttributeDefinition&) const = default;
};

struct DbcValueTable {
    std::string name;
    std::vector<DbcValueName> values;
    bool operator==(const DbcValueTable&) const = default;
};

enum class CanSignalValueType { Integer, Float32, Double };

struct CanSignal {
    std::string name;
    // As the file writes it: the least significant bit for Intel order; for Motorola order the most
    // significant bit, bits numbered 7 to 0 in byte 0, 15 to 8 in byte 1 and so on.
    int startBit = 0;
    int bitLength = 0;
    bool littleEndian = true; // Intel order; false for Motorola
    bool isSigned = false;
    CanSignalValueType valueType = CanSignalValueType::Integer;
    double factor = 1;
    double offset = 0;
    double minimum = 0;
    double maximum = 0;
    std::string unit;
    std::vector<std::string> receivers;
    // Multiplexing: a multiplexor's raw value selects which multiplexed signals the message carries; a
    // multiplexed signal is there only while the multiplexor holds `multiplexValue`. A signal can be both.
    bool multiplexor = false;
    std::optional<std::uint64_t> multiplexValue;
    std::string comment;
    std::vector<DbcValueName> valueNames;
    DbcAttributes attributes;
    bool operator==(const CanSignal&) const = default;
};

// What a message's VFrameFormat attribute makes of it; the identifier's flag alone decides 11 or 29 bits.
enum class CanFrameFormat { Classic, Fd, J1939 };

struct CanMessage {
    std::string name;
    std::uint32_t rawId = 0; // as written, with kDbcExtendedFlag
    std::uint32_t id = 0;    // without the flag
    bool extended = false;
    int length = 0; // bytes
    std::string sender;
    std::string comment;
    std::optional<std::int64_t> cycleTimeMs; // GenMsgCycleTime, its own or the default
    CanFrameFormat frameFormat = CanFrameFormat::Classic;
    std::vector<CanSignal> signals;
    DbcAttributes attributes;
    bool operator==(const CanMessage&) const = default;
};

struct CanNode {
    std::string name;
    std::string comment;
    DbcAttributes attributes;
    bool operator==(const CanNode&) const = default;
};

// Where the reader read past damage the common CAN tools read past too, and what it assumed there.
enum class DbcWarningKind {
    MissingSemicolon,  // a statement without its ';' ends where the next line starts another
    UnknownMultiplexer // a signal's multiplexer mark that is none of M, mN, mNM: read as a plain signal
};

struct DbcWarning {
    int line = 0; // from 1: the line where the statement or the signal begins
    DbcWarningKind kind = DbcWarningKind::MissingSemicolon;
    std::string subject; // the statement's keyword (VAL_), or the signal's name
    std::string mark;    // the multiplexer mark as written
    bool operator==(const DbcWarning&) const = default;
};

struct CanDatabase {
    std::string version;
    std::string comment;
    std::vector<CanNode> nodes;
    std::vector<CanMessage> messages;
    std::vector<DbcValueTable> valueTables;
    std::vector<DbcAttributeDefinition> attributeDefinitions;
    DbcAttributes attributes; // the network's own
    std::vector<DbcWarning> warnings;

    const DbcAttributeDefinition* definition(std::string_view name) const;
    // An object's value of an attribute: its own, else the definition's default; null when neither.
    const DbcAttributeValue* attribute(const DbcAttributes& own, std::string_view name) const;
    const CanMessage* message(std::uint32_t rawId) const;
    bool operator==(const CanDatabase&) const = default;
};

const DbcAttributeValue* findAttribute(const DbcAttributes& own, std::string_view name);
const CanSignal* findSignal(const CanMessage& message, std::string_view name);

// What the attributes decide once the whole file is read, since a value may come before its definition:
// the value names of enumerations for their indexes (and the reverse), and each message's cycle time and
// frame format.
void applyDbcAttributes(CanDatabase& db);

} // namespace zz
