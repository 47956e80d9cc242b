/*
 * Builds the EtherCAT area of bank 2 from the group and variable files, then lays it out as bytes.
 * groupLists keeps the named groups of each direction with cumulative variable counts.
 * buildEtherCatArea walks the taken variable rows of both directions: it fills one record per row,
 * assigns each its group and lays its name into the heap through HeapWriter. Group names are added
 * after all variable names, and initial values after all names, which is the order the heap
 * addresses assume. serialiseEtherCatArea writes the fixed header and tables, followed by the heap
 * and the initial values.
 */
#include "image/ethercat_area.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/xml_access.h"
#include "ethercat/group_file.h"
#include "ethercat/initial_value_check.h"
#include "ethercat/variable_file.h"
#include "image/byte_order.h"
#include "image/compile_messages.h"
#include "image/initial_value.h"

#include <algorithm>

namespace zz {
namespace {

using namespace bank2;

// The rows with a name, each with the running total of the counts of those before it and its own.
std::vector<NamedGroup> namedGroups(std::vector<TGroup>& rows) {
    std::vector<NamedGroup> groups;
    groups.reserve(rows.size());
    std::int64_t total = 0;
    for (TGroup& row : rows) {
        // Unnamed rows are skipped and their counts are not added, so they claim no variables.
        if (row.Name.empty()) continue;
        // With counts 3 and 2 the boundaries are 3 and 5, so variables 0 to 2 go to group 0 and 3
        // to 4 to group 1.
        total += row.Num_Var;
        groups.push_back({std::move(row.Name), total});
    }
    return groups;
}

// Groups claim consecutive variables: variable j belongs to the first group whose boundary lies beyond
// it. Variables are numbered upwards, and a group passed for one variable is passed for every later
// one, so each search resumes where the previous one stopped.
class GroupOfVariable {
  public:
    explicit GroupOfVariable(const std::vector<NamedGroup>& groups) : groups_(groups) {}
    std::uint32_t of(std::size_t j) {
        // This skips every group whose boundary is at or below j, and any j past the last boundary
        // yields kNoGroup. g_ never moves back, so calls must come with non-decreasing j.
        while (g_ < groups_.size() && groups_[g_].boundary <= static_cast<std::int64_t>(j))
            ++g_;
        return g_ < groups_.size() ? static_cast<std::uint32_t>(g_) : kNoGroup;
    }

  private:
    const std::vector<NamedGroup>& groups_;
    std::size_t g_ = 0;
};

// Hands out device addresses in the order the bytes are laid down behind the empty string.
class HeapWriter {
  public:
    HeapWriter(std::uint32_t heapAddress, EtherCatArea& area) : heapAddress_(heapAddress), area_(area) {}

    std::uint32_t addName(std::string_view name) {
        if (name.empty()) return heapAddress_ - 1; // the empty string just before the heap
        // The address is the heap's device address plus the bytes already in the heap, and each
        // name ends with a zero byte. With heap address H, a first name "ab" lands at H and the
        // next name at H+3.
        const auto address = static_cast<std::uint32_t>(heapAddress_ + area_.heap.size());
        area_.heap.insert(area_.heap.end(), name.begin(), name.end());
        area_.heap.push_back(0);
        return address;
    }
    // Initial values follow the whole heap, so every name must be added before the first of them.
    // Nothing is stored, and 0 is the address, when the value has no bytes.
    std::uint32_t addInitialValue(VariableType type, std::uint8_t size, std::string_view text,
                                  char separator) {
        // With a heap of 10 bytes and 4 bytes of values already stored, the next value sits at
        // H+14.
        const auto address =
            static_cast<std::uint32_t>(heapAddress_ + area_.heap.size() + area_.initialValues.size());
        return appendInitialValue(type, size, text, separator, area_.initialValues) ? address : 0;
    }

