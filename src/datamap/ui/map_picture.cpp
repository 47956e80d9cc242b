/*
 * Lays out one direction of a DataMap as a MapPicture in picture units: byte rows in the middle
 * column, frame boxes on the left, variable boxes on the right, and bands joining them.
 * layOutPicture fixes the column positions and marksOf ranks each byte, frame and variable by the
 * worst finding touching it. Sweep then walks the used bytes from the top, placing each frame and
 * variable level with its first byte and moving byte rows down where boxes would otherwise
 * overlap. After the walk it stretches variables to their last byte and adds the bands. rectsOf
 * maps a finding back onto this layout for highlighting.
 */
#include "datamap/ui/map_picture.h"

#include "common/hex_text.h"
#include "common/ui/qt_text.h"

#include <algorithm>

namespace zz {
namespace {

// With these widths the array column starts at 12 + 200 + 130 = 342, the variable column at 342 +
// 64 + 130 = 536, and the picture is 536 + 250 + 12 = 798 wide.
constexpr double kRow = kPictureRow;
constexpr double kGap = 10;       // between positions that are not neighbours
constexpr double kBoxSpacing = 4; // between two frames or two variables
constexpr double kMargin = 12;
constexpr double kTitleHeight = 30;
constexpr double kFrameWidth = 200;
constexpr double kBandWidth = 130;
constexpr double kArrayWidth = 64;
constexpr double kVariableWidth = 250;

// Frames use numbers 0 … F−1 and variables F onwards, F being the direction's frame count, so no
// frame shares a colour number with a variable.
QColor colourOf(int n) {
    return QColor::fromRgb(static_cast<QRgb>(mapColour(n)));
}

// The first mapped frame byte, whose array row the frame is lined up with; -1 when none is mapped.
int firstMappedByte(const MapFrame& f) {
    // k runs over Byte1 … Byte8; a negative position means that frame byte is not mapped.
    for (int k = 0; k < 8; ++k)
        if (f.positions[static_cast<std::size_t>(k)] >= 0) return k;
    return -1;
}

// Row number, then the identifier in hex, with a "29-bit" suffix only for extended identifiers.
QString frameTitle(const MapFrame& f) {
    return QStringLiteral("%1   %2%3")
        .arg(f.row)
        .arg(qs(canIdentifierHex(f.identifierValue, f.extended)),
             f.extended ? QStringLiteral("  29-bit") : QString());
}

// A Bool shows position.bit, a multi-byte variable its first and last position (position 10, size
// 4 gives "10…13"), and anything else just its position.
QString variableDetail(const MapVariable& v) {
    QString at = QString::number(v.position);
    if (v.isBool)
        at += QLatin1Char('.') + QString::number(v.startBit);
    else if (v.size > 1)
        at += QStringLiteral("…") + QString::number(v.position + v.size - 1);
    return qs(v.type) + QStringLiteral("  ") + at;
}

struct Marks {
    std::vector<MapMark> bytes;
    std::vector<MapMark> frames;
    std::vector<MapMark> variables;
};

// Each vector starts all None, one slot per byte, frame or variable, and only grows worse as
// findings are applied.
Marks marksOf(const DataMap& map, const DirectionMap& d) {
    Marks m{std::vector<MapMark>(d.bytes.size()), std::vector<MapMark>(d.frames.size()),
            std::vector<MapMark>(d.variables.size())};
    // Binary search, so frames and variables must be ascending by row; -1 when no item has that
    // row.
    auto rowIndex = [](const auto& items, int row) -> int {
        const auto it = std::lower_bound(items.begin(), items.end(), row,
                                         [](const auto& item, int r) { return item.row < r; });
        return it != items.end() && it->row == row ? static_cast<int>(it - items.begin()) : -1;
    };
    for (const Finding& f : map.findings) {
        const MapMark mark = f.severity == Severity::Error ? MapMark::Error : MapMark::Warning;
        // Positions count only for findings of this direction; rows count whenever their table is
        // this direction's frame or variable table.
        if (f.direction == d.direction)
            for (const std::int64_t p : f.positions) {
                const auto it =
                    std::lower_bound(d.bytes.begin(), d.bytes.end(), p,
                                     [](const ArrayByte& b, std::int64_t q) { return b.position < q; });
                if (it != d.bytes.end() && it->position == p) {
                    MapMark& slot = m.bytes[static_cast<std::size_t>(it - d.bytes.begin())];
                    slot = worse(slot, mark);
                }
            }
        for (const TableRow& r : f.rows) {
            const bool frame = r.table == d.frameTable();
            if (!frame && r.table != d.variableTable()) continue;
            const int i = frame ? rowIndex(d.frames, r.row) : rowIndex(d.variables, r.row);
            if (i < 0) continue;
            MapMark& slot = (frame ? m.frames : m.variables)[static_cast<std::size_t>(i)];
            slot = worse(slot, mark);
        }
    }
    return m;
}

// Lays the three columns out in one sweep down the used positions: a byte row moves down when a frame
// or variable lined up with it would otherwise overlap the one above, so that bands stay nearly level.
class Sweep {
  public:
    Sweep(const DirectionMap& d, const Marks& marks, MapPicture& p) : d_(d), marks_(marks), p_(p) {}

