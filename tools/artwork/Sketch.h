// TSketch: a picture being drawn, pixel-exact: every primitive takes inclusive pixel coordinates and
// nothing is smoothed, so what is drawn is exactly the pixels named.
#pragma once

#include "PixelFont.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>

class TSketch {
public:
    enum class TDirection { LeftToRight, BottomToTop };

    TSketch(int width, int height); // all white
    explicit TSketch(const QImage& image);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    void Pixel(int x, int y, QRgb colour); // points outside the picture are ignored
    QRgb At(int x, int y) const;           // white outside the picture

    void Line(int x1, int y1, int x2, int y2, QRgb colour); // both ends drawn
    void Polyline(const QVector<QPoint>& points, QRgb colour);
    void Fill(int x1, int y1, int x2, int y2, QRgb colour); // the corners are inside
    void Frame(int x1, int y1, int x2, int y2, QRgb colour);
    // The polygon with its vertices on pixel centres, filled, its edges drawn in the outline colour.
    void Polygon(const QVector<QPoint>& points, QRgb fill, QRgb outline);
    void Polygon(const QVector<QPoint>& points, QRgb colour) { Polygon(points, colour, colour); }
    // The ellipse inscribed in the box from (x1, y1) to (x2, y2), filled.
    void Ellipse(int x1, int y1, int x2, int y2, QRgb colour);
    // Repaints the 4-connected area of one colour around (x, y).
    void FloodFill(int x, int y, QRgb colour);
    // Pixel-font text with its top-left corner at (x, y); BottomToTop turns it a quarter left, (x, y)
    // then being the bottom-left corner of the turned text. Bold doubles every stroke to the right,
    // each glyph taking one column more (PixelFont::Width plus the number of glyphs).
    void Text(int x, int y, const QString& text, QRgb colour,
              PixelFont::TSize size = PixelFont::TSize::Regular, int scaleX = 1, int scaleY = 1,
              TDirection direction = TDirection::LeftToRight, bool bold = false);

    // Copies another sketch with its top-left corner at (x, y); with skipWhite its white pixels are left out.
    void Paste(const TSketch& other, int x, int y, bool skipWhite = true);
    // Replaces one colour by another everywhere.
    void Recolour(QRgb from, QRgb to);

    TSketch RotatedLeft() const; // a quarter turn counter-clockwise: the top goes to the left
    TSketch MirroredLeftRight() const;
    TSketch Scaled(int factor) const;

    const QImage& Image() const { return FImage; }

private:
    QImage FImage;
};
