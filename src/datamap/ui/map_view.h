#pragma once
// One direction's data map, painted as vector shapes at any zoom (sharp on high-density screens). Only
// the parts inside the exposed area are painted, so a full project scrolls as fast as a small one.
#include "datamap/ui/map_picture.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace zz {

class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent);

    void setPicture(MapPicture picture);
    const MapPicture& picture() const { return picture_; }
    // Who writes and reads a used byte of the block, and the signals on it, for the byte's tooltip;
    // composed only when asked, since a map has thousands of bytes.
    using ByteText = std::function<QString(std::int64_t position)>;
    void setByteText(ByteText text) { byteText_ = std::move(text); }
    // Column titles: frames, array, variables.
    void setTitles(const std::array<QString, 3>& titles);
    // Outlines these picture rectangles (a selected finding); empty clears.
    void setHighlight(std::vector<QRectF> rects);
    const std::vector<QRectF>& highlight() const { return highlight_; }
    // The highlighted area in widget coordinates at the current zoom.
    QRect highlightArea() const;

    // The tooltip at a point of the picture (zoom 1): a frame's or variable's title and detail, or who
    // uses a block byte and the signals on it.
    QString toolTipAt(QPointF at) const;

    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomBy(double factor) { setZoom(zoom_ * factor); }

  Q_SIGNALS:
    void zoomChanged(double zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void resizeToPicture();

    MapPicture picture_;
    std::array<QString, 3> titles_;
    std::vector<QRectF> highlight_;
    ByteText byteText_;
    double zoom_ = 1.0;
};

} // namespace zz
