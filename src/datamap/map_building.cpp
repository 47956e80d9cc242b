#include "datamap/map_building.h"

#include "datamap/map_signals.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace zz {
namespace {

// The positions laid in plain arrays: every frame byte (frame positions are 16-bit, so they all fit)
// and every variable byte inside the block; only a variable reaching past the block lies beyond them.
std::size_t denseExtent(const DirectionMap& d) {
    int last = -1;
    for (const MapFrame& f : d.frames)
        for (const int p : f.positions)
            last = std::max(last, p);
    std::int64_t extent = last + 1;
    for (const MapVariable& v : d.variables)
        if (v.position < d.blockSize)
            extent = std::max(extent, std::min<std::int64_t>(v.position + v.size, d.blockSize));
    return static_cast<std::size_t>(extent);
}

// Finds the used byte of each position of a direction quickly: the dense positions through a table
// that laying the bytes fills, the few beyond it by search.
class ByteIndex {
  public:
    ByteIndex(const DirectionMap& d, std::vector<std::int32_t> slots) : d_(d), slot_(std::move(slots)) {}
    const ArrayByte* at(std::int64_t p) const {
        if (p < static_cast<std::int64_t>(slot_.size())) {
            const std::int32_t i = slot_[static_cast<std::size_t>(p)];
            return i < 0 ? nullptr : &d_.bytes[static_cast<std::size_t>(i)];
        }
        return d_.at(p);
    }

  private:
    const DirectionMap& d_;
    std::vector<std::int32_t> slot_;
};

// What laying a direction's bytes learns on the way, for the findings.
struct LaidBytes {
    ByteIndex index;
    std::vector<int> mappingTwice; // frames mapping two of their bytes to one position, in row order
    // Whether a frame, and whether a variable, uses each position that frames can name.
    static constexpr std::uint8_t kByFrame = 1;
    static constexpr std::uint8_t kByVariable = 2;
    std::vector<std::uint8_t> usedBy;

    bool frameAt(std::int64_t p) const {
        return p < static_cast<std::int64_t>(usedBy.size()) &&
               (usedBy[static_cast<std::size_t>(p)] & kByFrame);
    }
    // `p` is a position a frame names.
    bool variableAt(int p) const { return usedBy[static_cast<std::size_t>(p)] & kByVariable; }
};

// Two passes: the first counts the uses of each position, so that every byte's part of the direction's
// list of uses is placed once; the second fills them. Each byte's writers come before its readers; frames
// come first in each byte's uses, each kind in row order.
LaidBytes layBytes(DirectionMap& d) {
    const bool framesWrite = d.direction == Direction::SlaveToMaster;
    const std::size_t dense = denseExtent(d);
    std::vector<std::uint32_t> frameUses(dense, 0);
    std::vector<std::uint32_t> variableUses(dense, 0);
    struct FarUse {
        std::int64_t position;
        ByteUse use;
    };
    std::vector<FarUse> far;
    // Counting each frame's bytes in turn, a frame that already counted a position maps it twice.
    std::vector<int> mappingTwice;
    {
        std::vector<std::int32_t> lastFrame(dense, -1);
        for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
            bool twice = false;
            for (const int p : d.frames[static_cast<std::size_t>(i)].positions) {
                if (p < 0) continue;
                ++frameUses[static_cast<std::size_t>(p)];
                twice = twice || lastFrame[static_cast<std::size_t>(p)] == i;
                lastFrame[static_cast<std::size_t>(p)] = i;
            }
            if (twice) mappingTwice.push_back(i);
        }
    }
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        for (std::int64_t o = 0; o < v.size; ++o) {
            const std::int64_t p = v.position + o;
            if (p < static_cast<std::int64_t>(dense))
                ++variableUses[static_cast<std::size_t>(p)];
            else
                far.push_back(
                    {p, {ByteUse::Kind::Variable, i, static_cast<int>(o), v.isBool ? v.startBit : -1}});
        }
    }
    std::stable_sort(far.begin(), far.end(),
                     [](const FarUse& a, const FarUse& b) { return a.position < b.position; });

    d.bytes.clear();
    std::size_t used = far.size();
    std::size_t uses = far.size();
    for (std::size_t p = 0; p < dense; ++p) {
        used += frameUses[p] != 0 || variableUses[p] != 0;
        uses += frameUses[p] + variableUses[p];
    }
    d.bytes.reserve(used);
    d.uses.assign(uses, ByteUse{});
    const auto view = [&](std::size_t first, std::size_t count) {
        return count == 0 ? ByteUses() : ByteUses(d.uses.data() + first, count);
    };
    // From here on frameUses and variableUses hold where the next use of each position goes.
    std::vector<std::int32_t> slots(dense, -1);
    std::vector<std::uint8_t> usedBy(dense, 0);
    std::size_t next = 0;
    for (std::size_t p = 0; p < dense; ++p) {
        const std::uint32_t frameCount = frameUses[p];
        const std::uint32_t variableCount = variableUses[p];
        if (frameCount == 0 && variableCount == 0) continue;
        usedBy[p] = (frameCount ? LaidBytes::kByFrame : 0) | (variableCount ? LaidBytes::kByVariable : 0);
        slots[p] = static_cast<std::int32_t>(d.bytes.size());
        ArrayByte& b = d.bytes.emplace_back();
        b.position = static_cast<std::int64_t>(p);
        const std::uint32_t writerCount = framesWrite ? frameCount : variableCount;
        b.writers = view(next, writerCount);
        b.readers = view(next + writerCount, frameCount + variableCount - writerCount);
        frameUses[p] = static_cast<std::uint32_t>(framesWrite ? next : next + variableCount);
        variableUses[p] = static_cast<std::uint32_t>(framesWrite ? next + frameCount : next);
        next += frameCount + variableCount;
    }
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const auto& positions = d.frames[static_cast<std::size_t>(i)].positions;
        for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
            const int p = positions[static_cast<std::size_t>(k)];
            if (p >= 0) d.uses[frameUses[static_cast<std::size_t>(p)]++] = {ByteUse::Kind::Frame, i, k, -1};
        }
    }
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        const std::int64_t end =
            std::min<std::int64_t>(v.position + v.size, static_cast<std::int64_t>(dense));
        for (std::int64_t p = v.position; p < end; ++p)
            d.uses[variableUses[static_cast<std::size_t>(p)]++] = {
                ByteUse::Kind::Variable, i, static_cast<int>(p - v.position), v.isBool ? v.startBit : -1};
    }
    // Only variables reach past the dense part, so their uses are all of a far byte's.
    for (std::size_t i = 0; i < far.size();) {
        std::size_t j = i;
        for (; j < far.size() && far[j].position == far[i].position; ++j)
            d.uses[next + j - i] = far[j].use;
        ArrayByte& b = d.bytes.emplace_back();
        b.position = far[i].position;
        (framesWrite ? b.readers : b.writers) = view(next, j - i);
        next += j - i;
        i = j;
    }
    return {ByteIndex(d, std::move(slots)), std::move(mappingTwice), std::move(usedBy)};
}