    // Frames are bucketed by the array byte of their first mapped frame byte and variables by the
    // byte at their position; anything without such a byte is placed after the sweep.
    void run() {
        std::vector<std::vector<int>> framesAt(d_.bytes.size()), variablesAt(d_.bytes.size());
        std::vector<int> unplacedFrames, unplacedVariables;
        for (int i = 0; i < static_cast<int>(d_.frames.size()); ++i) {
            const int k = firstMappedByte(d_.frames[static_cast<std::size_t>(i)]);
            const int b =
                k < 0 ? -1
                      : byteIndex(
                            d_.frames[static_cast<std::size_t>(i)].positions[static_cast<std::size_t>(k)]);
            (b < 0 ? unplacedFrames : framesAt[static_cast<std::size_t>(b)]).push_back(i);
        }
        for (int i = 0; i < static_cast<int>(d_.variables.size()); ++i) {
            const MapVariable& v = d_.variables[static_cast<std::size_t>(i)];
            // A variable of size 0 that is not a Bool covers no byte, so it goes unplaced.
            const int b = v.size > 0 || v.isBool ? byteIndex(v.position) : -1;
            (b < 0 ? unplacedVariables : variablesAt[static_cast<std::size_t>(b)]).push_back(i);
        }
        for (auto& at : variablesAt)
            std::stable_sort(at.begin(), at.end(), [this](int a, int b) {
                return d_.variables[static_cast<std::size_t>(a)].startBit <
                       d_.variables[static_cast<std::size_t>(b)].startBit;
            });

        double y = kTitleHeight + kMargin;
        for (std::size_t b = 0; b < d_.bytes.size(); ++b) {
            const ArrayByte& byte = d_.bytes[b];
            // Positions that are not neighbours get kGap of extra room, and the row remembers it
            // so the view can draw a dotted break.
            const bool gap = b > 0 && byte.position != d_.bytes[b - 1].position + 1;
            if (gap) y += kGap;
            // A frame's header sits one row above its first byte row, so the byte moves down until
            // that header fits below the previous frame: with the frame cursor at 200 and y at
            // 150, the byte goes to 218, the header to 200.
            if (!framesAt[b].empty()) y = std::max(y, frameCursor_ + kRow);
            // A variable's top is level with its first byte, so the byte cannot sit above the
            // variable column's cursor.
            if (!variablesAt[b].empty()) y = std::max(y, variableCursor_);
            PictureByte pb;
            pb.position = byte.position;
            pb.rect = QRectF(p_.arrayColumnX, y, kArrayWidth, kRow);
            pb.gapBefore = gap;
            pb.mark = marks_.bytes[b];
            // Writers are checked before readers; each side keeps the colour of the first use of
            // its kind.
            for (const auto* uses : {&byte.writers, &byte.readers})
                for (const ByteUse& u : *uses) {
                    QColor& side = u.kind == ByteUse::Kind::Frame ? pb.frame : pb.variable;
                    if (!side.isValid()) side = colourOfUse(u);
                }
            p_.bytes.push_back(pb);
            for (const int f : framesAt[b])
                placeFrame(f, std::max(frameCursor_, y - kRow));
            for (const int v : variablesAt[b])
                placeVariable(v, std::max(variableCursor_, y));
            // A variable reaches down to its last byte, so the next one starts below that.
            if (static_cast<int>(b) <= spanEnd_)
                variableCursor_ = std::max(variableCursor_, y + kRow + kBoxSpacing);
            y += kRow;
        }
        // Leftovers go below the last box of their column, in index order.
        for (const int f : unplacedFrames)
            placeFrame(f, frameCursor_);
        for (const int v : unplacedVariables)
            placeVariable(v, variableCursor_);
        // lastBytes_ was filled in placement order, the same order as p_.variables, so index i
        // matches.
        for (std::size_t i = 0; i < p_.variables.size(); ++i)
            if (const int last = lastBytes_[i]; last >= 0) {
                QRectF& r = p_.variables[i].rect;
                // A variable is at least one row tall even if its last byte lies above its top.
                r.setBottom(std::max(r.top() + kRow, p_.bytes[static_cast<std::size_t>(last)].rect.bottom()));
            }
        // Bands need every byte row, so they follow the sweep.
        for (const PictureBox& f : p_.frames)
            addFrameBands(f);
        for (const PictureBox& v : p_.variables)
            addVariableBands(v);
        // The height takes whichever ends lowest: the last byte row or either column's cursor.
        const double bottom = std::max({y, frameCursor_, variableCursor_}) + kMargin;
        p_.size = QSizeF(p_.variableColumnX + kVariableWidth + kMargin, bottom);
    }

