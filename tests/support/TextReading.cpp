// Reading a text off a picture glyph by glyph, against each character written alone in the same face.
#include "TextReading.h"

#include "platform/Bitmap.h"

#include <vector>

namespace {

struct TGlyphShape {
    QChar Char;
    TRect Ink; // from its cell's top-left corner
    std::vector<QString> Rows;
};

bool Black(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & RGB_MASK) == 0;
}

std::vector<TGlyphShape> ShapesOf(const QString& face, const QString& alphabet, int pixels) {
    std::vector<TGlyphShape> shapes;
    for (QChar c : alphabet) {
        TBitmap alone(40, 40);
        alone.Canvas.Brush.Style = TBrushStyle::bsClear;
        alone.Canvas.Font = TFont{clBlack, face, 0, false, pixels};
        TGlyphShape shape{c, alone.Canvas.TextInk(QString(c)), {}};
        alone.Canvas.TextOut(10, 10, QString(c));
        for (int y = shape.Ink.Top; y < shape.Ink.Bottom; ++y) {
            QString row;
            for (int x = shape.Ink.Left; x < shape.Ink.Right; ++x)
                row += Black(alone.Image(), 10 + x, 10 + y) ? QLatin1Char('#') : QLatin1Char('.');
            shape.Rows.push_back(row);
        }
        if (shape.Ink.Width() > 0) shapes.push_back(shape);
    }
    return shapes;
}

QString ReadLine(const QImage& image, const TRect& area, const QString& face, const QString& alphabet,
                 int pixels, int top) {
    const std::vector<TGlyphShape> shapes = ShapesOf(face, alphabet, pixels);
    const int width = area.Width();
    std::vector<bool> read(static_cast<std::size_t>(width * area.Height()), false);
    const auto unread = [&](int x, int y) {
        return Black(image, x, y) && !read[static_cast<std::size_t>((y - area.Top) * width + x - area.Left)];
    };
    // The pixels the glyph would ink with its ink's left edge at column x; none when one of them is not
    // black.
    const auto pixelsOf = [&](const TGlyphShape& shape, int x) {
        std::vector<TPoint> points;
        for (std::size_t row = 0; row < shape.Rows.size(); ++row)
            for (int i = 0; i < shape.Ink.Width(); ++i) {
                if (shape.Rows[row][i] != QLatin1Char('#')) continue;
                const TPoint p{x + i, top + shape.Ink.Top + static_cast<int>(row)};
                if (!area.Contains(p) || !Black(image, p.x, p.y)) return std::vector<TPoint>{};
                points.push_back(p);
            }
        return points;
    };
    QString text;
    for (int x = area.Left; x < area.Right;) {
        int column = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            column += unread(x, y) ? 1 : 0;
        if (column == 0) {
            ++x;
            continue;
        }
        // The glyph that reads the most of what is left, starting at this column or sharing a column or two
        // with the glyph before it, and reading something of this column.
        const TGlyphShape* found = nullptr;
        std::vector<TPoint> foundPixels;
        int most = 0;
        for (const TGlyphShape& shape : shapes)
            for (int start = x - 2; start <= x; ++start) {
                const std::vector<TPoint> points = pixelsOf(shape, start);
                int fresh = 0, here = 0;
                for (const TPoint& p : points)
                    if (unread(p.x, p.y)) {
                        ++fresh;
                        here += p.x == x ? 1 : 0;
                    }
                if (here > 0 && fresh > most) {
                    found = &shape;
                    foundPixels = points;
                    most = fresh;
                }
            }
        if (!found) return QString();
        text += found->Char;
        for (const TPoint& p : foundPixels)
            read[static_cast<std::size_t>((p.y - area.Top) * width + p.x - area.Left)] = true;
    }
    return text;
}

} // namespace

QString ReadText(const QImage& image, const TRect& area, const QString& face, const QString& alphabet,
                 int pixels) {
    for (; pixels >= 5; --pixels)
        for (int top = area.Top - 2 * pixels; top < area.Bottom; ++top) {
            const QString text = ReadLine(image, area, face, alphabet, pixels, top);
            if (!text.isEmpty()) return text;
        }
    return QString();
}
