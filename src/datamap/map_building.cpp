#include "datamap/map_building.h"

#include "datamap/datamap_messages.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace zz {

void layBytes(DirectionMap& d) {
    const bool framesWrite = d.direction == Direction::SlaveToMaster;
    // Frame positions are 16-bit, so every one of them fits a plain array; only a variable placed far
    // beyond its block needs the sparse rest.
    std::int64_t dense = d.blockSize;
    for (const MapFrame& f : d.frames)
        for (const int p : f.positions) dense = std::max<std::int64_t>(dense, p + 1);
    std::vector<ArrayByte> slots(static_cast<std::size_t>(dense));
    std::map<std::int64_t, ArrayByte> far;
    const auto slot = [&](std::int64_t p) -> ArrayByte& {
        return p < dense ? slots[static_cast<std::size_t>(p)] : far[p];
    };
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const auto& positions = d.frames[static_cast<std::size_t>(i)].positions;
        for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
            const int p = positions[static_cast<std::size_t>(k)];
            if (p < 0) continue;
            ArrayByte& b = slot(p);
            (framesWrite ? b.writers : b.readers).push_back({ByteUse::Kind::Frame, i, k, -1});
        }
    }
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        for (std::int64_t o = 0; o < v.size; ++o) {
            ArrayByte& b = slot(v.position + o);
            (framesWrite ? b.readers : b.writers)
                .push_back({ByteUse::Kind::Variable, i, static_cast<int>(o), v.isBool ? v.startBit : -1});
        }
    }
    d.bytes.clear();
    for (std::size_t p = 0; p < slots.size(); ++p) {
        ArrayByte& b = slots[p];
        if (b.writers.empty() && b.readers.empty()) continue;
        b.position = static_cast<std::int64_t>(p);
        d.bytes.push_back(std::move(b));
    }
    for (auto& [p, b] : far) {
        b.position = p;
        d.bytes.push_back(std::move(b));
    }
}

namespace {

void sortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

void sortUnique(std::vector<std::int64_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// "10-13, 20": runs of consecutive positions joined.
std::string rangesText(const std::vector<std::int64_t>& positions) {
    std::string text;
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(positions[i]);
        if (j > i) text += "-" + std::to_string(positions[j]);
        i = j + 1;
    }
    return text;
}

// Builds the findings of one map.
class FindingWriter {
public:
    explicit FindingWriter(DataMap& map) : map_(map) {}

    // A finding about `frames` and then `variables` (indices into the direction's lists).
    Finding& add(FindingCode code, std::optional<Direction> direction, const DirectionMap& d,
                 const std::vector<int>& frames, const std::vector<int>& variables,
                 std::vector<std::int64_t> positions) {
        Finding& f = map_.findings.emplace_back();
        f.code = code;
        f.severity = findingSeverity(code);
        f.direction = direction;
        sortUnique(positions);
        f.positions = std::move(positions);
        f.message = Message::entry(findingEntry(code)).then(": ");
        bool first = true;
        for (const int i : frames) {
            if (!first) f.message.then(", ");
            first = false;
            f.message.then(frameLabel(d, i));
            f.rows.push_back({d.frameTable(), d.frames[static_cast<std::size_t>(i)].row});
        }
        for (const int i : variables) {
            if (!first) f.message.then(", ");
            first = false;
            f.message.then(variableLabel(d, i));
            f.rows.push_back({d.variableTable(), d.variables[static_cast<std::size_t>(i)].row});
        }
        if (!f.positions.empty())
            f.message.then("; ")
                .then(f.positions.size() == 1 ? kEntryPositionPart : kEntryPositionsPart)
                .then(rangesText(f.positions));
        return f;
    }

private:
    DataMap& map_;
};

std::vector<int> distinctFrames(const std::vector<ByteUse>& uses) {
    std::vector<int> frames;
    for (const ByteUse& u : uses)
        if (u.kind == ByteUse::Kind::Frame) frames.push_back(u.index);
    sortUnique(frames);
    return frames;
}

void doubleMapped(FindingWriter& out, const DirectionMap& d) {
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const auto& p = d.frames[static_cast<std::size_t>(i)].positions;
        std::vector<std::int64_t> twice;
        for (std::size_t a = 0; a < p.size(); ++a)
            for (std::size_t b = a + 1; b < p.size(); ++b)
                if (p[a] >= 0 && p[a] == p[b]) twice.push_back(p[a]);
        if (!twice.empty()) out.add(FindingCode::DoubleMappedByte, d.direction, d, {i}, {}, twice);
    }
}

void duplicateIdentifiers(FindingWriter& out, const DirectionMap& d) {
    std::map<std::pair<bool, std::uint32_t>, std::vector<int>> byIdentifier;
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const MapFrame& f = d.frames[static_cast<std::size_t>(i)];
        byIdentifier[{f.extended, f.identifierValue}].push_back(i);
    }
    std::vector<std::vector<int>> groups;
    for (auto& [id, frames] : byIdentifier)
        if (frames.size() > 1) groups.push_back(std::move(frames));
    std::sort(groups.begin(), groups.end());
    for (const auto& frames : groups) out.add(FindingCode::DuplicateIdentifier, std::nullopt, d, frames, {}, {});
}

void duplicateNames(FindingWriter& out, const DirectionMap& d) {
    std::map<std::string_view, std::vector<int>> byName;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i)
        byName[d.variables[static_cast<std::size_t>(i)].name].push_back(i);
    std::vector<std::vector<int>> groups;
    for (auto& [name, variables] : byName)
        if (variables.size() > 1) groups.push_back(std::move(variables));
    std::sort(groups.begin(), groups.end());
    for (const auto& variables : groups) out.add(FindingCode::DuplicateName, d.direction, d, {}, variables, {});
}