// The frames writing (or reading) one byte, each once: a byte's frame uses are in row order.
template <class Visit> void eachFrame(ByteUses uses, Visit visit) {
    int last = -1;
    for (const ByteUse& u : uses) {
        if (u.kind != ByteUse::Kind::Frame || u.index == last) continue;
        last = u.index;
        visit(u.index);
    }
}

// Whether two bytes are written by the same frames, without building either list.
bool sameFrames(ByteUses a, ByteUses b) {
    const auto next = [](ByteUses uses, std::size_t& i, int last) {
        while (i < uses.size() && (uses[i].kind != ByteUse::Kind::Frame || uses[i].index == last))
            ++i;
        return i < uses.size() ? uses[i].index : -1;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (int last = -1;;) {
        const int fa = next(a, i, last);
        const int fb = next(b, j, last);
        if (fa != fb) return false;
        if (fa < 0) return true;
        last = fa;
    }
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

void doubleMapped(FindingWriter& out, const DirectionMap& d, std::span<const int> frames) {
    for (const int i : frames) {
        // Sorted, a position mapped twice sits beside itself; unmapped bytes (-1) come first.
        auto p = d.frames[static_cast<std::size_t>(i)].positions;
        std::sort(p.begin(), p.end());
        std::vector<std::int64_t> twice;
        for (std::size_t k = 1; k < p.size(); ++k)
            if (p[k] >= 0 && p[k] == p[k - 1] && (twice.empty() || twice.back() != p[k]))
                twice.push_back(p[k]);
        out.add(FindingCode::DoubleMappedByte, d, only(i), {}, twice);
    }
}

// Positions written by more than one frame, one finding per set of frames writing together, in the
// order of their frames' rows. The sets lie one after another in one list.
void overlappingWrites(FindingWriter& out, const DirectionMap& d) {
    struct Overlap {
        std::size_t first; // in `sets`
        std::size_t count;
        std::int64_t position;
    };
    std::vector<int> sets;
    std::vector<Overlap> overlaps;
    for (const ArrayByte& b : d.bytes) {
        const std::size_t first = sets.size();
        eachFrame(b.writers, [&](int f) { sets.push_back(f); });
        if (sets.size() - first > 1)
            overlaps.push_back({first, sets.size() - first, b.position});
        else
            sets.resize(first);
    }
    if (overlaps.empty()) return;
    const auto frames = [&](const Overlap& o) {
        return std::span<const int>(sets.data() + o.first, o.count);
    };
    // Ordered by their sets of frames, then by position. A set's first frame writes at most eight
    // positions, so the overlaps are counted out by first frame and only those few sorted further.
    std::vector<std::uint32_t> start(d.frames.size() + 1, 0);
    for (const Overlap& o : overlaps)
        ++start[static_cast<std::size_t>(sets[o.first]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<Overlap> ordered(overlaps.size());
    for (const Overlap& o : overlaps)
        ordered[start[static_cast<std::size_t>(sets[o.first])]++] = o;
    const auto order = [&](const Overlap& a, const Overlap& b) {
        const auto fa = frames(a);
        const auto fb = frames(b);
        return std::lexicographical_compare_three_way(fa.begin(), fa.end(), fb.begin(), fb.end());
    };
    for (std::size_t i = 0; i < ordered.size();) {
        std::size_t j = i + 1;
        while (j < ordered.size() && sets[ordered[j].first] == sets[ordered[i].first])
            ++j;
        // Positions ascend within a first frame already; sorting by insertion keeps them so.
        for (std::size_t k = i + 1; k < j; ++k)
            for (std::size_t m = k; m > i && order(ordered[m], ordered[m - 1]) < 0; --m)
                std::swap(ordered[m], ordered[m - 1]);
        i = j;
    }
    std::vector<std::int64_t> positions;
    for (std::size_t i = 0; i < ordered.size();) {
        std::size_t j = i + 1;
        while (j < ordered.size() && order(ordered[j], ordered[i]) == 0)
            ++j;
        positions.clear();
        for (std::size_t k = i; k < j; ++k)
            positions.push_back(ordered[k].position);
        out.add(FindingCode::OverlappingWrites, d, frames(ordered[i]), {}, positions);
        i = j;
    }
}

// The positions of a variable's bytes, into a list kept for every variable of a pass.
std::span<const std::int64_t> bytesOf(const MapVariable& v, std::vector<std::int64_t>& positions) {
    positions.resize(static_cast<std::size_t>(v.size));
    std::iota(positions.begin(), positions.end(), v.position);
    return positions;
}

// A Slave-to-Master variable whose written bytes do not all come from the same frames.
void tornVariables(FindingWriter& out, const DirectionMap& d, const ByteIndex& index) {
    std::vector<std::int64_t> positions;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        const ArrayByte* first = nullptr;
        bool torn = false;
        for (std::int64_t p = v.position; p < v.position + v.size; ++p) {
            const ArrayByte* b = index.at(p);
            if (!b || b->writers.empty()) continue;
            if (!first)
                first = b;
            else if (!sameFrames(first->writers, b->writers))
                torn = true;
        }
        if (!torn) continue;
        std::vector<int> frames;
        for (const std::int64_t p : bytesOf(v, positions))
            if (const ArrayByte* b = index.at(p)) eachFrame(b->writers, [&](int f) { frames.push_back(f); });
        std::sort(frames.begin(), frames.end());
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        out.add(FindingCode::TornVariable, d, frames, only(i), positions);
    }
}

// Bytes of a Slave-to-Master variable inside the block that no receive rule writes.
void unfedVariables(FindingWriter& out, const DirectionMap& d, const LaidBytes& laid) {
    std::vector<std::int64_t> unfed;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        unfed.clear();
        const std::int64_t end = std::min<std::int64_t>(v.position + v.size, d.blockSize);
        for (std::int64_t p = v.position; p < end; ++p)
            if (!laid.frameAt(p)) unfed.push_back(p);
        if (!unfed.empty()) out.add(FindingCode::UnfedVariable, d, {}, only(i), unfed);
    }
}

// Frame bytes at positions where no variable lies: received into nothing (Slave to Master), or sent
// from nothing (Master to Slave).
void framesOverNothing(FindingWriter& out, const DirectionMap& d, const LaidBytes& laid, FindingCode code) {
    // One list for every frame's positions, copied only into a finding.
    std::vector<std::int64_t> positions;
    positions.reserve(std::tuple_size_v<decltype(MapFrame::positions)>);
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        positions.clear();
        for (const int p : d.frames[static_cast<std::size_t>(i)].positions)
            if (p >= 0 && !laid.variableAt(p)) positions.push_back(p);
        if (positions.empty()) continue;
        // A frame's bytes mostly lie in ascending order already.
        if (std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<>()) !=
            positions.end()) {
            std::sort(positions.begin(), positions.end());
            positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        }
        out.add(code, d, only(i), {}, positions);
    }
}

