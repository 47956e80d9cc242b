#include "datamap/map_building.h"

#include "datamap/map_signals.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace zz {
namespace {

// Calls visit(position, use) for every frame byte and then every variable byte of a direction, each
// kind in row order.
template <class Visit> void eachUse(const DirectionMap& d, Visit visit) {
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const auto& positions = d.frames[static_cast<std::size_t>(i)].positions;
        for (int k = 0; k < static_cast<int>(positions.size()); ++k)
            if (const int p = positions[static_cast<std::size_t>(k)]; p >= 0)
                visit(p, ByteUse{ByteUse::Kind::Frame, i, k, -1});
    }
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        for (std::int64_t o = 0; o < v.size; ++o)
            visit(v.position + o,
                  ByteUse{ByteUse::Kind::Variable, i, static_cast<int>(o), v.isBool ? v.startBit : -1});
    }
}

// Lays a direction's frames and variables over its block, in its one list of uses: by position, each
// byte's writers before its readers, each in the order eachUse gives them. A counting sort over the block
// and every position a frame names (below 65535), as sorting all the uses makes the analysis of the
// largest project 1.3 times as long; the few variable bytes reaching past them are sorted.
void layBytes(DirectionMap& d) {
    const bool framesWrite = d.direction == Direction::SlaveToMaster;
    const auto reads = [&](const ByteUse& u) { return (u.kind == ByteUse::Kind::Frame) != framesWrite; };
    std::int64_t near = d.blockSize;
    for (const MapFrame& f : d.frames)
        near = std::max<std::int64_t>(near, *std::max_element(f.positions.begin(), f.positions.end()) + 1);
    const auto key = [&](std::int64_t p, const ByteUse& u) {
        return 2 * static_cast<std::size_t>(p) + reads(u);
    };
    struct FarUse {
        std::int64_t position;
        ByteUse use;
    };
    std::vector<FarUse> far;
    // Where the uses of each key (position, reads) begin in the list, once counted and summed.
    std::vector<std::uint32_t> first(2 * static_cast<std::size_t>(near) + 1, 0);
    eachUse(d, [&](std::int64_t p, const ByteUse& u) {
        if (p < near)
            ++first[key(p, u) + 1];
        else
            far.push_back({p, u});
    });
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::stable_sort(far.begin(), far.end(),
                     [](const FarUse& a, const FarUse& b) { return a.position < b.position; });

    d.uses.resize(first.back() + far.size());
    const auto view = [&](std::size_t begin, std::size_t end) {
        return ByteUses(d.uses.data() + begin, end - begin);
    };
    d.bytes.clear();
    for (std::size_t p = 0; p < static_cast<std::size_t>(near); ++p)
        if (first[2 * p] != first[2 * p + 2])
            d.bytes.push_back({static_cast<std::int64_t>(p), view(first[2 * p], first[2 * p + 1]),
                               view(first[2 * p + 1], first[2 * p + 2])});
    eachUse(d, [&](std::int64_t p, const ByteUse& u) {
        if (p < near) d.uses[first[key(p, u)]++] = u;
    });
    // Past the frames' positions only variables lie: a far byte's uses are all writers or all readers.
    for (std::size_t i = 0, next = d.uses.size() - far.size(); i < far.size();) {
        const std::int64_t position = far[i].position;
        const std::size_t begin = next;
        for (; i < far.size() && far[i].position == position; ++i)
            d.uses[next++] = far[i].use;
        ArrayByte& b = d.bytes.emplace_back();
        b.position = position;
        (framesWrite ? b.readers : b.writers) = view(begin, next);
    }
}

ByteUses frameUses(const DirectionMap& d, const ArrayByte& b) {
    return d.direction == Direction::SlaveToMaster ? b.writers : b.readers;
}

ByteUses variableUses(const DirectionMap& d, const ArrayByte& b) {
    return d.direction == Direction::SlaveToMaster ? b.readers : b.writers;
}

// A variable's bytes: they follow one another in its direction's bytes, since the variable uses each.
std::span<const ArrayByte> bytesOf(const DirectionMap& d, const MapVariable& v) {
    if (v.size == 0) return {};
    return {d.at(v.position), static_cast<std::size_t>(v.size)};
}