void staleAndBeyond(FindingWriter& out, const DirectionMap& d) {
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        if (v.position != v.layoutPosition || v.startBit != v.layoutStartBit) {
            Finding& f = out.add(FindingCode::StaleLayout, d.direction, d, {}, {i}, {v.position, v.layoutPosition});
            // Where it is and where the editor would put it, rather than the bare positions.
            f.message = Message::entry(findingEntry(FindingCode::StaleLayout)).then(": ");
            f.message.then(variableLabel(d, i));
            f.message.then(": ")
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
        std::vector<std::int64_t> beyond;
        for (std::int64_t p = std::max<std::int64_t>(v.position, d.blockSize); p < v.position + v.size; ++p)
            beyond.push_back(p);
        if (!beyond.empty()) out.add(FindingCode::BeyondBlock, d.direction, d, {}, {i}, std::move(beyond));
    }
}

// Receive rules write the Slave-to-Master block, its variables read it.
void slaveToMaster(FindingWriter& out, const DirectionMap& d) {
    std::map<std::vector<int>, std::vector<std::int64_t>> overlaps; // by the frames writing together
    std::vector<std::vector<std::int64_t>> nowhere(d.frames.size());
    std::vector<std::vector<std::int64_t>> unfed(d.variables.size());
    // The writers of each variable's first fed byte, and whether a later byte has others.
    std::vector<std::vector<int>> firstWriters(d.variables.size());
    std::vector<bool> torn(d.variables.size(), false);
    std::vector<std::vector<int>> tornFrames(d.variables.size());
    for (const ArrayByte& b : d.bytes) {
        const std::vector<int> writers = distinctFrames(b.writers);
        if (writers.size() > 1) overlaps[writers].push_back(b.position);
        if (b.readers.empty())
            for (const int w : writers) nowhere[static_cast<std::size_t>(w)].push_back(b.position);
        for (const ByteUse& r : b.readers) {
            const auto v = static_cast<std::size_t>(r.index);
            if (writers.empty()) {
                if (b.position < d.blockSize) unfed[v].push_back(b.position);
                continue;
            }
            tornFrames[v].insert(tornFrames[v].end(), writers.begin(), writers.end());
            if (firstWriters[v].empty())
                firstWriters[v] = writers;
            else if (firstWriters[v] != writers)
                torn[v] = true;
        }
    }
    for (const auto& [frames, positions] : overlaps)
        out.add(FindingCode::OverlappingWrites, d.direction, d, frames, {}, positions);
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const auto v = static_cast<std::size_t>(i);
        if (torn[v]) {
            sortUnique(tornFrames[v]);
            const MapVariable& var = d.variables[v];
            std::vector<std::int64_t> bytes;
            for (std::int64_t o = 0; o < var.size; ++o) bytes.push_back(var.position + o);
            out.add(FindingCode::TornVariable, d.direction, d, tornFrames[v], {i}, std::move(bytes));
        }
        if (!unfed[v].empty()) out.add(FindingCode::UnfedVariable, d.direction, d, {}, {i}, unfed[v]);
    }
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i)
        if (!nowhere[static_cast<std::size_t>(i)].empty())
            out.add(FindingCode::ReceivedNowhere, d.direction, d, {i}, {}, nowhere[static_cast<std::size_t>(i)]);
}

// Master-to-Slave variables write their block, send rules read it.
void masterToSlave(FindingWriter& out, const DirectionMap& d) {
    std::vector<std::vector<std::int64_t>> nothing(d.frames.size());
    std::vector<bool> sent(d.variables.size(), false);
    for (const ArrayByte& b : d.bytes) {
        const bool read = !b.readers.empty();
        bool written = false;
        for (const ByteUse& w : b.writers) {
            written = true;
            if (read) sent[static_cast<std::size_t>(w.index)] = true;
        }
        if (!written)
            for (const ByteUse& r : b.readers) nothing[static_cast<std::size_t>(r.index)].push_back(b.position);
    }
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i)
        if (!nothing[static_cast<std::size_t>(i)].empty())
            out.add(FindingCode::SendReadsNothing, d.direction, d, {i}, {}, nothing[static_cast<std::size_t>(i)]);
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i)
        if (!sent[static_cast<std::size_t>(i)]) out.add(FindingCode::UnsentVariable, d.direction, d, {}, {i}, {});
}

} // namespace

void findProblems(DataMap& map) {
    FindingWriter out(map);
    for (const DirectionMap& d : map.directions) {
        doubleMapped(out, d);
        duplicateIdentifiers(out, d);
        duplicateNames(out, d);
        staleAndBeyond(out, d);
        if (d.direction == Direction::SlaveToMaster)
            slaveToMaster(out, d);
        else
            masterToSlave(out, d);
    }
    // Errors first, then by code, direction (identifiers last) and first row.
    const auto key = [](const Finding& f) {
        return std::make_tuple(f.severity != Severity::Error, static_cast<int>(f.code),
                               f.direction ? static_cast<int>(directionIndex(*f.direction)) : 2,
                               f.rows.empty() ? 0 : static_cast<int>(f.rows.front().table),
                               f.rows.empty() ? 0 : f.rows.front().row);
    };
    std::stable_sort(map.findings.begin(), map.findings.end(),
                     [&](const Finding& a, const Finding& b) { return key(a) < key(b); });
}

} // namespace zz