  private:
    // Binary search over bytes ascending by position; -1 when the position is not used in this
    // direction.
    int byteIndex(std::int64_t position) const {
        const auto it = std::lower_bound(d_.bytes.begin(), d_.bytes.end(), position,
                                         [](const ArrayByte& b, std::int64_t q) { return b.position < q; });
        return it != d_.bytes.end() && it->position == position ? static_cast<int>(it - d_.bytes.begin())
                                                                : -1;
    }

    QColor colourOfUse(const ByteUse& u) const {
        // Uses the same numbering as placeFrame and placeVariable, so a byte's side strips match
        // the colours of the boxes that use it.
        return colourOf(u.kind == ByteUse::Kind::Frame ? u.index
                                                       : static_cast<int>(d_.frames.size()) + u.index);
    }

    // The header row sits at top, then one row per mapped frame byte with unmapped ones skipped; a
    // frame with only Byte1 and Byte3 mapped is 3 rows, 54 units, tall.
    void placeFrame(int i, double top) {
        const MapFrame& f = d_.frames[static_cast<std::size_t>(i)];
        PictureBox box;
        box.row = {d_.frameTable(), f.row};
        box.index = i;
        box.colour = colourOf(i);
        box.title = frameTitle(f);
        box.detail = qs(f.mnemonic);
        box.mark = marks_.frames[static_cast<std::size_t>(i)];
        double y = top + kRow;
        for (int k = 0; k < 8; ++k) {
            if (f.positions[static_cast<std::size_t>(k)] < 0) continue;
            box.byteRows.push_back({QRectF(p_.frameColumnX, y, kFrameWidth, kRow), k + 1,
                                    f.positions[static_cast<std::size_t>(k)]});
            y += kRow;
        }
        box.rect = QRectF(p_.frameColumnX, top, kFrameWidth, y - top);
        frameCursor_ = y + kBoxSpacing;
        p_.frames.push_back(std::move(box));
    }

    // The box starts one row tall; run stretches it to its last byte after the sweep.
    void placeVariable(int i, double top) {
        const MapVariable& v = d_.variables[static_cast<std::size_t>(i)];
        PictureBox box;
        box.row = {d_.variableTable(), v.row};
        box.index = i;
        box.colour = colourOf(static_cast<int>(d_.frames.size()) + i);
        box.title = qs(v.name);
        box.detail = variableDetail(v);
        box.mark = marks_.variables[static_cast<std::size_t>(i)];
        // Its height reaches its last byte's row once every row is placed.
        box.rect = QRectF(p_.variableColumnX, top, kVariableWidth, kRow);
        // Bools and one-byte variables keep -1, as does a last position the bytes do not include.
        const int last = v.isBool || v.size <= 1 ? -1 : byteIndex(v.position + v.size - 1);
        lastBytes_.push_back(last);
        spanEnd_ = std::max(spanEnd_, last);
        // The cursor moves only one row down here; the rows of a longer span are handled in run.
        variableCursor_ = top + kRow + kBoxSpacing;
        p_.variables.push_back(std::move(box));
    }

