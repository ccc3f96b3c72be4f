// The walls of a glass vessel drawn around its inside.
#include "Glass.h"

#include "Palette.h"

// Keeps the vessel's inside as a mask: Contains reads it, Distance searches square rings around a
// pixel for the nearest inside one, and DrawWalls turns that distance into a colour. The mask must
// be filled before DrawWalls or ClearInside is called.
TGlass::TGlass(int width, int height) : FMask(width, height) {}

bool TGlass::Contains(int x, int y) const {
    return FMask.Inside(x, y) && FMask.At(x, y) == Palette::Black;
}

int TGlass::Distance(int x, int y, int maxDistance) const {
    if (Contains(x, y)) return 0;
    for (int d = 1; d <= maxDistance; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if ((qAbs(dx) == d || qAbs(dy) == d) && Contains(x + dx, y + dy)) return d;
    return 0;
}

void TGlass::DrawWalls(TSketch& target, const QVector<QRgb>& colours) const {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const int d = Distance(x, y, colours.size());
            // Zero stands for both inside and too far away, and either way the pixel keeps its
            // colour.
            if (d > 0) target.Pixel(x, y, colours[d - 1]);
        }
}

void TGlass::ClearInside(TSketch& target) const {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x)
            if (Contains(x, y)) target.Pixel(x, y, Palette::White);
}
