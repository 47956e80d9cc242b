/*
 * Paints one MapPicture scaled by its zoom and sizes itself to the scaled picture, so a scroll
 * area can scroll over it. Each paint draws the titles, then bands, bytes, frames and variables,
 * and finally the highlight outlines on top. Bytes, frames and variables are limited by binary
 * search to the exposed strip, which needs each list ascending in y. Ctrl + wheel changes the zoom
 * and emits zoomChanged only on a real change. Tooltips map the cursor back into picture units and
 * name the box or byte under it. Highlights are picture rectangles set by the owner and cleared by
 * setPicture.
 */
#include "datamap/ui/map_view.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace zz {
namespace {

// setZoom clamps every zoom into this range.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
// Errors and warnings each get an outline colour and a lighter fill for byte rows.
const QColor kErrorColour(0xd3, 0x2f, 0x2f);
const QColor kWarningColour(0xef, 0x8f, 0x00);
const QColor kErrorFill(0xff, 0xcd, 0xd2);
const QColor kWarningFill(0xff, 0xe0, 0x82);
const QColor kHighlightColour(0x15, 0x65, 0xc0);
const QColor kLineColour(0x60, 0x60, 0x60);
const QColor kDetailColour(0x55, 0x55, 0x55);

QColor markColour(MapMark m, const QColor& otherwise) {
    return m == MapMark::Error ? kErrorColour : m == MapMark::Warning ? kWarningColour : otherwise;
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The parts of an ascending, non-overlapping sequence that reach into [top, bottom].
template <typename T, typename RectOf>
std::pair<typename std::vector<T>::const_iterator, typename std::vector<T>::const_iterator>
visibleRange(const std::vector<T>& items, double top, double bottom, RectOf rectOf) {
    // The first item whose bottom reaches top and the first whose top lies past bottom; rows at
    // 0–18, 18–36 and 36–54 with top 20 and bottom 30 give only the second.
    const auto first = std::lower_bound(items.begin(), items.end(), top,
                                        [&](const T& item, double y) { return rectOf(item).bottom() < y; });
    const auto last = std::upper_bound(first, items.end(), bottom,
                                       [&](double y, const T& item) { return y < rectOf(item).top(); });
    return {first, last};
}

void paintBand(QPainter& p, const PictureBand& band) {
    // Control points on the middle x make both ends leave horizontally, giving an S-shaped ribbon.
    const double mid = (band.from.x() + band.to.x()) / 2;
    QPainterPath path;
    path.moveTo(band.from.x(), band.from.top());
    path.cubicTo(mid, band.from.top(), mid, band.to.top(), band.to.x(), band.to.top());
    path.lineTo(band.to.x(), band.to.bottom());
    path.cubicTo(mid, band.to.bottom(), mid, band.from.bottom(), band.from.x(), band.from.bottom());
    path.closeSubpath();
    // Alpha 120 lets crossing bands show through each other.
    p.fillPath(path, withAlpha(band.colour, 120));
}

// A frame's or variable's box, outlined in its finding's colour, with a bar of its own colour on the
// side that faces the array (`barLeft` for variables).
void paintBox(QPainter& p, const PictureBox& box, bool barLeft) {
    const bool marked = box.mark != MapMark::None;
    // A marked box gets a 2.5-unit outline in its mark's colour; otherwise a 1-unit outline in a
    // darker shade of its own colour.
    p.setPen(QPen(markColour(box.mark, box.colour.darker(140)), marked ? 2.5 : 1.0));
    p.setBrush(withAlpha(box.colour, 55));
    // Insetting by half a unit keeps the outline inside the box's rectangle.
    p.drawRoundedRect(box.rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const double barX = barLeft ? box.rect.left() + 1 : box.rect.right() - 5;
    p.fillRect(QRectF(barX, box.rect.top() + 1, 4, box.rect.height() - 2), box.colour);
}

} // namespace

// paintEvent fills the exposed rectangle itself, so Qt need not clear the background first.
MapView::MapView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
}

// Old highlights refer to the old layout, so they are dropped along with it.
void MapView::setPicture(MapPicture picture) {
    picture_ = std::move(picture);
    highlight_.clear();
    resizeToPicture();
    update();
}

void MapView::setTitles(const std::array<QString, 3>& titles) {
    titles_ = titles;
    update();
}

void MapView::setHighlight(std::vector<QRectF> rects) {
    highlight_ = std::move(rects);
    update();
}

QRect MapView::highlightArea() const {
    QRectF area;
    for (const QRectF& r : highlight_)
        area = area.united(r);
    // Union of all highlights, scaled into widget pixels and rounded outward; empty when there are
    // none.
    return QRectF(area.topLeft() * zoom_, area.size() * zoom_).toAlignedRect();
}

void MapView::setZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Returning before emitting is what stops the two views from bouncing zoomChanged between
    // them.
    if (zoom == zoom_) return;
    zoom_ = zoom;
    resizeToPicture();
    update();
    Q_EMIT zoomChanged(zoom_);
}