void unsentVariables(FindingWriter& out, const DirectionMap& d, const LaidBytes& laid) {
    std::vector<std::int64_t> positions;
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        bool sent = false;
        for (std::int64_t p = v.position; p < v.position + v.size && !sent; ++p)
            sent = laid.frameAt(p);
        if (sent) continue;
        // Its bytes, so that the finding shows where the variable lies.
        out.add(FindingCode::UnsentVariable, d, {}, only(i), bytesOf(v, positions));
    }
}

// Whether any two items are equal, in one pass through a table of twice their number: most projects
// have none, and then nothing needs sorting.
template <class Bucket, class Same> bool anyEqual(int count, Bucket bucket, Same same) {
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(count))
        size *= 2;
    struct Slot {
        std::uint64_t number;
        int item = -1;
    };
    std::vector<Slot> table(size);
    for (int i = 0; i < count; ++i) {
        const std::uint64_t number = bucket(i);
        // Fibonacci hashing spreads identifiers that follow one another.
        std::size_t at = static_cast<std::size_t>((number * 0x9E3779B97F4A7C15u) >> 32) & (size - 1);
        for (; table[at].item >= 0; at = (at + 1) & (size - 1))
            if (table[at].number == number && same(table[at].item, i)) return true;
        table[at] = {number, i};
    }
    return false;
}

