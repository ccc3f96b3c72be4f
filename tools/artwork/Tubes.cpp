// The test tube: upright, its inner glass between x 7 and 16 and its rounded inside bottom at y 131,
// and lying with the mouth to the left.
#include "Artwork.h"
#include "Glass.h"
#include "Palette.h"

namespace {

TSketch Upright() {
    TSketch tube(24, 137);
    TGlass glass(24, 137);
    TSketch& inside = glass.Inside();
    inside.Fill(7, 0, 16, 128, Palette::Black);
    inside.Line(8, 129, 15, 129, Palette::Black);
    inside.Line(9, 130, 14, 130, Palette::Black);
    inside.Line(10, 131, 13, 131, Palette::Black);
    glass.DrawWalls(tube, {Palette::Gray, Palette::Gray});
    // The lip, turned out a little.
    tube.Fill(3, 0, 6, 2, Palette::Gray);
    tube.Fill(17, 0, 20, 2, Palette::Gray);
    tube.Line(4, 1, 5, 1, Palette::Silver);
    tube.Line(18, 1, 19, 1, Palette::Silver);
    return tube;
}

} // namespace

void AddTubes(TPictures& pictures) {
    const TSketch up = Upright();
    pictures.append({"Tube_Up", up.Image()});
    pictures.append({"Tube_Down", up.RotatedLeft().Image()});
}