void MapView::resizeToPicture() {
    // toSize rounds, and one more pixel each way is added: 798 units at zoom 1.25 give 997.5,
    // rounded to 998, plus 1.
    resize((picture_.size * zoom_).toSize() + QSize(1, 1));
}

void MapView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), palette().base());
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(zoom_, zoom_);
    // The exposed rectangle is turned into picture units and widened by 2 for strokes and the
    // highlight outset.
    const QRectF exposed(QPointF(event->rect().topLeft()) / zoom_, QSizeF(event->rect().size()) / zoom_);
    const double top = exposed.top() - 2, bottom = exposed.bottom() + 2;
    const QFontMetricsF metrics(font());

    // Column titles.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    p.setFont(bold);
    p.setPen(palette().color(QPalette::WindowText));
    const double columns[] = {picture_.frameColumnX, picture_.arrayColumnX, picture_.variableColumnX};
    // Each title may use the room up to the next column's start; the last one uses the rest of the
    // picture.
    const double widths[] = {picture_.arrayColumnX - picture_.frameColumnX,
                             picture_.variableColumnX - picture_.arrayColumnX,
                             picture_.size.width() - picture_.variableColumnX};
    for (int c = 0; c < 3; ++c)
        if (!titles_[static_cast<std::size_t>(c)].isEmpty())
            p.drawText(QPointF(columns[c], picture_.titleBaseline),
                       QFontMetricsF(bold).elidedText(titles_[static_cast<std::size_t>(c)], Qt::ElideRight,
                                                      widths[c] - 8));
    p.setFont(font());

    // Bands are not kept sorted, so each one is tested against the strip.
    for (const PictureBand& band : picture_.bands)
        if (band.bottom() >= top && band.top() <= bottom) paintBand(p, band);

    const auto byRect = [](const auto& item) -> const QRectF& { return item.rect; };
    const auto [firstByte, lastByte] = visibleRange(picture_.bytes, top, bottom, byRect);
    for (auto it = firstByte; it != lastByte; ++it) {
        const PictureByte& b = *it;
        const QColor fill = b.mark == MapMark::Error     ? kErrorFill
                            : b.mark == MapMark::Warning ? kWarningFill
                                                         : palette().color(QPalette::Base);
        p.setPen(QPen(markColour(b.mark, kLineColour), b.mark == MapMark::None ? 0.6 : 1.5));
        p.setBrush(fill);
        p.drawRect(b.rect);
        p.setPen(Qt::NoPen);
        // 5-unit strips in the colours of the first frame (left) and first variable (right) that
        // use the byte.
        if (b.frame.isValid()) p.fillRect(QRectF(b.rect.left(), b.rect.top(), 5, b.rect.height()), b.frame);
        if (b.variable.isValid())
            p.fillRect(QRectF(b.rect.right() - 5, b.rect.top(), 5, b.rect.height()), b.variable);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(b.rect, Qt::AlignCenter, QString::number(b.position));
        if (b.gapBefore) {
            p.setPen(QPen(kLineColour, 1, Qt::DotLine));
            // The dotted break sits 5 units above the row, in the middle of the kGap space.
            const double y = b.rect.top() - 5;
            p.drawLine(QPointF(b.rect.left() + 8, y), QPointF(b.rect.right() - 8, y));
        }
    }

    // The arrow follows the data: into the array from a received frame, out of it into a sent one.
    const QChar arrow = picture_.direction == Direction::SlaveToMaster ? u'→' : u'←';
    const auto [firstFrame, lastFrame] = visibleRange(picture_.frames, top, bottom, byRect);
    for (auto it = firstFrame; it != lastFrame; ++it) {
        const PictureBox& f = *it;
        paintBox(p, f, false);
        // The header is the box's first row; the right inset leaves room for the colour bar.
        const QRectF header(f.rect.left() + 6, f.rect.top(), f.rect.width() - 16, kPictureRow);
        p.setPen(palette().color(QPalette::Text));
        p.setFont(bold);
        // The title's width, capped at the header, decides how much room the detail gets after it.
        const double titleWidth = std::min(QFontMetricsF(bold).horizontalAdvance(f.title), header.width());
        p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, f.title);
        p.setFont(font());
        p.setPen(kDetailColour);
        // A Mnemonic shortened to the ellipsis alone says nothing; the frame's tooltip names it in full.
        const QString detail = metrics.elidedText(f.detail, Qt::ElideRight, header.width() - titleWidth - 8);
        if (detail != QString(QChar(0x2026)))
            p.drawText(header.adjusted(titleWidth + 8, 0, 0, 0), Qt::AlignRight | Qt::AlignVCenter, detail);
        p.setPen(palette().color(QPalette::Text));
        for (const PictureBox::ByteRow& byte : f.byteRows) {
            const QRectF row = byte.rect.adjusted(14, 0, -12, 0);
            p.setPen(QPen(withAlpha(kLineColour, 60), 0.6));
            // A faint rule above each byte row separates it from the row above.
            p.drawLine(QPointF(f.rect.left() + 4, row.top()), QPointF(f.rect.right() - 8, row.top()));
            p.setPen(palette().color(QPalette::Text));
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Byte%1   %2 %3").arg(byte.frameByte).arg(arrow).arg(byte.position));
        }
    }

    const auto [firstVariable, lastVariable] = visibleRange(picture_.variables, top, bottom, byRect);
    for (auto it = firstVariable; it != lastVariable; ++it) {
        const PictureBox& v = *it;
        paintBox(p, v, true);
        const QRectF line(v.rect.left() + 10, v.rect.top(), v.rect.width() - 16, kPictureRow);
        // The detail is drawn in full at the right, and the name is shortened to fit the space
        // left of it.
        const double detailWidth = metrics.horizontalAdvance(v.detail);
        p.setPen(kDetailColour);
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, v.detail);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(v.title, Qt::ElideRight, line.width() - detailWidth - 8));
    }

    // Drawn last so the outlines lie over everything; each is grown by 2 units.
    if (!highlight_.empty()) {
        p.setPen(QPen(kHighlightColour, 3));
        p.setBrush(withAlpha(kHighlightColour, 40));
        for (const QRectF& r : highlight_)
            if (r.bottom() >= top && r.top() <= bottom) p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 4, 4);
    }
}

