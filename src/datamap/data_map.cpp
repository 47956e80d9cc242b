#include "datamap/data_map.h"

#include "can/can_device_rule.h"
#include "can/can_schema.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "common/xml_access.h"
#include "datamap/map_building.h"
#include "datamap/map_signals.h"
#include "ethercat/group_file.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_types.h"
#include "image/built_in_presets.h"
#include "workspace/project_paths.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zz {
namespace {

struct CodeInfo {
    FindingCode code;
    std::string_view text;
    Severity severity;
    CatalogEntry entry;
};

// By FindingCode: a row each, in the codes' order.
constexpr CodeInfo kCodes[] = {
    {FindingCode::DoubleMappedByte, "double-mapped-byte", Severity::Error, kEntryFindingDoubleMappedByte},
    {FindingCode::OverlappingWrites, "overlapping-writes", Severity::Warning, kEntryFindingOverlappingWrites},
    {FindingCode::TornVariable, "torn-variable", Severity::Warning, kEntryFindingTornVariable},
    {FindingCode::UnfedVariable, "unfed-variable", Severity::Warning, kEntryFindingUnfedVariable},
    {FindingCode::ReceivedNowhere, "received-nowhere", Severity::Warning, kEntryFindingReceivedNowhere},
    {FindingCode::SendReadsNothing, "send-reads-nothing", Severity::Warning, kEntryFindingSendReadsNothing},
    {FindingCode::UnsentVariable, "unsent-variable", Severity::Warning, kEntryFindingUnsentVariable},
    {FindingCode::DuplicateIdentifier, "duplicate-identifier", Severity::Warning,
     kEntryFindingDuplicateIdentifier},
    {FindingCode::DuplicateName, "duplicate-name", Severity::Warning, kEntryFindingDuplicateName},
    {FindingCode::StaleLayout, "stale-layout", Severity::Warning, kEntryFindingStaleLayout},
    {FindingCode::BeyondBlock, "beyond-block", Severity::Warning, kEntryFindingBeyondBlock},
    {FindingCode::SignalBytesMoved, "signal-bytes-moved", Severity::Warning, kEntryFindingSignalBytesMoved},
    {FindingCode::BuiltInPresets, "built-in-presets", Severity::Warning, kEntryFindingBuiltInPresets},
};

constexpr bool rowsFollowTheCodes() {
    for (std::size_t i = 0; i < std::size(kCodes); ++i)
        if (static_cast<std::size_t>(kCodes[i].code) != i) return false;
    return std::size(kCodes) == static_cast<std::size_t>(kFindingCodeCount);
}
static_assert(rowsFollowTheCodes(), "kCodes needs one row per FindingCode, in its order");

const CodeInfo& info(FindingCode code) {
    return kCodes[static_cast<int>(code)];
}

// The device keeps a variable's length in 8 bits, so no variable reaches further than this.
constexpr std::int64_t kLongestVariable = 256;

// Reads one project file; a damaged one is told as the check command tells it and reads as empty.
void readFile(const XmlLoader& load, const std::filesystem::path& path, XmlFile& file, DataMap& map) {
    load(path, file);
    if (file.status == LoadStatus::Damaged)
        map.fileProblems.push_back({path.filename().string(), damagedFileMessage(path)});
}

void readFrames(const XmlFile& file, DirectionMap& direction) {
    const bool receive = direction.direction == Direction::SlaveToMaster;
    const std::vector<pugi::xml_node> rows = rowsOf(file.root());
    direction.frames.reserve(rows.size());
    int row = 0;
    for (pugi::xml_node node : rows) {
        ++row;
        RowAttributes attributes(node);
        const CanDeviceRule r = receive ? receiveDeviceRule(attributes) : sendDeviceRule(attributes);
        if (!r.taken) continue;
        MapFrame& f = direction.frames.emplace_back();
        f.row = row;
        f.identifier = std::string(r.cobId);
        f.identifierValue = r.identifier;
        f.extended = r.extended;
        f.dataLength = r.dataLength;
        for (std::size_t k = 0; k < r.positions.size(); ++k)
            f.positions[k] = r.positions[k] == kCanUnusedPosition ? -1 : r.positions[k];
        // The editors write it after the frame bytes, where the rule's reading ended.
        f.mnemonic = attributes.text(can_schema::kMnemonic, "");
    }
}

// The variables the device takes, where the file puts them, beside the layout and group labels the
// variable editor computes for the same rows (from the groups of the direction).
void readVariables(const XmlFile& file, const std::vector<TGroup>& groups, DirectionMap& direction) {
    const Direction d = direction.direction;
    const std::vector<pugi::xml_node> rows = variableRows(file.root(), d);
    direction.variables.reserve(rows.size());
    VariableLayout layout;
    GroupLabelling labels(groups);
    // The editor holds the first slots and lays out its list, down to the first blank Type.
    bool listed = true;
    int row = 0;
    for (pugi::xml_node node : rows) {
        ++row;
        listed = listed && row <= kVariableSlots;
        bool laidOut = false;
        LayoutPlace place;
        std::string_view group;
        const VariableReadings read = variableReadings(node, d);
        if (listed) {
            const VariableLayoutFields& f = read.layout;
            listed = !endsVariableList(f.type);
            if (listed) {
                laidOut = f.enabled;
                place = layout.place(f.enabled, f.type, f.length);
                group = labels.label(f.enabled);
            }
        }
        const VariableDeviceRow& r = read.device;
        if (!r.taken) continue;
        MapVariable& v = direction.variables.emplace_back();
        v.row = row;
        v.name = std::string(r.name);
        v.type = r.type ? r.type : "";
        v.length = r.length ? r.length : "";
        v.initValue = std::string(r.initValue);
        // The device takes Position as an unsigned 32-bit number.
        v.position = static_cast<std::uint32_t>(r.position);
        v.startBit = r.startBit;
        v.isBool = sharesBytes(v.type);
        // Rows the editor does not lay out (beyond its list, or disabled there) keep their own place.
        v.layoutPosition = laidOut ? place.position : v.position;
        v.layoutStartBit = laidOut ? place.startBit : v.startBit;
        v.group = group;
        // The size by the editor's rule, from the Type and Length the file holds.
        v.size = v.isBool ? 1 : std::min(variableByteSize(v.type, v.length), kLongestVariable);
    }
}

} // namespace