// Appends the frames among a byte's uses, each once (a frame mapping two of its bytes there comes twice
// in a row).
void addFrames(ByteUses uses, std::vector<int>& frames) {
    const std::size_t begin = frames.size();
    for (const ByteUse& u : uses)
        if (u.kind == ByteUse::Kind::Frame && (frames.size() == begin || frames.back() != u.index))
            frames.push_back(u.index);
}

// The one frame or variable `i`, as the list of items a finding concerns.
std::span<const int> only(const int& i) {
    return {&i, 1};
}

class FindingWriter {
  public:
    explicit FindingWriter(DataMap& map) : map_(map) {}

    // A finding about `frames` and then `variables` (indices into the direction's lists); `positions`
    // ascending and distinct.
    void add(FindingCode code, std::optional<Direction> direction, const DirectionMap& d,
             std::span<const int> frames, std::span<const int> variables,
             std::span<const std::int64_t> positions) {
        Finding& f = map_.findings.emplace_back();
        f.code = code;
        f.severity = findingSeverity(code);
        f.direction = direction;
        f.positions.assign(positions.begin(), positions.end());
        f.rows.reserve(frames.size() + variables.size());
        for (const int i : frames)
            f.rows.push_back({d.frameTable(), d.frames[static_cast<std::size_t>(i)].row});
        for (const int i : variables)
            f.rows.push_back({d.variableTable(), d.variables[static_cast<std::size_t>(i)].row});
    }
    void addSignal(const DirectionMap& d, int signal, const SignalFault& fault) {
        const MapSignal& s = d.importedSignals[static_cast<std::size_t>(signal)];
        add(FindingCode::SignalBytesMoved, d, s.frame < 0 ? std::span<const int>() : only(s.frame),
            s.variable < 0 ? std::span<const int>() : only(s.variable), fault.positions);
        map_.findings.back().signal = signal;
    }
    void add(FindingCode code, const DirectionMap& d, std::span<const int> frames,
             std::span<const int> variables, std::span<const std::int64_t> positions) {
        add(code, d.direction, d, frames, variables, positions);
    }

  private:
    DataMap& map_;
};

// Whether a frame maps some position from two of its bytes; nearly every frame maps each once.
bool mapsAPositionTwice(const MapFrame& f) {
    const auto& p = f.positions;
    for (std::size_t k = 1; k < p.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (p[k] >= 0 && p[k] == p[j]) return true;
    return false;
}

void doubleMapped(FindingWriter& out, const DirectionMap& d) {
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        if (!mapsAPositionTwice(d.frames[static_cast<std::size_t>(i)])) continue;
        // Sorted, a position mapped twice sits beside itself; unmapped bytes (-1) come first.
        auto p = d.frames[static_cast<std::size_t>(i)].positions;
        std::sort(p.begin(), p.end());
        std::vector<std::int64_t> twice;
        for (std::size_t k = 1; k < p.size(); ++k)
            if (p[k] >= 0 && p[k] == p[k - 1] && (twice.empty() || twice.back() != p[k]))
                twice.push_back(p[k]);
        if (!twice.empty()) out.add(FindingCode::DoubleMappedByte, d, only(i), {}, twice);
    }
}

// Positions written by more than one frame: one finding per set of frames writing together, ordered by
// their sets of frames (by rows), each with its positions ascending.
void overlappingWrites(FindingWriter& out, const DirectionMap& d) {
    std::map<std::vector<int>, std::vector<std::int64_t>> overlaps;
    std::vector<int> writing;
    for (const ArrayByte& b : d.bytes) {
        if (b.writers.size() < 2) continue; // one frame at most
        writing.clear();
        addFrames(b.writers, writing);
        if (writing.size() > 1) overlaps[writing].push_back(b.position);
    }
    for (const auto& [frames, positions] : overlaps)
        out.add(FindingCode::OverlappingWrites, d, frames, {}, positions);
}

