// The graduated cylinders: 100 ml (solutions lab) and 10 ml (dissolving lab), each upright on its foot
// with its printed scale, and lying with the mouth to the left for pouring.
#include "Artwork.h"
#include "Glass.h"
#include "Palette.h"

namespace {

const QVector<QRgb> ThickGlass = {Palette::Gray, Palette::Silver, Palette::Silver, Palette::Gray};
const QVector<QRgb> ThinGlass = {Palette::Gray, Palette::Gray};

// 100 ml: the inside between x 20 and 43 down to y 215, one millilitre every two pixels up from the
// zero level at y 216 to the 100 ml mark at y 16.
TSketch Upright100() {
    TSketch cylinder(65, 221);
    TGlass glass(65, 221);
    glass.Inside().Fill(20, 0, 43, 215, Palette::Black);
    cylinder.Polygon({{4, 219}, {9, 212}, {55, 212}, {60, 219}}, Palette::Silver, Palette::Gray); // the foot
    glass.ClearInside(cylinder);
    glass.DrawWalls(cylinder, ThickGlass);
    // The rim bead across the mouth, with a small spout on the left below its top edge.
    cylinder.Fill(15, 0, 48, 3, Palette::Silver);
    cylinder.Frame(15, 0, 48, 3, Palette::Gray);
    cylinder.Fill(12, 2, 14, 3, Palette::Silver);
    cylinder.Line(12, 3, 14, 3, Palette::Gray);
    // The scale on the right half of the inside.
    for (int ml = 1; ml <= 100; ++ml) {
        const int y = 216 - 2 * ml;
        const int length = ml % 10 == 0 ? 10 : ml % 5 == 0 ? 7 : 4;
        cylinder.Line(43 - length, y, 42, y, Palette::Black);
        if (ml % 10 == 0) {
            const QString figures = QString::number(ml);
            cylinder.Text(32 - PixelFont::Width(figures, PixelFont::TSize::Small), y - 2, figures,
                          Palette::Black, PixelFont::TSize::Small);
        }
    }
    cylinder.Text(22, 6, "ml", Palette::Black, PixelFont::TSize::Small);
    return cylinder;
}

// 10 ml: the inside column x 18 to 25, one millilitre every eight pixels up from the bottom at y 100
// to the 10 ml mark at y 21; the figures stand beside the column.
TSketch Upright10() {
    TSketch cylinder(44, 105);
    TGlass glass(44, 105);
    glass.Inside().Fill(18, 8, 25, 100, Palette::Black);
    cylinder.Polygon({{6, 104}, {10, 100}, {33, 100}, {37, 104}}, Palette::Silver, Palette::Gray); // the foot
    glass.ClearInside(cylinder);
    glass.DrawWalls(cylinder, ThinGlass);
    cylinder.Fill(15, 5, 28, 7, Palette::Silver);
    cylinder.Frame(15, 5, 28, 7, Palette::Gray);
    cylinder.Fill(12, 6, 14, 7, Palette::Silver);
    cylinder.Line(12, 7, 14, 7, Palette::Gray);
    for (int half = 1; half <= 20; ++half) {
        const int y = 101 - 4 * half;
        cylinder.Line(half % 2 == 0 ? 21 : 23, y, 25, y, Palette::Black);
        if (half % 2 == 0) {
            const QString figures = QString::number(half / 2);
            cylinder.Text(30, y - 2, figures, Palette::Black, PixelFont::TSize::Small);
        }
    }
    cylinder.Text(30, 10, "ml", Palette::Black, PixelFont::TSize::Small);
    return cylinder;
}

// 10 ml lying: the inside between y 17 and 26 from the open mouth at x 11 to the foot's wall at x 110,
// the scale hanging from the upper wall and reading 10 near the mouth.
TSketch Lying10() {
    TSketch cylinder(115, 47);
    TGlass glass(115, 47);
    glass.Inside().Fill(13, 17, 110, 26, Palette::Black);
    cylinder.Polygon({{114, 6}, {110, 10}, {110, 33}, {114, 37}}, Palette::Silver, Palette::Gray); // the foot
    glass.ClearInside(cylinder);
    glass.DrawWalls(cylinder, ThinGlass);
    // The rim: a bead where each wall ends, and the far lip in silver seen through the open mouth, so
    // that the liquid has a way out to its stream.
    for (int top : {14, 27}) {
        cylinder.Fill(11, top, 14, top + 2, Palette::Silver);
        cylinder.Frame(11, top, 14, top + 2, Palette::Gray);
    }
    cylinder.Fill(11, 17, 13, 26, Palette::White);
    cylinder.Line(14, 17, 14, 26, Palette::Silver);
    for (int half = 1; half <= 20; ++half) {
        const int x = 111 - 4 * half;
        cylinder.Line(x, 17, x, half % 2 == 0 ? 21 : 19, Palette::Black);
        if (half % 2 == 0) {
            const QString figures = QString::number(half / 2);
            cylinder.Text(x - 2, 13, figures, Palette::Black, PixelFont::TSize::Small, 1, 1,
                          TSketch::TDirection::BottomToTop);
        }
    }
    return cylinder;
}

} // namespace

void AddCylinders(TPictures& pictures) {
    const TSketch up100 = Upright100();
    TSketch down100(231, 65);
    down100.Paste(up100.RotatedLeft(), 11, 0);
    down100.Line(10, 16, 10, 49, Palette::Gray); // the lip's outer edge
    // Turned, the rim bead would run across the mouth as a bar that closes the tube; only its two ends,
    // where the walls stop, stay as lips, with the far lip in silver seen through the opening.
    down100.Fill(10, 21, 13, 44, Palette::White);
    down100.Line(14, 21, 14, 44, Palette::Silver);
    down100.Line(10, 20, 14, 20, Palette::Gray);
    down100.Line(10, 45, 14, 45, Palette::Gray);
    pictures.append({"Cylinder100ml_Up7", up100.Image()});
    pictures.append({"Cylinder100ml_Down7", down100.Image()});
    pictures.append({"Cylinder10ml_Up", Upright10().Image()});
    pictures.append({"Cylinder10ml_Down", Lying10().Image()});
}
