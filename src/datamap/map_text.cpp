#include "catalog/entries.h"
#include "datamap/data_map.h"
#include "datamap/map_building.h"

namespace zz {
namespace {

void appendUses(Message& m, const DirectionMap& d, ByteUses uses) {
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const ByteUse& u = uses[i];
        if (i) m.then(", ");
        if (u.kind == ByteUse::Kind::Frame) {
            appendFrameLabel(m, d, u.index);
            m.then(kEntryFrameBytePart).then(std::to_string(u.offset + 1));
        } else {
            appendVariableLabel(m, d, u.index);
            if (u.bit >= 0) m.then(kEntryBitPart).then(std::to_string(u.bit));
        }
    }
}

} // namespace

void appendFrameLabel(Message& m, const DirectionMap& d, int frame) {
    const MapFrame& f = d.frames[static_cast<std::size_t>(frame)];
    std::string label = std::to_string(f.row);
    label.append(" (").append(f.identifier).append(")");
    m.then(d.direction == Direction::SlaveToMaster ? kEntryReceiveRuleRow : kEntrySendRuleRow)
        .then(std::move(label));
}

void appendVariableLabel(Message& m, const DirectionMap& d, int variable) {
    const MapVariable& v = d.variables[static_cast<std::size_t>(variable)];
    std::string label = std::to_string(v.row);
    label.append(" (").append(v.name).append(")");
    m.then(d.direction == Direction::SlaveToMaster ? kEntrySlaveToMasterVariableRow
                                                   : kEntryMasterToSlaveVariableRow)
        .then(std::move(label));
}

Message frameLabel(const DirectionMap& d, int frame) {
    Message m;
    appendFrameLabel(m, d, frame);
    return m;
}

Message variableLabel(const DirectionMap& d, int variable) {
    Message m;
    appendVariableLabel(m, d, variable);
    return m;
}

Message byteUseMessage(const DirectionMap& d, const ArrayByte& byte) {
    Message m;
    if (!byte.writers.empty()) {
        m.then(kEntryMapWriters).then(" ");
        appendUses(m, d, byte.writers);
    }
    if (!byte.readers.empty()) {
        if (!byte.writers.empty()) m.then("; ");
        m.then(kEntryMapReaders).then(" ");
        appendUses(m, d, byte.readers);
    }
    return m;
}

} // namespace zz
