// The canvas's own pixel rules: integer line rasterizing, rectangles, polygons, keyed drawing and copies.
#include "Canvas.h"

#include "Bitmap.h"
#include "FontFamilies.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

QRgb Opaque(TColor c) {
    return qRgb(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)),
                static_cast<int>(GetBValue(c)));
}

TColor FromRgb(QRgb rgb) {
    return RGB(static_cast<unsigned>(qRed(rgb)), static_cast<unsigned>(qGreen(rgb)),
               static_cast<unsigned>(qBlue(rgb)));
}

TRect Normalized(const TRect& r) {
    return Rect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                std::max(r.Top, r.Bottom));
}

// A point size is turned into pixels as a 96 dpi desktop does, whatever the screen the program runs on.
int PixelsOf(const TFont& font) {
    constexpr double DesktopDpi = 96.0, PointsPerInch = 72.0;
    if (font.Pixels > 0) return font.Pixels;
    return font.Size > 0 ? static_cast<int>(std::lround(font.Size * DesktopDpi / PointsPerInch)) : 0;
}

QFont QFontOf(const TFont& font, QFont face) {
    if (!font.Name.isEmpty()) {
        CheckFontFamily(font.Name);
        face.setFamily(font.Name);
    }
    if (const int pixels = PixelsOf(font); pixels > 0) face.setPixelSize(pixels);
    face.setBold(font.Bold);
    face.setStyleStrategy(QFont::NoAntialias);
    return face;
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// The text's cell with its top-left corner at (x, y), in the painter's font: the cell TextOut fills and
// writes in, and TextInk measures.
QRect TextCell(const QPainter& painter, int x, int y, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

// The part of r that lies on an image of that size.
TRect Clipped(const TRect& r, const QImage& image) {
    return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, image.width()),
                std::min(r.Bottom, image.height()));
}

// Writes straight into the scanlines of a 32-bit image: the image is detached once, when the writer is
// made, rather than at every pixel. Writes off the image are dropped.
class TPixels {
public:
    explicit TPixels(QImage* image) {
        if (!image || image->isNull() || image->depth() != 32) return;
        FBits = image->bits();
        FStride = image->bytesPerLine();
        FWidth = image->width();
        FHeight = image->height();
    }
    bool Inside(int x, int y) const { return FBits && x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
    QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(FBits + static_cast<qsizetype>(y) * FStride); }
    void Put(int x, int y, QRgb rgb) const {
        if (Inside(x, y)) Line(y)[x] = rgb;
    }
    // Pixels from x0 up to but not including x1.
    void Span(int y, int x0, int x1, QRgb rgb) const {
        if (!FBits || y < 0 || y >= FHeight) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, FWidth);
        if (x0 < x1) std::fill(Line(y) + x0, Line(y) + x1, rgb);
    }

private:
    uchar* FBits = nullptr;
    qsizetype FStride = 0;
    int FWidth = 0;
    int FHeight = 0;
};