    // Walks Byte1 … Byte8 in the order placeFrame made byteRows, so r stays in step.
    void addFrameBands(const PictureBox& box) {
        const MapFrame& f = d_.frames[static_cast<std::size_t>(box.index)];
        std::size_t r = 0;
        for (int k = 0; k < 8; ++k) {
            // -2 means unmapped, with no row to skip; -1 means mapped but not a used byte, which
            // consumes its row but draws no band.
            const int b = f.positions[static_cast<std::size_t>(k)] < 0
                              ? -2
                              : byteIndex(f.positions[static_cast<std::size_t>(k)]);
            if (b == -2) continue;
            const QRectF& from = box.byteRows[r++].rect;
            if (b < 0) continue;
            const QRectF& to = p_.bytes[static_cast<std::size_t>(b)].rect;
            // Both ends are zero wide, at x only, and inset 3 units at top and bottom, so each
            // band is 12 of the row's 18 units tall.
            p_.bands.push_back({QRectF(from.right(), from.top() + 3, 0, kRow - 6),
                                QRectF(to.left(), to.top() + 3, 0, kRow - 6), box.colour});
        }
    }

    void addVariableBands(const PictureBox& box) {
        const MapVariable& v = d_.variables[static_cast<std::size_t>(box.index)];
        const int first = byteIndex(v.position);
        if (first < 0) return;
        // If the last position is not a used byte, byteIndex gives -1 and the band covers only the
        // first byte.
        const int last =
            v.isBool || v.size <= 1 ? first : std::max(first, byteIndex(v.position + v.size - 1));
        const double top = p_.bytes[static_cast<std::size_t>(first)].rect.top();
        const double bottom = p_.bytes[static_cast<std::size_t>(last)].rect.bottom();
        p_.bands.push_back({QRectF(p_.arrayColumnX + kArrayWidth, top + 2, 0, bottom - top - 4),
                            QRectF(box.rect.left(), box.rect.top() + 2, 0, box.rect.height() - 4),
                            box.colour});
    }

    // The references must outlive the Sweep; layOutPicture keeps them alive for its single run.
    const DirectionMap& d_;
    const Marks& marks_;
    MapPicture& p_;
    std::vector<int> lastBytes_; // per placed variable: the index of its last byte, -1 for one byte
    int spanEnd_ = -1;           // the last byte any placed variable reaches
    // Each cursor is the lowest top the next box in that column may take; both start under the
    // column titles.
    double frameCursor_ = kTitleHeight + kMargin;
    double variableCursor_ = kTitleHeight + kMargin;
};

} // namespace

// Byte rectangles come first, then frames, then variables; boxes match by TableRow, whose table
// already tells the direction.
std::vector<QRectF> MapPicture::rectsOf(const Finding& finding) const {
    std::vector<QRectF> rects;
    if (finding.direction == direction)
        for (const std::int64_t p : finding.positions) {
            const auto it =
                std::lower_bound(bytes.begin(), bytes.end(), p,
                                 [](const PictureByte& b, std::int64_t q) { return b.position < q; });
            if (it != bytes.end() && it->position == p) rects.push_back(it->rect);
        }
    for (const auto* boxes : {&frames, &variables})
        for (const PictureBox& box : *boxes)
            if (std::find(finding.rows.begin(), finding.rows.end(), box.row) != finding.rows.end())
                rects.push_back(box.rect);
    return rects;
}

// The title baseline at 26 lies inside the 30-unit title band that the sweep starts below.
MapPicture layOutPicture(const DataMap& map, Direction direction) {
    const DirectionMap& d = map.of(direction);
    MapPicture p;
    p.direction = direction;
    p.titleBaseline = kMargin + 14;
    p.frameColumnX = kMargin;
    p.arrayColumnX = p.frameColumnX + kFrameWidth + kBandWidth;
    p.variableColumnX = p.arrayColumnX + kArrayWidth + kBandWidth;
    const Marks marks = marksOf(map, d);
    Sweep(d, marks, p).run();
    return p;
}

} // namespace zz