// The positions of a variable's bytes, into a list kept for every variable of a pass.
std::span<const std::int64_t> positionsOf(const MapVariable& v, std::vector<std::int64_t>& positions) {
    positions.resize(static_cast<std::size_t>(v.size));
    std::iota(positions.begin(), positions.end(), v.position);
    return positions;
}

// Whether two bytes are written by the same frames. Their writers are frames in row order, a frame that
// writes one byte twice twice in a row.
bool sameFrames(ByteUses a, ByteUses b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size() && a[i].index == b[j].index) {
        const int frame = a[i].index;
        while (i < a.size() && a[i].index == frame)
            ++i;
        while (j < b.size() && b[j].index == frame)
            ++j;
    }
    return i == a.size() && j == b.size();
}

// A Slave-to-Master variable whose written bytes do not all come from the same frames.
void tornVariables(FindingWriter& out, const DirectionMap& d) {
    std::vector<std::int64_t> positions;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        const std::span<const ArrayByte> bytes = bytesOf(d, v);
        const auto written =
            std::ranges::find_if(bytes, [](const ArrayByte& b) { return !b.writers.empty(); });
        const bool torn = std::any_of(written, bytes.end(), [&](const ArrayByte& b) {
            return !b.writers.empty() && !sameFrames(b.writers, written->writers);
        });
        if (!torn) continue;
        std::vector<int> frames;
        for (const ArrayByte& b : bytes)
            addFrames(b.writers, frames);
        std::sort(frames.begin(), frames.end());
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        out.add(FindingCode::TornVariable, d, frames, only(i), positionsOf(v, positions));
    }
}

// Bytes of a Slave-to-Master variable inside the block that no receive rule writes.
void unfedVariables(FindingWriter& out, const DirectionMap& d) {
    std::vector<std::int64_t> unfed;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        unfed.clear();
        for (const ArrayByte& b : bytesOf(d, d.variables[static_cast<std::size_t>(i)]))
            if (b.position < d.blockSize && frameUses(d, b).empty()) unfed.push_back(b.position);
        if (!unfed.empty()) out.add(FindingCode::UnfedVariable, d, {}, only(i), unfed);
    }
}

// Frame bytes at positions where no variable lies: received into nothing (Slave to Master), or sent
// from nothing (Master to Slave).
void framesOverNothing(FindingWriter& out, const DirectionMap& d, FindingCode code) {
    // Whether a variable lies at each position a frame names, so that each frame is checked in place.
    std::vector<bool> variableAt;
    for (const ArrayByte& b : d.bytes)
        if (!variableUses(d, b).empty()) {
            if (static_cast<std::size_t>(b.position) >= variableAt.size())
                variableAt.resize(static_cast<std::size_t>(b.position) + 1);
            variableAt[static_cast<std::size_t>(b.position)] = true;
        }
    const auto nothingAt = [&](int p) {
        return static_cast<std::size_t>(p) >= variableAt.size() || !variableAt[static_cast<std::size_t>(p)];
    };
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        // The frame's positions ascending, each once; unmapped bytes (-1) sort first.
        auto p = d.frames[static_cast<std::size_t>(i)].positions;
        std::sort(p.begin(), p.end());
        std::array<std::int64_t, kCanFrameBytes> nowhere{};
        std::size_t n = 0;
        for (std::size_t k = 0; k < p.size(); ++k)
            if (p[k] >= 0 && (k == 0 || p[k] != p[k - 1]) && nothingAt(p[k])) nowhere[n++] = p[k];
        if (n > 0) out.add(code, d, only(i), {}, std::span(nowhere.data(), n));
    }
}

void unsentVariables(FindingWriter& out, const DirectionMap& d) {
    std::vector<std::int64_t> positions;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        const auto sent = [&](const ArrayByte& b) { return !frameUses(d, b).empty(); };
        if (std::ranges::any_of(bytesOf(d, v), sent)) continue;
        // Its bytes, so that the finding shows where the variable lies.
        out.add(FindingCode::UnsentVariable, d, {}, only(i), positionsOf(v, positions));
    }
}

