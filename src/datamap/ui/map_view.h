#pragma once
// One direction's data map, painted as vector shapes at any zoom (sharp on high-density screens). Only
// the parts inside the exposed area are painted, so a full project scrolls as fast as a small one.
#include "datamap/ui/map_picture.h"

#include <QWidget>
#include <array>

namespace zz {

class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent);

    void setPicture(MapPicture picture);
    const MapPicture& picture() const { return picture_; }
    // Column titles: frames, array, variables.
    void setTitles(const std::array<QString, 3>& titles);
    // Outlines these picture rectangles (a selected finding); empty clears.
    void setHighlight(std::vector<QRectF> rects);
    const std::vector<QRectF>& highlight() const { return highlight_; }
    // The highlighted area in widget coordinates at the current zoom.
    QRect highlightArea() const;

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
    QString toolTipAt(QPointF at) const;

    MapPicture picture_;
    std::array<QString, 3> titles_;
    std::vector<QRectF> highlight_;
    double zoom_ = 1.0;
};

} // namespace zz
