#pragma once
// The geometry of one direction's data map picture: CAN frames on the left, the used bytes of the data
// array in the middle, the EtherCAT variables on the right, and the bands that join them. Laid out once
// per analysis in picture units (zoom 1); the view scales it and paints only what is exposed.
#include "datamap/data_map.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

namespace zz {

enum class MapMark { None, Warning, Error };

// How a part of the picture is marked by the findings; an error outranks a warning.
inline MapMark worse(MapMark a, MapMark b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

struct PictureByte {
    std::int64_t position = 0;
    QRectF rect;
    // The colour of the first frame and of the first variable that use the byte, on the side each is
    // drawn; invalid when none does.
    QColor frame;
    QColor variable;
    MapMark mark = MapMark::None;
    bool gapBefore = false; // unused positions lie between this byte and the one above it
};

// A frame (header row and one row per mapped frame byte) or a variable (one box over its bytes).
struct PictureBox {
    TableRow row;  // the rule or variable it draws
    int index = 0; // into the direction's frames or variables
    QRectF rect;
    QColor colour;
    QString title;
    QString detail;
    // Frames: the row of each mapped frame byte, in Byte1 … Byte8 order (labelled when painted).
    struct ByteRow {
        QRectF rect;
        int frameByte = 0; // k of Byte k
        int position = 0;
    };
    std::vector<ByteRow> byteRows;
    MapMark mark = MapMark::None;
};

// A band from a frame byte or a variable to the array bytes it is joined with.
struct PictureBand {
    QRectF from; // the left end's vertical extent, at its x
    QRectF to;   // the right end's vertical extent, at its x
    QColor colour;
    double top() const { return std::min(from.top(), to.top()); }
    double bottom() const { return std::max(from.bottom(), to.bottom()); }
};

struct MapPicture {
    Direction direction = Direction::SlaveToMaster;
    QSizeF size;
    double titleBaseline = 0;
    double frameColumnX = 0, arrayColumnX = 0, variableColumnX = 0;
    std::vector<PictureByte> bytes;    // ascending by position and by y
    std::vector<PictureBox> frames;    // ascending by y
    std::vector<PictureBox> variables; // ascending by y
    std::vector<PictureBand> bands;

    // Each part's picture rectangles that a finding concerns; empty when it concerns none drawn here.
    std::vector<QRectF> rectsOf(const Finding& finding) const;
};

inline constexpr double kPictureRow = 18;

MapPicture layOutPicture(const DataMap& map, Direction direction);

} // namespace zz