  private:
    std::uint32_t heapAddress_;
    EtherCatArea& area_;
};

} // namespace

// Both directions' group rows are reduced to their named groups with boundaries, kept together
// with the file path for later messages.
GroupLists groupLists(const SourceFile& groups) {
    GroupArrays rows = groupArraysOfRoot(groups.root);
    return {groups.path, namedGroups(rows.Group_StoM), namedGroups(rows.Group_MtoS)};
}

std::optional<Message> buildEtherCatArea(const GroupLists& groups, const SourceFile& variables,
                                         const ParGenHeaderValues& parGen, std::uint32_t areaAddress,
                                         char decimalSeparator, EtherCatArea& area) {
    // The area is reset first, so a failure leaves only what this call filled.
    area = EtherCatArea{};
    area.parGen = parGen;
    struct Side {
        Direction direction;
        const std::vector<NamedGroup>& groups;
        std::vector<VariableRecord>& records;
        bool slaveToMaster;
    };
    // Slave-to-master variables fill area.in and master-to-slave variables fill area.out; only
    // slave-to-master rows have initial values.
    const Side directions[2] = {
        {Direction::SlaveToMaster, groups.slaveToMaster, area.in, true},
        {Direction::MasterToSlave, groups.masterToSlave, area.out, false},
    };
    HeapWriter heap(areaAddress + static_cast<std::uint32_t>(kHeap), area);
    // Initial values are only checked in the loop. Their bytes are laid after every name, matched
    // to records by index in area.in.
    std::vector<std::pair<VariableType, std::string_view>> initialTexts; // slave to master, by record
    for (const Side& dir : directions) {
        GroupOfVariable groupOf(dir.groups);
        // rowNumber counts every row, taken or not, so a refusal names the row as the file numbers
        // it.
        int rowNumber = 0;
        for (pugi::xml_node node : variableRows(variables.root, dir.direction)) {
            ++rowNumber;
            const VariableDeviceRow row = variableDeviceRow(node, dir.direction);
            if (!row.taken) continue;
            // The check runs before adding, so exactly kVariables taken rows are accepted and one
            // more fails.
            if (dir.records.size() == kVariables)
                return tableOverflow(kEntryCompileTooManyVariables, variables.path, kVariables);
            const std::size_t j = dir.records.size();
            VariableRecord& r = dir.records.emplace_back();
            const VariableTypeInfo* typeInfo = findVariableType(row.type);
            const VariableType type = variableTypeCode(typeInfo);
            r.dataType = static_cast<std::uint8_t>(type);
            r.length = variableSize(typeInfo, row.length);
            // nameLength is the UTF-8 byte count of the name, which is exactly what the heap
            // receives.
            r.nameLength = static_cast<std::uint32_t>(row.name.size());
            r.nameAddress = heap.addName(row.name);
            if (dir.slaveToMaster) {
                if (auto problem = initialValueProblem(type, row.initValue, decimalSeparator))
                    return valueRefused(variables.path, rowNumber, *problem);
                initialTexts.emplace_back(type, row.initValue);
            }
            r.position = static_cast<std::uint32_t>(row.position);
            r.bitAddress = row.startBit;
            r.access = dir.slaveToMaster ? 1 : 0;
            // The subindex is the record's position among the taken rows of its direction.
            r.subindex = static_cast<std::uint32_t>(j);
            r.groupIndex = groupOf.of(j);
        }
        // Group overflow is checked only after that direction's variables, so a variable overflow
        // is reported first.
        if (dir.groups.size() > kGroups)
            return tableOverflow(kEntryCompileTooManyGroups, groups.path, kGroups);
    }
    // Group names go into the heap after every variable name: all slave-to-master groups first,
    // then the master-to-slave ones.
    for (const Side& dir : directions) {
        auto& addresses = dir.slaveToMaster ? area.groupInAddresses : area.groupOutAddresses;
        for (const NamedGroup& g : dir.groups)
            addresses.push_back(heap.addName(g.name));
    }
    // Initial values are added last, because their addresses assume the heap is complete.
    for (std::size_t j = 0; j < initialTexts.size(); ++j) {
        const auto& [type, text] = initialTexts[j];
        area.in[j].initValueAddress = heap.addInitialValue(type, area.in[j].length, text, decimalSeparator);
    }
    return std::nullopt;
}

// Writes each field at its fixed offset. getVariableRecord reads the same offsets back, so the two
// must change together.
void putVariableRecord(const VariableRecord& r, std::span<std::uint8_t> b) {
    putU8(b, kRecDataType, r.dataType);
    putU8(b, kRecLength, r.length);
    putU8(b, kRecAccess, r.access);
    putU8(b, kRecBitAddress, r.bitAddress);
    putU32(b, kRecPosition, r.position);
    putU32(b, kRecSubindex, r.subindex);
    putU32(b, kRecEntryIndex, r.entryIndex);
    putU32(b, kRecGroupIndex, r.groupIndex);
    putU32(b, kRecInitValueAddress, r.initValueAddress);
    putU32(b, kRecNameLength, r.nameLength);
    putU32(b, kRecNameAddress, r.nameAddress);
}

VariableRecord getVariableRecord(std::span<const std::uint8_t> b) {
    VariableRecord r;
    r.dataType = b[kRecDataType];
    r.length = b[kRecLength];
    r.access = b[kRecAccess];
    r.bitAddress = b[kRecBitAddress];
    r.position = getU32(b, kRecPosition);
    r.subindex = getU32(b, kRecSubindex);
    r.entryIndex = getU32(b, kRecEntryIndex);
    r.groupIndex = getU32(b, kRecGroupIndex);
    r.initValueAddress = getU32(b, kRecInitValueAddress);
    r.nameLength = getU32(b, kRecNameLength);
    r.nameAddress = getU32(b, kRecNameAddress);
    return r;
}

void serialiseEtherCatArea(const EtherCatArea& area, std::uint32_t areaAddress,
                           std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    // Zero fills the header and both tables. The heap is appended after them, so it starts at
    // offset kHeap, which matches the address handed to HeapWriter.
    out.resize(start + kHeap, 0);
    const std::span<std::uint8_t> a(out.data() + start, kHeap);
    const auto address = [&](std::size_t offset) { return areaAddress + static_cast<std::uint32_t>(offset); };

    std::copy(area.parGen.eepromConfig.begin(), area.parGen.eepromConfig.end(), a.begin() + kEepromConfig);
    putU16(a, kNodeAddress, area.parGen.nodeAddress);
    putU8(a, kClearData, area.parGen.clearData);
    putU32(a, kGroupNamesAddress, address(kGroupInAddresses));
    putU32(a, kRevisionNumber, area.parGen.revisionNumber);
    putU16(a, kCountIn, static_cast<std::uint16_t>(area.in.size()));
    putU16(a, kCountOut, static_cast<std::uint16_t>(area.out.size()));
    putU32(a, kTableInAddress, address(kTableIn));
    putU32(a, kTableOutAddress, address(kTableOut));

    // Most slots are vacant: their bytes are laid once and copied.
    static const std::array<std::uint8_t, kRecordSize> vacant = [] {
        std::array<std::uint8_t, kRecordSize> b{};
        putVariableRecord(VariableRecord{}, b);
        return b;
    }();
    // Each direction fills all kVariables slots: its records first, then copies of the vacant
    // record.
    for (const auto& [offset, records] : {std::pair{kTableIn, &area.in}, std::pair{kTableOut, &area.out}}) {
        for (std::size_t j = 0; j < kVariables; ++j) {
            const auto slot = a.subspan(offset + j * kRecordSize, kRecordSize);
            if (j < records->size())
                putVariableRecord((*records)[j], slot);
            else
                std::ranges::copy(vacant, slot.begin());
        }
    }
    // buildEtherCatArea already refused more than kGroups groups; the bound here keeps the writes
    // inside the address table.
    for (std::size_t g = 0; g < area.groupInAddresses.size() && g < kGroups; ++g)
        putU32(a, kGroupInAddresses + 4 * g, area.groupInAddresses[g]);
    for (std::size_t g = 0; g < area.groupOutAddresses.size() && g < kGroups; ++g)
        putU32(a, kGroupOutAddresses + 4 * g, area.groupOutAddresses[g]);
    putU8(a, kNumIn, static_cast<std::uint8_t>(area.groupInAddresses.size()));
    putU8(a, kNumOut, static_cast<std::uint8_t>(area.groupOutAddresses.size()));
    // The heap comes first, then the initial values, in the order their addresses were handed out.
    out.insert(out.end(), area.heap.begin(), area.heap.end());
    out.insert(out.end(), area.initialValues.begin(), area.initialValues.end());
}

} // namespace zz
