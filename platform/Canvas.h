// TCanvas: drawing onto a QImage with the pen, brush and pixel rules the item drawings were written for.
#pragma once

#include "Types.h"
#include "core/Color.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

class TBitmap;

struct TPen {
    TColor Color = clBlack;
};

// bsClear leaves text without a background cell.
enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Size in points on a 96 dpi desktop; an empty name or size 0 keeps the platform's default face or size.
// A face the machine lacks is replaced by the closest one it has (and named once on standard error when
// that one has other widths: FontFamilies.h). Pixels, when above 0, is the size in pixels instead.
struct TFont {
    TColor Color = clBlack;
    QString Name;
    int Size = 0;
    bool Bold = false;
    int Pixels = 0;
};

// Where a text goes so that its ink stays inside a box: its cell's top-left corner and the font's size in
// pixels.
struct TTextPlace {
    int X = 0;
    int Y = 0;
    int Pixels = 0;
};

class TCanvas {
public:
    explicit TCanvas(QImage* target = nullptr) : FTarget(target) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Lines: from the pen position towards (x, y), the end point itself left out, one pixel wide.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return FPenPos; }

    // Fills right and bottom exclusive with the brush colour.
    void FillRect(const TRect& r);
    // Brush-filled rectangle with a pen outline, right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    // Brush-filled polygon, outlined with the pen; the outline closes on the first point.
    void Polygon(const TPoint* points, std::size_t count);
    void Polygon(const std::vector<TPoint>& points) { Polygon(points.data(), points.size()); }
    void Polygon(std::initializer_list<TPoint> points) { Polygon(points.begin(), points.size()); }

    TColor Pixel(int x, int y) const; // clWhite outside the image or on a transparent pixel
    void SetPixel(int x, int y, TColor c);

    // Draws a bitmap with its top-left corner at (x, y); a transparent bitmap leaves out its key colour.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Copies a rectangle of another canvas opaquely, without stretching when the sizes agree.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // Text in the font colour on a brush-coloured cell (none with bsClear) whose top-left corner is
    // (x, y), unsmoothed, as the desktop draws it; TextWidth is the cell's width.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    // The pixels TextOut(0, 0, text) would ink, from the cell's top-left corner, right and bottom left out;
    // empty for a text without ink.
    TRect TextInk(const QString& text) const;
    // The text centred by its width in the `width` pixels from `left`, its cell's top at `top`, then moved
    // the least that keeps its ink inside `box`; when its ink is wider or taller than the box, in the
    // largest smaller size whose ink fits. The font itself is left as it is.
    TTextPlace PlaceCentred(const TRect& box, int left, int width, int top, const QString& text) const;
    // Writes the text where PlaceCentred puts it, in that size: its ink never leaves the box.
    void TextOutCentred(const TRect& box, int left, int width, int top, const QString& text);

    // A dotted focus rectangle; drawing the same rectangle again erases it. On an item's canvas this is an
    // overlay of the bench, never pixels of the item.
    void DrawFocusRect(const TRect& r);

    // For a picture whose key colour was made clear when it was loaded: an opaque copy or draw from it
    // writes that colour back where its pixels are clear.
    void SetClearIsKey(bool clearIsKey, TColor key = clWhite);
    bool ClearIsKey() const { return FClearIsKey; }
    TColor Key() const;

    QImage* Target() const { return FTarget; }

    // Told after every drawing operation, with the rectangle it touched (the bench repaints that part).
    std::function<void(const TRect&)> OnChange;
    // Told by DrawFocusRect; without it the canvas toggles nothing.
    std::function<void(const TRect&)> OnFocusRect;

private:
    void Changed(const TRect& r) const;
    void Plot(int x, int y, TColor c);

    QImage* FTarget;
    TPoint FPenPos;
    // Set while an operation made of others runs: it tells of its change once, at its end.
    bool FQuiet = false;
    bool FClearIsKey = false;
    QRgb FKey = 0;
};
