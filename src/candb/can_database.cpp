/*
 * Looks up definitions, attribute values, signals and messages by linear search over the
 * database's vectors, and fills in what attributes decide once a file has been read.
 * applyDbcAttributes first completes each definition's default, then the network's, nodes',
 * messages' and signals' own enumeration values through a name map over the definitions. Last, it
 * sets each message's cycle time and frame format from its own value or the network default.
 * Pointers returned by the lookups point into the database's vectors, so anything that reallocates
 * those vectors leaves them dangling.
 */
#include "candb/can_database.h"

#include "common/text.h"

#include <cmath>
#include <unordered_map>

namespace zz {

// Returns the first pair with that name, or null; the reader's setAttribute keeps names unique
// within one list.
const DbcAttributeValue* findAttribute(const DbcAttributes& own, std::string_view name) {
    for (const auto& [n, v] : own)
        if (n == name) return &v;
    return nullptr;
}

const CanSignal* findSignal(const CanMessage& message, std::string_view name) {
    for (const CanSignal& s : message.signals)
        if (s.name == name) return &s;
    return nullptr;
}

const DbcAttributeDefinition* CanDatabase::definition(std::string_view name) const {
    for (const DbcAttributeDefinition& d : attributeDefinitions)
        if (d.name == name) return &d;
    return nullptr;
}

const DbcAttributeValue* CanDatabase::attribute(const DbcAttributes& own, std::string_view name) const {
    if (const DbcAttributeValue* v = findAttribute(own, name)) return v;
    const DbcAttributeDefinition* d = definition(name);
    // Null both when no definition has that name and when the definition has no default.
    return d && d->defaultValue ? &*d->defaultValue : nullptr;
}

// Matches the identifier as written, with kDbcExtendedFlag; the reader refuses a second message
// with the same raw identifier.
const CanMessage* CanDatabase::message(std::uint32_t rawId) const {
    for (const CanMessage& m : messages)
        if (m.rawId == rawId) return &m;
    return nullptr;
}

namespace {

// Values give an enumeration's index and defaults mostly its name: each gets the other.
void completeEnumeration(DbcAttributeValue& v, const DbcAttributeDefinition& d) {
    if (d.type != DbcAttributeType::Enum) return;
    // A number is taken as the index, and the text is set only for a whole index in range. With
    // values {"A","B","C"}, 2 gives "C", while 1.5 or 3 keep the digits as written.
    if (v.number) {
        const double index = *v.number;
        if (index >= 0 && index < static_cast<double>(d.enumValues.size()) && index == std::floor(index))
            v.text = d.enumValues[static_cast<std::size_t>(index)];
        return;
    }
    // A quoted name gets the index of its first match, so "C" gives 2; a name that matches nothing
    // leaves the number empty.
    for (std::size_t i = 0; i < d.enumValues.size(); ++i)
        if (d.enumValues[i] == v.text) {
            v.number = static_cast<double>(i);
            return;
        }
}

// "StandardCAN_FD", "ExtendedCAN_FD" and "CAN FD" are FD frames, "J1939PG" J1939 parameter groups;
// "StandardCAN", "ExtendedCAN" and anything else classic frames.
CanFrameFormat frameFormatNamed(std::string_view name) {
    const std::string upper = upperAZ(name);
    // "FD" is tested before "J1939", so a name containing both reads as an FD frame.
    if (upper.find("FD") != std::string::npos) return CanFrameFormat::Fd;
    if (startsWith(upper, "J1939")) return CanFrameFormat::J1939;
    return CanFrameFormat::Classic;
}

} // namespace

void applyDbcAttributes(CanDatabase& db) {
    // The keys view the definitions' own names, which stay valid because the vector is not changed
    // here; for a repeated name emplace keeps the first.
    std::unordered_map<std::string_view, const DbcAttributeDefinition*> byName;
    for (DbcAttributeDefinition& d : db.attributeDefinitions) {
        byName.emplace(d.name, &d);
        // Defaults are completed first, so that the network defaults looked up below already carry
        // both text and index.
        if (d.defaultValue) completeEnumeration(*d.defaultValue, d);
    }
    // Values whose name has no definition are left as they were read.
    auto complete = [&](DbcAttributes& own) {
        for (auto& [name, value] : own)
            if (const auto d = byName.find(name); d != byName.end()) completeEnumeration(value, *d->second);
    };
    complete(db.attributes);
    for (CanNode& n : db.nodes)
        complete(n.attributes);
    // An empty own list makes attribute return the definition's default.
    const DbcAttributeValue* cycleDefault = db.attribute({}, "GenMsgCycleTime");
    const DbcAttributeValue* formatDefault = db.attribute({}, "VFrameFormat");
    for (CanMessage& m : db.messages) {
        complete(m.attributes);
        for (CanSignal& s : m.signals)
            complete(s.attributes);
        const DbcAttributeValue* cycle = findAttribute(m.attributes, "GenMsgCycleTime");
        if (!cycle) cycle = cycleDefault;
        // The 9e18 bound keeps llround inside the int64 range; a quoted value has no number and
        // leaves cycleTimeMs unset. For example, 100.4 gives 100.
        if (cycle && cycle->number && std::fabs(*cycle->number) < 9e18)
            m.cycleTimeMs = std::llround(*cycle->number);
        const DbcAttributeValue* format = findAttribute(m.attributes, "VFrameFormat");
        if (!format) format = formatDefault;
        // A numeric value's text is its digits, which name no frame format and so give Classic.
        if (format) m.frameFormat = frameFormatNamed(format->text);
    }
}

} // namespace zz