// Groups of items with equal keys, each group in row order, groups in the order of their first rows.
// `bucket` gives equal items one number (the key itself, or a hash of it); `same` tells apart the
// items of one number.
template <class Bucket, class Same>
std::vector<std::vector<int>> equalGroups(int count, Bucket bucket, Same same) {
    if (!anyEqual(count, bucket, same)) return {};
    std::vector<std::pair<std::uint64_t, int>> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = {bucket(i), i};
    std::sort(order.begin(), order.end());
    std::vector<std::vector<int>> groups;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i + 1;
        while (j < order.size() && order[j].first == order[i].first)
            ++j;
        // Each item of the run not yet in a group starts one of the items equal to it (-1: taken).
        for (std::size_t k = i; j - i > 1 && k < j; ++k) {
            if (order[k].second < 0) continue;
            std::vector<int> group{order[k].second};
            for (std::size_t m = k + 1; m < j; ++m) {
                if (order[m].second < 0 || !same(order[k].second, order[m].second)) continue;
                group.push_back(order[m].second);
                order[m].second = -1;
            }
            if (group.size() > 1) groups.push_back(std::move(group));
        }
        i = j;
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

void duplicateIdentifiers(FindingWriter& out, const DirectionMap& d) {
    const auto key = [&](int i) {
        const MapFrame& f = d.frames[static_cast<std::size_t>(i)];
        return std::uint64_t{f.extended} << 32 | f.identifierValue;
    };
    const auto same = [](int, int) { return true; }; // the key is the whole identifier
    for (const auto& frames : equalGroups(static_cast<int>(d.frames.size()), key, same))
        out.add(FindingCode::DuplicateIdentifier, std::nullopt, d, frames, {}, {});
}

void duplicateNames(FindingWriter& out, const DirectionMap& d) {
    const auto name = [&](int i) { return std::string_view(d.variables[static_cast<std::size_t>(i)].name); };
    const auto hash = [&](int i) { return std::uint64_t{std::hash<std::string_view>{}(name(i))}; };
    const auto same = [&](int a, int b) { return name(a) == name(b); };
    for (const auto& variables : equalGroups(static_cast<int>(d.variables.size()), hash, same))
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
void findProblems(DataMap& map, const LaidBytes& s2mLaid, const LaidBytes& m2sLaid) {
    FindingWriter out(map);
    const DirectionMap& s2m = map.of(Direction::SlaveToMaster);
    const DirectionMap& m2s = map.of(Direction::MasterToSlave);
    const ByteIndex& s2mIndex = s2mLaid.index;
    doubleMapped(out, s2m, s2mLaid.mappingTwice);
    doubleMapped(out, m2s, m2sLaid.mappingTwice);
    overlappingWrites(out, s2m);
    tornVariables(out, s2m, s2mIndex);
    unfedVariables(out, s2m, s2mLaid);
    framesOverNothing(out, s2m, s2mLaid, FindingCode::ReceivedNowhere);
    framesOverNothing(out, m2s, m2sLaid, FindingCode::SendReadsNothing);
    unsentVariables(out, m2s, m2sLaid);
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
    for (DirectionMap& d : map.directions)
        placeSignals(d);
    const LaidBytes s2m = layBytes(map.directions[directionIndex(Direction::SlaveToMaster)]);
    const LaidBytes m2s = layBytes(map.directions[directionIndex(Direction::MasterToSlave)]);
    findProblems(map, s2m, m2s);
}

} // namespace zz