void MapView::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the event is ignored so the parent scroll area scrolls.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    const int steps = event->angleDelta().y();
    // Each event is one step in or out, whatever the size of its delta; a purely horizontal wheel
    // still gets accepted without zooming.
    if (steps != 0) zoomBy(steps > 0 ? 1.25 : 0.8);
    event->accept();
}

bool MapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The cursor is divided by the zoom to find what lies under it in picture units.
        const QString tip = toolTipAt(QPointF(help->pos()) / zoom_);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

QString MapView::toolTipAt(QPointF at) const {
    // Boxes come before bytes; the first frame, then variable, that contains the point supplies
    // the tip.
    for (const auto* boxes : {&picture_.frames, &picture_.variables})
        for (const PictureBox& box : *boxes)
            if (box.rect.contains(at))
                return box.detail.isEmpty() ? box.title : box.title + QLatin1Char('\n') + box.detail;
    if (!byteText_) return {};
    const auto& bytes = picture_.bytes;
    // Byte rows are ascending, so a binary search on their bottoms finds the only row that can
    // hold the point, and contains() then also checks x.
    const auto byte = std::lower_bound(bytes.begin(), bytes.end(), at.y(),
                                       [](const PictureByte& b, double y) { return b.rect.bottom() < y; });
    if (byte == bytes.end() || !byte->rect.contains(at)) return {};
    return QString::number(byte->position) + QStringLiteral(": ") + byteText_(byte->position);
}

} // namespace zz
