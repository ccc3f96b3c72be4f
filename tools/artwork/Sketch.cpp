// The pixel-exact primitives of TSketch.
#include "Sketch.h"

#include "Palette.h"

#include <QPainter>
#include <QPolygonF>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// Every shape, text and paste here ends in single-pixel writes to one RGB32 image, except that
// Polygon fills its inside with QPainter and Scaled leaves the work to QImage. Pixel and At guard
// the bounds and force the alpha byte to 0xFF, so colours read back can be compared directly
// whatever alpha the caller passed. Line carries Polyline and Frame, and Polygon uses Polyline for
// its outline. The turning, mirroring and scaling methods build a new sketch and leave this one as
// it was.
TSketch::TSketch(int width, int height) : FImage(width, height, QImage::Format_RGB32) {
    FImage.fill(Palette::White);
}

TSketch::TSketch(const QImage& image) : FImage(image.convertToFormat(QImage::Format_RGB32)) {}

void TSketch::Pixel(int x, int y, QRgb colour) {
    if (Inside(x, y)) FImage.setPixel(x, y, colour | 0xFF000000u);
}

QRgb TSketch::At(int x, int y) const {
    return Inside(x, y) ? (FImage.pixel(x, y) | 0xFF000000u) : Palette::White;
}

void TSketch::Line(int x1, int y1, int x2, int y2, QRgb colour) {
    // Bresenham from the first end to the second, both ends included.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), err
    // starts at 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
    int err = dx + dy;
    for (;;) {
        Pixel(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // Both tests need the error from before either step, so it is saved here; when both pass,
        // the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Fewer than two points draw nothing.
void TSketch::Polyline(const QVector<QPoint>& points, QRgb colour) {
    for (int i = 1; i < points.size(); ++i)
        Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
}

// The corners may come in any order.
void TSketch::Fill(int x1, int y1, int x2, int y2, QRgb colour) {
    for (int y = qMin(y1, y2); y <= qMax(y1, y2); ++y)
        for (int x = qMin(x1, x2); x <= qMax(x1, x2); ++x)
            Pixel(x, y, colour);
}

void TSketch::Frame(int x1, int y1, int x2, int y2, QRgb colour) {
    Line(x1, y1, x2, y1, colour);
    Line(x2, y1, x2, y2, colour);
    Line(x2, y2, x1, y2, colour);
    Line(x1, y2, x1, y1, colour);
}

void TSketch::Polygon(const QVector<QPoint>& points, QRgb fill, QRgb outline) {
    // Qt fills the pixels whose centres lie inside; shifting the vertices by half a pixel puts them on
    // the centres, and the outline then closes the boundary pixels exactly.
    QPolygonF shifted;
    for (const QPoint& p : points)
        shifted << QPointF(p.x() + 0.5, p.y() + 0.5);
    {
        // The inner block ends the painter before Polyline writes to the same image.
        QPainter painter(&FImage);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(fill));
        painter.drawPolygon(shifted, Qt::OddEvenFill);
    }
    QVector<QPoint> closed = points;
    if (!points.isEmpty()) closed << points.first();
    Polyline(closed, outline);
}

void TSketch::Ellipse(int x1, int y1, int x2, int y2, QRgb colour) {
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // The extra half pixel carries the radius to the outer edge of the box's pixels and keeps it
    // above zero for a box one pixel wide. From 2 to 29 the centre is 15.5 and the radius 14.
    // Unlike Fill, the loops draw nothing if the corners are reversed.
    const double rx = (x2 - x1) / 2.0 + 0.5, ry = (y2 - y1) / 2.0 + 0.5;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            if (u * u + v * v <= 1.0) Pixel(x, y, colour);
        }
}

void TSketch::FloodFill(int x, int y, QRgb colour) {
    if (!Inside(x, y)) return;
    const QRgb from = At(x, y);
    colour |= 0xFF000000u;
    // Without this return, repainted pixels would still match and the loop would never end.
    if (from == colour) return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked and may be pushed twice, so the test comes on popping.
        // Inside is needed as well as At, which reports white outside the picture and would let a
        // white area spread without end.
        if (!Inside(px, py) || At(px, py) != from) continue;
        Pixel(px, py, colour);
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
}

void TSketch::Text(int x, int y, const QString& text, QRgb colour, PixelFont::TSize size, int scaleX,
                   int scaleY, TDirection direction, bool bold) {
    int pen = 0; // distance along the text from its start, in unscaled pixels
    for (QChar c : text) {
        const QStringList& rows = PixelFont::Glyph(c, size);
        if (rows.isEmpty()) qFatal("The pixel font has no glyph for U+%04X", unsigned(c.unicode()));
        for (int gy = 0; gy < rows.size(); ++gy)
            for (int gx = 0; gx < rows[gy].size(); ++gx) {
                if (rows[gy][gx] != '#') continue;
                // Each '#' becomes a block of scaleX by scaleY pixels, twice as wide in bold. With
                // scaleX 2, column 3 of the first glyph covers 6 to 7, or 6 to 9 in bold.
                for (int sy = 0; sy < scaleY; ++sy)
                    for (int sx = 0; sx < scaleX * (bold ? 2 : 1); ++sx) {
                        const int along = (pen + gx) * scaleX + sx;
                        const int across = gy * scaleY + sy;
                        if (direction == TDirection::LeftToRight)
                            Pixel(x + along, y + across, colour);
                        else
                            Pixel(x + across, y - along, colour);
                    }
            }
        // One blank column separates glyphs; bold needs another for its widened last stroke, so a
        // glyph 5 wide advances 6, or 7 in bold.
        pen += rows.first().size() + (bold ? 2 : 1);
    }
}

void TSketch::Paste(const TSketch& other, int x, int y, bool skipWhite) {
    for (int oy = 0; oy < other.Height(); ++oy)
        for (int ox = 0; ox < other.Width(); ++ox) {
            const QRgb c = other.At(ox, oy);
            if (!skipWhite || c != Palette::White) Pixel(x + ox, y + oy, c);
        }
}

void TSketch::Recolour(QRgb from, QRgb to) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (At(x, y) == (from | 0xFF000000u)) Pixel(x, y, to);
}

// Width and height swap. In a sketch 24 wide, the top-left pixel (0, 0) lands at (0, 23) and the
// top-right (23, 0) at (0, 0).
TSketch TSketch::RotatedLeft() const {
    TSketch turned(Height(), Width());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            turned.Pixel(y, Width() - 1 - x, At(x, y));
    return turned;
}

TSketch TSketch::MirroredLeftRight() const {
    TSketch mirrored(Width(), Height());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            mirrored.Pixel(Width() - 1 - x, y, At(x, y));
    return mirrored;
}

TSketch TSketch::Scaled(int factor) const {
    // The fast transformation repeats pixels without blending, so no new colours appear.
    return TSketch(
        FImage.scaled(Width() * factor, Height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