std::string_view findingCodeText(FindingCode code) {
    return info(code).text;
}

Severity findingSeverity(FindingCode code) {
    return info(code).severity;
}

std::string_view severityText(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

CatalogEntry findingEntry(FindingCode code) {
    return info(code).entry;
}

Message dataMapAssumption() {
    return Message::entry(kEntryMapAssumption);
}

std::uint32_t mapColour(int n) {
    // Hues a golden angle apart keep neighbours distinct however many items a project has; saturation
    // and value alternate so that hues close after many turns still differ.
    const double hue = std::fmod(n * 137.508, 360.0) / 60.0;
    const double s = n % 2 ? 0.55 : 0.75;
    const double v = (n / 2) % 2 ? 0.80 : 0.95;
    const auto channel = [&](double shift) {
        const double k = std::fmod(shift + hue, 6.0);
        const double value = v - v * s * std::max(0.0, std::min({k, 4.0 - k, 1.0}));
        return static_cast<std::uint32_t>(std::lround(value * 255.0));
    };
    return channel(5) << 16 | channel(3) << 8 | channel(1);
}

const ArrayByte* DirectionMap::at(std::int64_t position) const {
    const auto it = std::lower_bound(bytes.begin(), bytes.end(), position,
                                     [](const ArrayByte& b, std::int64_t p) { return b.position < p; });
    return it != bytes.end() && it->position == position ? &*it : nullptr;
}

DirectionMap::DirectionMap(const DirectionMap& other) {
    *this = other;
}

DirectionMap& DirectionMap::operator=(const DirectionMap& other) {
    if (this == &other) return *this;
    direction = other.direction;
    blockSize = other.blockSize;
    frames = other.frames;
    variables = other.variables;
    importedSignals = other.importedSignals;
    bytes = other.bytes;
    uses = other.uses;
    const auto rebase = [&](ByteUses& view) {
        view = view.empty() ? ByteUses()
                            : ByteUses(uses.data() + (view.data() - other.uses.data()), view.size());
    };
    for (ArrayByte& b : bytes) {
        rebase(b.writers);
        rebase(b.readers);
    }
    return *this;
}

bool DataMap::hasError() const {
    return firstError() != nullptr;
}

const Finding* DataMap::firstError() const {
    for (const Finding& f : findings)
        if (f.severity == Severity::Error) return &f;
    return nullptr;
}

DataMap analyseProject(const std::filesystem::path& projectDir, const XmlLoader& load) {
    DataMap map;
    map.directions[directionIndex(Direction::MasterToSlave)].direction = Direction::MasterToSlave;
    map.directions[directionIndex(Direction::MasterToSlave)].blockSize = kMasterToSlaveBlockSize;

    // One file open at a time, so that the map's room is never more than one file's and what is read.
    GroupArrays groupArrays;
    {
        XmlFile groups;
        readFile(load, projectFilePath(projectDir, kEtherCATGroupFile), groups, map);
        groupArrays = groupArraysOf(groups);
    }
    {
        XmlFile variables;
        readFile(load, projectFilePath(projectDir, kEtherCATSlaveFile), variables, map);
        for (DirectionMap& d : map.directions)
            readVariables(variables, groupArrays.of(d.direction), d);
    }
    for (DirectionMap& d : map.directions) {
        XmlFile rules;
        readFile(load,
                 projectFilePath(projectDir,
                                 d.direction == Direction::SlaveToMaster ? kCanReceiveFile : kCanSendFile),
                 rules, map);
        readFrames(rules, d);
    }
    {
        XmlFile signals;
        readFile(load, projectDir / kCanSignalsFileName, signals, map);
        addSignals(canSignalsOf(signals), map);
    }
    // Built once every file is closed, so that the map takes the room the files took.
    buildMap(map);
    if (compilesWithBuiltInPresets(projectDir, load))
        map.findings.push_back({FindingCode::BuiltInPresets, Severity::Warning, std::nullopt, {}, {}, -1});
    return map;
}

} // namespace zz
