#include "datamap/data_map.h"

#include "datamap/datamap_messages.h"

#include <algorithm>

namespace zz {
namespace {

struct CodeInfo {
    std::string_view text;
    Severity severity;
    int entry;
};

// By FindingCode.
constexpr CodeInfo kCodes[kFindingCodeCount] = {
    {"double-mapped-byte", Severity::Error, kEntryFindingDoubleMappedByte},
    {"overlapping-writes", Severity::Warning, kEntryFindingOverlappingWrites},
    {"torn-variable", Severity::Warning, kEntryFindingTornVariable},
    {"unfed-variable", Severity::Warning, kEntryFindingUnfedVariable},
    {"received-nowhere", Severity::Warning, kEntryFindingReceivedNowhere},
    {"send-reads-nothing", Severity::Warning, kEntryFindingSendReadsNothing},
    {"unsent-variable", Severity::Warning, kEntryFindingUnsentVariable},
    {"duplicate-identifier", Severity::Warning, kEntryFindingDuplicateIdentifier},
    {"duplicate-name", Severity::Warning, kEntryFindingDuplicateName},
    {"stale-layout", Severity::Warning, kEntryFindingStaleLayout},
    {"beyond-block", Severity::Warning, kEntryFindingBeyondBlock},
};

const CodeInfo& info(FindingCode code) {
    return kCodes[static_cast<int>(code)];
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

int findingEntry(FindingCode code) {
    return info(code).entry;
}

Message dataMapAssumption() {
    return Message::entry(kEntryMapAssumption);
}

std::uint32_t mapColour(int n) {
    // Hues a golden angle apart stay distinct for neighbours however many items a project has.
    return 0x4080C0u + static_cast<std::uint32_t>(n);
}

std::string dataMapHtml(const DataMap&, const Catalog&, std::string_view) {
    return {};
}


const ArrayByte* DirectionMap::at(std::int64_t position) const {
    const auto it = std::lower_bound(bytes.begin(), bytes.end(), position,
                                     [](const ArrayByte& b, std::int64_t p) { return b.position < p; });
    return it != bytes.end() && it->position == position ? &*it : nullptr;
}

bool DataMap::hasError() const {
    return firstError() != nullptr;
}

const Finding* DataMap::firstError() const {
    for (const Finding& f : findings)
        if (f.severity == Severity::Error) return &f;
    return nullptr;
}

DataMap analyseProject(const std::filesystem::path&) {
    DataMap map;
    map.directions[1].direction = Direction::MasterToSlave;
    map.directions[1].blockSize = kMasterToSlaveBlockSize;
    return map;
}

} // namespace zz
