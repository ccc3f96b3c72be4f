// TGlass: the inside of a glass vessel as a set of pixels; its walls are drawn around that inside, so
// the inside stays white exactly where the vessel's contents will be drawn.
#pragma once

#include "Sketch.h"

#include <QRgb>
#include <QVector>

class TGlass {
public:
    TGlass(int width, int height);

    // The inside is drawn into this mask in black; drawing white takes pixels out again.
    TSketch& Inside() { return FMask; }
    bool Contains(int x, int y) const;

    // Every pixel outside the inside whose distance (the larger of the two axis distances) to it is d,
    // for d from 1 to the number of colours, takes colours[d - 1]: the walls, innermost layer first.
    void DrawWalls(TSketch& target, const QVector<QRgb>& colours) const;
    // Whitens every inside pixel of the target: what was drawn behind the glass (a foot, a base) is cut
    // back to the glass.
    void ClearInside(TSketch& target) const;
    // The layer at distance d of a pixel outside, or 0 when it is farther than maxDistance or inside.
    int Distance(int x, int y, int maxDistance) const;

private:
    TSketch FMask;
};
