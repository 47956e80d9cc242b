// Draws the configurator's icon as PNG pictures of the sizes the desktop's icon theme asks for, into
// <folder>/<n>x<n>/zadezorere.png. The shapes are those of packaging/zadezorere.svg (a 64-unit square):
// keep the two alike.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdio>

namespace {

struct Shape {
    QRectF rect;
    qreal radius;
    QColor colour;
};

const Shape kShapes[] = {
    {{4, 4, 56, 56}, 12, QColor(0x1f, 0x4e, 0x79)},  // background
    {{11, 18, 17, 26}, 3, QColor(0xf5, 0xa6, 0x23)}, // EtherCAT side
    {{36, 18, 17, 26}, 3, QColor(0x6c, 0xc0, 0x4a)}, // CAN side
    {{26, 28, 12, 6}, 0, QColor(0xff, 0xff, 0xff)},  // the bridge between them
    {{11, 48, 42, 4}, 2, QColor(0x9c, 0xc3, 0xe6)},  // base line
};

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon FOLDER\n");
        return 2;
    }
    for (int size : kSizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(size / 64.0, size / 64.0);
        for (const Shape& s : kShapes) {
            painter.setBrush(s.colour);
            painter.drawRoundedRect(s.rect, s.radius, s.radius);
        }
        painter.end();
        const QString folder = QString::fromLocal8Bit(argv[1]) + QString("/%1x%1").arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/zadezorere.png", "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
