// Pixel checks for drawing tests: the colour a pixel must have, a drawing left all white, and the colour of
// a content row in a drawing of n rows. Drawings under test use a content colour that shows against the
// white ground, so that rows in the material's colour can be told from no rows.
#pragma once

#include "platform/Bitmap.h"

#include <QtTest>

#include <vector>

namespace PixelChecks {

constexpr TColor Stuff = RGB(0, 200, 100);

// With NotWhite as the expected colour, any colour but the ground's will do.
constexpr TColor NotWhite = 0xFF000000u;

struct TPixelCheck {
    int x;
    int y;
    TColor expected;
};

inline void ExpectPixels(const TBitmap& bitmap, const std::vector<TPixelCheck>& checks) {
    for (const TPixelCheck& c : checks) {
        const TColor actual = bitmap.Canvas.Pixel(c.x, c.y);
        const bool ok = c.expected == NotWhite ? actual != clWhite : actual == c.expected;
        QVERIFY2(ok, qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                    .arg(c.x)
                                    .arg(c.y)
                                    .arg(actual, 6, 16, QLatin1Char('0'))
                                    .arg(c.expected, 6, 16, QLatin1Char('0'))));
    }
}

// Nothing drawn: every pixel is the white ground.
inline bool AllWhite(const TBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas.Pixel(x, y) != clWhite) return false;
    return true;
}

// Row k of an n-row drawing: the content colour below the surface, black on it, none above.
inline TColor RowColour(int k, int n, TColor below = Stuff) {
    return k < n ? below : k == n ? clBlack : clWhite;
}

} // namespace PixelChecks