// An aliased odd-even fill, pixel for pixel the one QPainter gives, without a painter and without
// touching the heap. A pixel is filled where its centre lies inside: each edge is followed from row to
// row in 16.16 fixed point, from half a pixel right of its start, exactly as Qt's scan converter does
// it, and spans run from one crossing to the next. Polygons reaching past the left or right edge, or with
// more edges than Qt converts this way, are left to QPainter (false).
bool FillPolygon(const TPixels& pixels, const QImage& image, const TPoint* points, std::size_t count,
                 QRgb rgb) {
    constexpr std::size_t MaxEdges = 32;
    constexpr long long One = 1 << 16;
    struct TEdge {
        long long X;
        long long Delta;
        int Top;
        int Bottom;
        int Winding;
    };
    if (count > MaxEdges) return false;
    const int width = image.width();
    const int height = image.height();
    for (std::size_t i = 0; i < count; ++i)
        if (points[i].x < 0 || points[i].x > width - 1) return false;
    std::array<TEdge, MaxEdges> edges;
    std::size_t edgeCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TPoint a = points[i];
        TPoint b = points[(i + 1) % count];
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        // The rows whose centres lie between the two ends.
        const int top = std::max(0, a.y);
        const int bottom = std::min(height - 1, b.y - 1);
        if (top > bottom) continue;
        const long long startX = One / 2 + static_cast<long long>(a.x) * One;
        TEdge& e = edges[edgeCount++];
        e.Top = top;
        e.Bottom = bottom;
        e.Winding = winding;
        if (a.x == b.x) {
            e.X = std::clamp(startX, 0LL, static_cast<long long>(width) * One);
            e.Delta = 0;
        } else {
            const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
            e.Delta = static_cast<long long>(slope * static_cast<double>(One));
            e.X = startX + ((e.Delta * (static_cast<long long>(top - a.y) * One + One / 2)) >> 16);
        }
    }
    if (edgeCount == 0) return true;
    std::sort(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(edgeCount),
              [](const TEdge& l, const TEdge& r) { return l.Top < r.Top; });
    std::array<TEdge*, MaxEdges> active;
    std::size_t activeCount = 0;
    std::size_t next = 0;
    for (int y = edges[0].Top; y < height && (next < edgeCount || activeCount > 0); ++y) {
        for (; next < edgeCount && edges[next].Top == y; ++next)
            active[activeCount++] = &edges[next];
        for (std::size_t i = 1; i < activeCount; ++i) {
            TEdge* e = active[i];
            std::size_t j = i;
            for (; j > 0 && e->X < active[j - 1]->X; --j)
                active[j] = active[j - 1];
            active[j] = e;
        }
        int x = 0;
        int winding = 0;
        for (std::size_t i = 0; i < activeCount; ++i) {
            TEdge* e = active[i];
            const int current = static_cast<int>(e->X >> 16);
            if (winding & 1) pixels.Span(y, x, current, rgb);
            x = current;
            winding += e->Winding;
            if (e->Bottom == y) {
                for (std::size_t j = i; j + 1 < activeCount; ++j)
                    active[j] = active[j + 1];
                --activeCount;
                --i;
            } else {
                e->X += e->Delta;
            }
        }
    }
    return true;
}

} // namespace

void TCanvas::Changed(const TRect& r) const {
    if (!FQuiet && OnChange && r.Width() > 0 && r.Height() > 0) OnChange(r);
}