// Groups of two or more items with equal keys, each group in row order, groups in the order of their
// first rows.
template <class Key> std::vector<std::vector<int>> equalGroups(int count, Key key) {
    std::vector<std::pair<decltype(key(0)), int>> order;
    order.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order.emplace_back(key(i), i);
    std::sort(order.begin(), order.end());
    std::vector<std::vector<int>> groups;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i + 1;
        while (j < order.size() && order[j].first == order[i].first)
            ++j;
        if (j - i > 1) {
            std::vector<int>& group = groups.emplace_back();
            for (std::size_t k = i; k < j; ++k)
                group.push_back(order[k].second);
        }
        i = j;
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

void duplicateIdentifiers(FindingWriter& out, const DirectionMap& d) {
    const auto key = [&](int i) {
        const MapFrame& f = d.frames[static_cast<std::size_t>(i)];
        return std::pair(f.extended, f.identifierValue);
    };
    for (const auto& frames : equalGroups(static_cast<int>(d.frames.size()), key))
        out.add(FindingCode::DuplicateIdentifier, std::nullopt, d, frames, {}, {});
}

void duplicateNames(FindingWriter& out, const DirectionMap& d) {
    const auto name = [&](int i) { return std::string_view(d.variables[static_cast<std::size_t>(i)].name); };
    for (const auto& variables : equalGroups(static_cast<int>(d.variables.size()), name))
        out.add(FindingCode::DuplicateName, d, {}, variables, {});
}

void staleLayout(FindingWriter& out, const DirectionMap& d) {
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        if (v.position == v.layoutPosition && v.startBit == v.layoutStartBit) continue;
        const std::int64_t positions[] = {std::min(v.position, v.layoutPosition),
                                          std::max(v.position, v.layoutPosition)};
        out.add(FindingCode::StaleLayout, d, {}, only(i),
                std::span(positions, v.position != v.layoutPosition ? 2 : 1));
    }
}

void beyondBlock(FindingWriter& out, const DirectionMap& d) {
    std::vector<std::int64_t> beyond;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        beyond.clear();
        for (std::int64_t p = std::max<std::int64_t>(v.position, d.blockSize); p < v.position + v.size; ++p)
            beyond.push_back(p);
        if (!beyond.empty()) out.add(FindingCode::BeyondBlock, d, {}, only(i), beyond);
    }
}

void movedSignals(FindingWriter& out, const DirectionMap& d) {
    for (int i = 0; i < static_cast<int>(d.importedSignals.size()); ++i) {
        const SignalFault fault = signalFault(d, d.importedSignals[static_cast<std::size_t>(i)]);
        if (fault.kind != SignalFault::Kind::None) out.addSignal(d, i, fault);
    }
}

// Written in the order the findings are listed, so nothing needs sorting afterwards.
void findProblems(DataMap& map) {
    FindingWriter out(map);
    const DirectionMap& s2m = map.of(Direction::SlaveToMaster);
    const DirectionMap& m2s = map.of(Direction::MasterToSlave);
    doubleMapped(out, s2m);
    doubleMapped(out, m2s);
    overlappingWrites(out, s2m);
    tornVariables(out, s2m);
    unfedVariables(out, s2m);
    framesOverNothing(out, s2m, FindingCode::ReceivedNowhere);
    framesOverNothing(out, m2s, FindingCode::SendReadsNothing);
    unsentVariables(out, m2s);
    duplicateIdentifiers(out, s2m);
    duplicateIdentifiers(out, m2s);
    duplicateNames(out, s2m);
    duplicateNames(out, m2s);
    staleLayout(out, s2m);
    staleLayout(out, m2s);
    beyondBlock(out, s2m);
    beyondBlock(out, m2s);
    movedSignals(out, s2m);
    movedSignals(out, m2s);
}

} // namespace

void buildMap(DataMap& map) {
    // Most findings concern one frame, one variable or one signal; a project seldom has more. Their room is
    // taken first, while the room the files took is free, so that the map fits in it.
    std::size_t items = 0;
    for (const DirectionMap& d : map.directions)
        items += d.frames.size() + d.variables.size() + d.importedSignals.size();
    map.findings.reserve(items);
    for (DirectionMap& d : map.directions) {
        placeSignals(d);
        layBytes(d);
    }
    findProblems(map);
}

} // namespace zz
