#include "catalog/entries.h"
#include "datamap/data_map.h"
#include "datamap/map_building.h"

#include <algorithm>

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

// "10-13, 20": runs of consecutive positions joined.
std::string rangesText(const std::vector<std::int64_t>& positions) {
    std::string text;
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1)
            ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(positions[i]);
        if (j > i) text.append("-").append(std::to_string(positions[j]));
        i = j + 1;
    }
    return text;
}

// The index of the frame or variable of a table row in its direction's list (both are in row order).
// -1 when no item has that row.
template <class Item> int indexOfRow(const std::vector<Item>& items, int row) {
    const auto it =
        std::lower_bound(items.begin(), items.end(), row, [](const Item& item, int r) { return item.row < r; });
    return it != items.end() && it->row == row ? static_cast<int>(it - items.begin()) : -1;
}

bool isFrameTable(MapTable table) {
    return table == MapTable::ReceiveRules || table == MapTable::SendRules;
}

const DirectionMap& directionOf(const DataMap& map, MapTable table) {
    const bool slaveToMaster = table == MapTable::ReceiveRules || table == MapTable::SlaveToMasterVariables;
    return map.of(slaveToMaster ? Direction::SlaveToMaster : Direction::MasterToSlave);
}

void appendRowLabel(Message& m, const DataMap& map, TableRow row) {
    const DirectionMap& d = directionOf(map, row.table);
    const bool frame = isFrameTable(row.table);
    const int index = frame ? indexOfRow(d.frames, row.row) : indexOfRow(d.variables, row.row);
    if (index < 0)
        m.then(frame ? (d.direction == Direction::SlaveToMaster ? kEntryReceiveRuleRow : kEntrySendRuleRow)
                     : (d.direction == Direction::SlaveToMaster ? kEntrySlaveToMasterVariableRow
                                                                : kEntryMasterToSlaveVariableRow))
            .then(std::to_string(row.row));
    else if (frame)
        appendFrameLabel(m, d, index);
    else
        appendVariableLabel(m, d, index);
}

// Where a variable is and where the editor would put it, rather than the bare positions.
void appendLayout(Message& m, const MapVariable& v) {
    m.then(": ")
        .then(kEntrySavedPart)
        .then(kEntryPositionPart)
        .then(std::to_string(v.position))
        .then(kEntryBitPart)
        .then(std::to_string(v.startBit) + ", ")
        .then(kEntryLayoutPart)
        .then(kEntryPositionPart)
        .then(std::to_string(v.layoutPosition))
        .then(kEntryBitPart)
        .then(std::to_string(v.layoutStartBit));
}

} // namespace

Message findingMessage(const DataMap& map, const Finding& finding) {
    Message m;
    m.then(findingEntry(finding.code)).then(": ");
    for (std::size_t i = 0; i < finding.rows.size(); ++i) {
        if (i) m.then(", ");
        appendRowLabel(m, map, finding.rows[i]);
    }
    const DirectionMap* d = finding.rows.empty() ? nullptr : &directionOf(map, finding.rows.front().table);
    const int variable =
        finding.code == FindingCode::StaleLayout && d ? indexOfRow(d->variables, finding.rows.front().row) : -1;
    if (variable >= 0) {
        appendLayout(m, d->variables[static_cast<std::size_t>(variable)]);
    } else if (!finding.positions.empty()) {
        m.then("; ")
            .then(finding.positions.size() == 1 ? kEntryPositionPart : kEntryPositionsPart)
            .then(rangesText(finding.positions));
    }
    return m;
}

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
    // Five parts to a use and to the words around them.
    m.reserve(5 + 5 * (byte.writers.size() + byte.readers.size()));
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