void TCanvas::Plot(int x, int y, TColor c) {
    TPixels pixels(FTarget);
    pixels.Put(x, y, Opaque(c));
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
    const TPixels pixels(FTarget);
    const QRgb rgb = Opaque(Pen.Color);
    int cx = FPenPos.x;
    int cy = FPenPos.y;
    if (cy == y) {
        // A content row: the same pixels the stepping below gives, written as one span.
        if (cx < x)
            pixels.Span(cy, cx, x, rgb);
        else
            pixels.Span(cy, x + 1, cx + 1, rgb);
    } else {
        // Bresenham, stepping until the end point is reached, so the end point itself stays unpainted and
        // consecutive segments join without painting their shared point twice.
        const int dx = std::abs(x - cx);
        const int dy = -std::abs(y - cy);
        const int sx = cx < x ? 1 : -1;
        const int sy = cy < y ? 1 : -1;
        int err = dx + dy;
        while (cx != x || cy != y) {
            pixels.Put(cx, cy, rgb);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
    }
    const TRect touched = Rect(std::min(FPenPos.x, x), std::min(FPenPos.y, y), std::max(FPenPos.x, x) + 1,
                               std::max(FPenPos.y, y) + 1);
    FPenPos = TPoint{x, y};
    Changed(touched);
}

void TCanvas::FillRect(const TRect& r) {
    if (!FTarget) return;
    const TRect c = Normalized(r);
    const TPixels pixels(FTarget);
    const QRgb rgb = Opaque(Brush.Color);
    for (int y = c.Top; y < c.Bottom; ++y)
        pixels.Span(y, c.Left, c.Right, rgb);
    Changed(c);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    const TRect r = Normalized(Rect(left, top, right, bottom));
    if (r.Width() == 0 || r.Height() == 0) return;
    const bool quiet = FQuiet;
    FQuiet = true;
    FillRect(r);
    const TPixels pixels(FTarget);
    const QRgb pen = Opaque(Pen.Color);
    pixels.Span(r.Top, r.Left, r.Right, pen);
    pixels.Span(r.Bottom - 1, r.Left, r.Right, pen);
    for (int y = r.Top; y < r.Bottom; ++y) {
        pixels.Put(r.Left, y, pen);
        pixels.Put(r.Right - 1, y, pen);
    }
    FQuiet = quiet;
    Changed(r);
}

void TCanvas::Polygon(const TPoint* points, std::size_t count) {
    if (!FTarget || count == 0) return;
    TRect bounds = Rect(points[0].x, points[0].y, points[0].x + 1, points[0].y + 1);
    for (std::size_t i = 0; i < count; ++i)
        bounds = Rect(std::min(bounds.Left, points[i].x), std::min(bounds.Top, points[i].y),
                      std::max(bounds.Right, points[i].x + 1), std::max(bounds.Bottom, points[i].y + 1));
    if (!FillPolygon(TPixels(FTarget), *FTarget, points, count, Opaque(Brush.Color))) {
        QPolygon polygon;
        for (std::size_t i = 0; i < count; ++i)
            polygon << QPoint(points[i].x, points[i].y);
        QPainter painter(FTarget);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Opaque(Brush.Color)));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    // The outline is ours, so it follows the same pixel rule as every other line.
    const bool quiet = FQuiet;
    FQuiet = true;
    const TPoint pen = FPenPos;
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i)
        LineTo(points[i].x, points[i].y);
    LineTo(points[0].x, points[0].y);
    Plot(points[0].x, points[0].y, Pen.Color);
    FPenPos = pen;
    FQuiet = quiet;
    Changed(bounds);
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!FTarget || x < 0 || y < 0 || x >= FTarget->width() || y >= FTarget->height()) return clWhite;
    const QRgb rgb = FTarget->pixel(x, y);
    return qAlpha(rgb) == 0 ? clWhite : FromRgb(rgb);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    Plot(x, y, c);
    Changed(Rect(x, y, x + 1, y + 1));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (!FTarget || bitmap.Empty()) return;
    const QImage& source = bitmap.Image();
    const TRect dest = Clipped(Rect(x, y, x + source.width(), y + source.height()), *FTarget);
    const TPixels pixels(FTarget);
    const bool transparent = bitmap.Transparent;
    const QRgb key = Opaque(bitmap.TransparentColor()) & RGB_MASK;
    // Drawn opaquely, a picture whose key colour was made clear at loading shows that colour again.
    const bool restoreKey = !transparent && bitmap.Canvas.FClearIsKey;
    const QRgb restored = bitmap.Canvas.FKey;
    for (int dy = dest.Top; dy < dest.Bottom; ++dy) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(dy - y)) + (dest.Left - x);
        QRgb* to = pixels.Line(dy) + dest.Left;
        const int n = dest.Right - dest.Left;
        if (restoreKey) {
            for (int i = 0; i < n; ++i)
                to[i] = qAlpha(from[i]) == 0 ? restored : from[i];
            continue;
        }
        // A pixel the picture itself leaves clear is left out as well as the key colour. Written without a
        // branch, so that the compiler can do several pixels at once.
        for (int i = 0; i < n; ++i) {
            const QRgb rgb = from[i];
            const bool leftOut = qAlpha(rgb) == 0 || (transparent && (rgb & RGB_MASK) == key);
            to[i] = leftOut ? to[i] : rgb;
        }
    }
    Changed(Rect(x, y, x + source.width(), y + source.height()));
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    if (!FTarget || !source.FTarget || source.FTarget->isNull()) return;
    const QImage& from = *source.FTarget;
    if (dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height()) {
        const int ox = sourceRect.Left - dest.Left;
        const int oy = sourceRect.Top - dest.Top;
        // Destination pixels whose source lies off the source image stay as they are.
        const TRect d = Clipped(Normalized(dest), *FTarget);
        const TRect s = Rect(std::max(d.Left, -ox), std::max(d.Top, -oy),
                             std::min(d.Right, from.width() - ox), std::min(d.Bottom, from.height() - oy));
        const TPixels pixels(FTarget);
        for (int y = s.Top; y < s.Bottom; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(y + oy));
            QRgb* to = pixels.Line(y);
            for (int x = s.Left; x < s.Right; ++x) {
                const QRgb rgb = src[x + ox];
                // The copy is opaque: a picture's cleared key colour comes back as that colour.
                to[x] = source.FClearIsKey && qAlpha(rgb) == 0 ? source.FKey : rgb;
            }
        }
    } else {
        QPainter painter(FTarget);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), from,
                          QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
    }
    Changed(Normalized(dest));
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    if (!FTarget || FTarget->isNull() || text.isEmpty()) return;
    QPainter painter(FTarget);
    painter.setFont(QFontOf(Font, painter.font()));
    const QRect cell = TextCell(painter, x, y, text);
    if (Brush.Style == TBrushStyle::bsSolid) painter.fillRect(cell, QColor(Opaque(Brush.Color)));
    painter.setPen(QColor(Opaque(Font.Color)));
    painter.drawText(cell, TextFlags, text);
    painter.end();
    Changed(Rect(cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()));
}

