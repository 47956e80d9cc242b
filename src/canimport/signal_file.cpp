/*
 * Reads and writes the XML record of imported CAN messages and signals. Reading goes through
 * canSignalsOf, which turns each message row and its signal and value rows into ImportedMessage
 * values, with signalOf filling one signal. Writing first turns a CanImportPlan into the same
 * values with importedMessages; canSignalsText then builds the document and saveCanSignals writes
 * it atomically. Attributes are written in the order the reader asks for them, and a missing or
 * unparsable attribute reads as a default rather than failing the load.
 */
#include "canimport/signal_file.h"

#include "can/can_schema.h"
#include "catalog/file_messages.h"
#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/xml_access.h"

#include <charconv>
#include <iterator>

namespace zz {
namespace {

namespace names {
constexpr char kRoot[] = "CAN_Signals";
constexpr char kMessage[] = "message";
constexpr char kSignal[] = "signal";
constexpr char kValue[] = "value";
constexpr char kNumber[] = "Value";
constexpr char kName[] = "Name";
constexpr char kDirection[] = "Direction";
constexpr char kRule[] = "Rule";
constexpr char kCarried[] = "Carried";
constexpr char kVariable[] = "Variable";
constexpr char kStartBit[] = "StartBit";
constexpr char kBitLength[] = "BitLength";
constexpr char kByteOrder[] = "ByteOrder";
constexpr char kFrameStartBit[] = "FrameStartBit";
constexpr char kFrameByteOrder[] = "FrameByteOrder";
constexpr char kSigned[] = "Signed";
constexpr char kFloat[] = "Float";
constexpr char kFactor[] = "Factor";
constexpr char kOffset[] = "Offset";
constexpr char kUnit[] = "Unit";
constexpr char kMinimum[] = "Minimum";
constexpr char kMaximum[] = "Maximum";
constexpr char kMultiplexor[] = "Multiplexor";
constexpr char kMultiplexValue[] = "MultiplexValue";
constexpr char kText[] = "Text";
constexpr char kReceive[] = "Receive";
constexpr char kSend[] = "Send";
constexpr char kLittleEndian[] = "Intel";
constexpr char kBigEndian[] = "Motorola";
} // namespace names

// Indexed by the numeric value of SignalCarriage on both read and write, so the order here must
// follow the enum's; the static_assert below catches only a wrong count, not a reordering.
constexpr const char* kCarriedNames[] = {"Exact", "Decoded", "None"};
static_assert(std::size(kCarriedNames) == static_cast<std::size_t>(SignalCarriage::None) + 1,
              "kCarriedNames needs a name per SignalCarriage");

// The shortest text that reads back as the same double.
std::string numberText(double value) {
    // std::to_chars with no format gives the shortest text that parses back to the same double,
    // e.g. 0.1 becomes "0.1" rather than seventeen digits; 32 characters hold any such text.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// The readings of a row's attributes, asked in the order the file writes them: a file of thousands of
// signals is read without searching each row's attributes over and over.
template <std::size_t N> double numberOf(RowAttributes& row, const char (&name)[N]) {
    // A missing attribute reads as "0", and text that from_chars cannot parse leaves value at 0,
    // so a damaged number loads as 0 rather than failing.
    const std::string_view text = row.text(name, "0");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <std::size_t N> std::int64_t integerOf(RowAttributes& row, const char (&name)[N]) {
    return toInt64(row.text(name, "0"), 0);
}

template <std::size_t N> bool yesOf(RowAttributes& row, const char (&name)[N]) {
    // Only the exact yes text counts: a missing attribute or any other text reads as false.
    return row.text(name, can_schema::kNo) == can_schema::kYes;
}

template <std::size_t N> bool littleEndianOf(RowAttributes& row, const char (&name)[N]) {
    // Only the exact big-endian name reads as big endian; a missing attribute or any other text,
    // e.g. a misspelt name, reads as little endian.
    return row.text(name, names::kLittleEndian) != names::kBigEndian;
}

void setYes(pugi::xml_node node, const char* name, bool yes) {
    node.append_attribute(name).set_value(yes ? can_schema::kYes : can_schema::kNo);
}

void set(pugi::xml_node node, const char* name, const std::string& text) {
    node.append_attribute(name).set_value(text.c_str());
}

const char* byteOrderName(bool littleEndian) {
    return littleEndian ? names::kLittleEndian : names::kBigEndian;
}

ImportedSignal signalOf(pugi::xml_node node) {
    RowAttributes row(node);
    ImportedSignal s;
    s.name = row.text(names::kName, "");
    // Text that matches none of kCarriedNames leaves the struct's own default carriage.
    const std::string_view carried = row.text(names::kCarried, "None");
    for (std::size_t c = 0; c < std::size(kCarriedNames); ++c)
        if (carried == kCarriedNames[c]) s.carried = static_cast<SignalCarriage>(c);
    s.variable = row.text(names::kVariable, "");
    SignalDecode& d = s.decode;
    d.startBit = static_cast<int>(integerOf(row, names::kStartBit));
    d.bitLength = static_cast<int>(integerOf(row, names::kBitLength));
    d.littleEndian = littleEndianOf(row, names::kByteOrder);
    d.isSigned = yesOf(row, names::kSigned);
    d.isFloat = yesOf(row, names::kFloat);
    d.factor = numberOf(row, names::kFactor);
    d.offset = numberOf(row, names::kOffset);
    d.unit = row.text(names::kUnit, "");
    d.minimum = numberOf(row, names::kMinimum);
    d.maximum = numberOf(row, names::kMaximum);
    d.multiplexor = yesOf(row, names::kMultiplexor);
    // An empty, unparsable or negative MultiplexValue leaves multiplexValue unset, and an empty
    // attribute is how the writer records a signal with none.
    if (const auto v = parseInt64(row.text(names::kMultiplexValue, "")); v && *v >= 0)
        d.multiplexValue = static_cast<std::uint64_t>(*v);
    // The frame place is kept only for a start bit from 0 to 63, e.g. "64" or "-1" leave frame
    // unset; the writer omits both frame attributes when there is no frame.
    if (const auto bit = parseInt64(row.text(names::kFrameStartBit, "")); bit && *bit >= 0 && *bit < 64)
        s.frame = FramePlace{static_cast<int>(*bit), littleEndianOf(row, names::kFrameByteOrder)};
    // Each child row of the signal is one value name; a missing Value reads as 0 and a missing
    // Text as empty.
    for (const pugi::xml_node value : rowsOf(node)) {
        RowAttributes name(value);
        const std::int64_t number = integerOf(name, names::kNumber);
        d.valueNames.push_back({number, std::string(name.text(names::kText, ""))});
    }
    return s;
}

} // namespace

CanSignals canSignalsOf(const XmlFile& file) {
    CanSignals out;
    out.status = file.status;
    // Any status other than Loaded, such as Missing or Damaged, returns no messages along with
    // that status, so callers tell an absent file from an empty one by status alone.
    if (file.status != LoadStatus::Loaded) return out;
    const std::vector<pugi::xml_node> messages = rowsOf(file.root());
    out.messages.reserve(messages.size());
    for (const pugi::xml_node node : messages) {
        RowAttributes row(node);
        ImportedMessage m;
        m.name = row.text(names::kName, "");
        // The identifier is read as a 64-bit integer and cut to 32 bits; a missing attribute gives
        // 0.
        m.id = static_cast<std::uint32_t>(toInt64(row.text(can_schema::kCobId, "0"), 0));
        // Only the exact extended type marks the frame extended; a missing type reads as standard.
        m.extended = row.text(can_schema::kType, kCanTypeStandard) == kCanTypeExtended;
        // Only the exact send name gives Send; a missing or other direction reads as Receive.
        m.direction = row.text(names::kDirection, names::kReceive) == names::kSend
                          ? CanImportDirection::Send
                          : CanImportDirection::Receive;
        // Rule is stored already 1-based, since importedMessages adds one to the plan's row, so it
        // is kept as read.
        m.ruleRow = static_cast<int>(integerOf(row, names::kRule));
        const std::vector<pugi::xml_node> signals = rowsOf(node);
        m.signals.reserve(signals.size());
        for (const pugi::xml_node signal : signals)
            m.signals.push_back(signalOf(signal));
        out.messages.push_back(std::move(m));
    }
    return out;
}

std::vector<ImportedMessage> importedMessages(const CanImportPlan& plan) {
    std::vector<ImportedMessage> out;
    for (const PlannedMessage& p : plan.messages) {
        // Messages the plan did not import are left out of the file entirely.
        if (!p.imported) continue;
        // The plan counts rule rows from 0 while the file keeps them from 1: a plan row 0 is
        // written as Rule "1".
        ImportedMessage m{p.name, p.id, p.extended, p.direction, p.ruleRow + 1, {}};
        for (const PlannedSignal& s : p.signals)
            m.signals.push_back(
                {s.name, s.carried,
                 s.variable < 0 ? std::string() : p.variables[static_cast<std::size_t>(s.variable)].row.name,
                 s.decode, s.frame});
        out.push_back(std::move(m));
    }
    return out;
}

std::string canSignalsText(const std::vector<ImportedMessage>& messages) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(names::kRoot);
    for (const ImportedMessage& m : messages) {
        // Each attribute is appended in the order canSignalsOf and signalOf read it; keep the
        // writer and the readers in step when adding one.
        pugi::xml_node node = root.append_child(names::kMessage);
        set(node, names::kName, m.name);
        set(node, can_schema::kCobId, canIdText(m.id, m.extended));
        set(node, can_schema::kType, m.extended ? kCanTypeExtended : kCanTypeStandard);
        set(node, names::kDirection,
            m.direction == CanImportDirection::Send ? names::kSend : names::kReceive);
        set(node, names::kRule, std::to_string(m.ruleRow));
        for (const ImportedSignal& s : m.signals) {
            const SignalDecode& d = s.decode;
            pugi::xml_node sn = node.append_child(names::kSignal);
            set(sn, names::kName, s.name);
            set(sn, names::kCarried, kCarriedNames[static_cast<int>(s.carried)]);
            set(sn, names::kVariable, s.variable);
            set(sn, names::kStartBit, std::to_string(d.startBit));
            set(sn, names::kBitLength, std::to_string(d.bitLength));
            set(sn, names::kByteOrder, byteOrderName(d.littleEndian));
            setYes(sn, names::kSigned, d.isSigned);
            setYes(sn, names::kFloat, d.isFloat);
            set(sn, names::kFactor, numberText(d.factor));
            set(sn, names::kOffset, numberText(d.offset));
            set(sn, names::kUnit, d.unit);
            set(sn, names::kMinimum, numberText(d.minimum));
            set(sn, names::kMaximum, numberText(d.maximum));
            setYes(sn, names::kMultiplexor, d.multiplexor);
            set(sn, names::kMultiplexValue,
                d.multiplexValue ? std::to_string(*d.multiplexValue) : std::string());
            if (s.frame) {
                set(sn, names::kFrameStartBit, std::to_string(s.frame->startBit));
                set(sn, names::kFrameByteOrder, byteOrderName(s.frame->littleEndian));
            }
            for (const DbcValueName& v : d.valueNames) {
                pugi::xml_node vn = sn.append_child(names::kValue);
                set(vn, names::kNumber, std::to_string(v.value));
                set(vn, names::kText, v.text);
            }
        }
    }
    return projectXmlText(doc);
}

CanSignals loadCanSignals(const std::filesystem::path& path) {
    return readXmlFile(path, canSignalsOf);
}

CanSignals parseCanSignals(std::string_view bytes) {
    return readXmlBytes(bytes, canSignalsOf);
}

SaveResult saveCanSignals(const std::vector<ImportedMessage>& messages, const std::filesystem::path& path) {
    return writeFileAtomically(path, canSignalsText(messages));
}

std::optional<Message> checkCanSignalsFile(const std::filesystem::path& path) {
    // Only a damaged file yields a message; missing and loaded files both pass.
    if (loadCanSignals(path).status == LoadStatus::Damaged) return damagedFileMessage(path);
    return std::nullopt;
}

} // namespace zz