int TCanvas::TextWidth(const QString& text) const {
    if (!FTarget || FTarget->isNull()) return 0;
    // Metrics need no painter: one on a shared image would take a private copy of it.
    return QFontMetrics(QFontOf(Font, QFont()), FTarget).horizontalAdvance(text);
}

TRect TCanvas::TextInk(const QString& text) const {
    if (!FTarget || FTarget->isNull() || text.isEmpty()) return {};
    const QFont font = QFontOf(Font, QFont());
    const QFontMetrics metrics(font, FTarget);
    // The text is written as TextOut writes it, on a white scratch image of the target's format and
    // resolution, with room on every side for ink reaching out of the cell.
    const int margin = metrics.height();
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height(), FTarget->format());
    scratch.setDotsPerMeterX(FTarget->dotsPerMeterX());
    scratch.setDotsPerMeterY(FTarget->dotsPerMeterY());
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(QFontOf(Font, painter.font()));
    painter.setPen(Qt::black);
    painter.drawText(TextCell(painter, margin, margin, text), TextFlags, text);
    painter.end();
    const QRgb white = scratch.pixel(0, 0);
    const int width = scratch.width(), height = scratch.height();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (line[x] != white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    return Rect(left - margin, top - margin, right + 1 - margin, bottom + 1 - margin);
}

TTextPlace TCanvas::PlaceCentred(const TRect& box, int left, int width, int top, const QString& text) const {
    TCanvas measure(FTarget);
    measure.Font = Font;
    int pixels = PixelsOf(Font);
    if (pixels <= 0) pixels = QFontInfo(QFontOf(Font, QFont())).pixelSize();
    TTextPlace place;
    for (; pixels >= 1; --pixels) {
        measure.Font.Pixels = pixels;
        place = TTextPlace{left + (width - measure.TextWidth(text)) / 2, top, pixels};
        const TRect ink = measure.TextInk(text);
        if (ink.Width() == 0) return place;
        if (ink.Width() > box.Width() || ink.Height() > box.Height()) continue;
        // Moved the least: right when the ink starts left of the box, left when it ends right of it.
        place.X += std::max(0, box.Left - (place.X + ink.Left));
        place.X -= std::max(0, place.X + ink.Right - box.Right);
        place.Y += std::max(0, box.Top - (place.Y + ink.Top));
        place.Y -= std::max(0, place.Y + ink.Bottom - box.Bottom);
        return place;
    }
    return place;
}

void TCanvas::TextOutCentred(const TRect& box, int left, int width, int top, const QString& text) {
    const TTextPlace place = PlaceCentred(box, left, width, top, text);
    const int pixels = Font.Pixels;
    Font.Pixels = place.Pixels;
    TextOut(place.X, place.Y, text);
    Font.Pixels = pixels;
}

void TCanvas::SetClearIsKey(bool clearIsKey, TColor key) {
    FClearIsKey = clearIsKey;
    FKey = Opaque(key);
}

TColor TCanvas::Key() const {
    return FromRgb(FKey);
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (OnFocusRect) OnFocusRect(r);
}
