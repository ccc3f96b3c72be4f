// The 16 by 16 pictures of the materials menu entries, each a small likeness of the item it creates;
// bottles and jars carry the same cap and lid colours as their bench pictures.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

// Draws small pictures from fixed coordinates and appends each under the name Menu_ plus its
// entry. Cylinder, Bottle and Jar take rows or colours, so several entries share one drawing, and
// AddMenuPictures chooses the values. The order of calls within a drawing matters, because later
// strokes paint over earlier ones: a liquid is filled first, then its surface line and the scale
// marks go on top.
TSketch Beaker() {
    TSketch s(16, 16);
    s.Fill(4, 8, 11, 13, Palette::Aqua);
    s.Line(4, 8, 11, 8, Palette::Navy);
    s.Line(3, 3, 3, 13, Palette::Gray);
    s.Line(12, 2, 12, 13, Palette::Gray);
    s.Line(4, 14, 11, 14, Palette::Gray);
    s.Pixel(2, 2, Palette::Gray);
    s.Pixel(13, 1, Palette::Gray);
    for (int y : {5, 8, 11})
        s.Line(9, y, 10, y, Palette::Black);
    return s;
}

// Rows count downwards: top is where the walls begin and level is the liquid's surface, with the
// liquid ending at row 12. Keep top at 1 or more, since the lip sits one row above it, and level
// between top and 12.
TSketch Cylinder(int top, int level) {
    TSketch s(16, 16);
    s.Fill(7, level, 8, 12, Palette::Aqua);
    s.Line(7, level, 8, level, Palette::Navy);
    s.Line(6, top, 6, 12, Palette::Gray);
    s.Line(9, top, 9, 12, Palette::Gray);
    s.Pixel(5, top - 1, Palette::Gray);
    s.Pixel(10, top, Palette::Gray);
    // A mark on every second row, starting two below top: 4, 6, 8 and 10 for top 2, but 7, 9 and
    // 11 for top 5.
    for (int y = top + 2; y <= 11; y += 2)
        s.Pixel(8, y, Palette::Black);
    s.Line(6, 13, 9, 13, Palette::Gray);
    s.Fill(3, 14, 12, 14, Palette::Gray);
    return s;
}

TSketch Tube() {
    TSketch s(16, 16);
    s.Fill(7, 7, 8, 12, Palette::Aqua);
    s.Line(7, 7, 8, 7, Palette::Navy);
    s.Line(6, 2, 6, 12, Palette::Gray);
    s.Line(9, 2, 9, 12, Palette::Gray);
    s.Line(7, 13, 8, 13, Palette::Gray);
    s.Pixel(5, 1, Palette::Gray);
    s.Pixel(10, 1, Palette::Gray);
    return s;
}

TSketch Balance() {
    TSketch s(16, 16);
    s.Fill(3, 4, 12, 5, Palette::Black); // the pan
    s.Line(7, 6, 8, 6, Palette::Gray);
    s.Fill(1, 7, 14, 14, Palette::Silver);
    s.Frame(1, 7, 14, 14, Palette::Gray);
    s.Fill(3, 9, 10, 11, Palette::Aqua);
    // One pixel larger on each side than the aqua window, so the frame covers none of it.
    s.Frame(2, 8, 11, 12, Palette::Black);
    s.Fill(12, 10, 13, 11, Palette::Red); // the switch
    return s;
}

TSketch Pycnometer() {
    TSketch s(16, 16);
    s.Fill(4, 1, 11, 6, Palette::Gray);
    s.Frame(4, 1, 11, 6, Palette::Black);
    s.Fill(5, 2, 10, 5, Palette::Aqua);
    s.Line(6, 3, 8, 3, Palette::Black);
    s.Line(7, 7, 7, 9, Palette::Gray);
    s.Line(8, 7, 8, 9, Palette::Silver);
    s.Fill(6, 10, 9, 14, Palette::Gray);
    s.Line(7, 11, 7, 13, Palette::Silver);
    return s;
}

TSketch Rod() {
    TSketch s(16, 16);
    s.Line(12, 1, 4, 14, Palette::Gray);
    s.Line(13, 1, 5, 14, Palette::Silver);
    s.Line(13, 2, 5, 15, Palette::Gray);
    return s;
}

TSketch Bottle(QRgb cap, QRgb capShade) {
    TSketch s(16, 16);
    s.Fill(5, 0, 10, 2, cap);
    s.Line(5, 2, 10, 2, capShade);
    // The outline stays open at the top, where the neck ends in row 3 right under the cap.
    s.Polyline({{6, 3}, {6, 4}, {3, 6}, {3, 14}, {12, 14}, {12, 6}, {9, 4}, {9, 3}}, Palette::Gray);
    s.Fill(4, 8, 11, 10, Palette::Silver);
    s.Line(5, 9, 10, 9, Palette::Black);
    s.Line(4, 12, 11, 12, Palette::Navy);
    return s;
}

// The grain colour has to differ from the content, or the three grain pixels disappear into it.
TSketch Jar(QRgb lid, QRgb lidShade, QRgb content, QRgb grain) {
    TSketch s(16, 16);
    s.Fill(2, 2, 13, 4, lid);
    // The frame takes rows 2 and 4 and both ends, which leaves the lid colour only in row 3,
    // columns 3 to 12.
    s.Frame(2, 2, 13, 4, lidShade);
    s.Fill(4, 11, 11, 13, content);
    s.Line(4, 11, 11, 11, Palette::Black);
    s.Pixel(5, 12, grain);
    s.Pixel(8, 13, grain);
    s.Pixel(10, 12, grain);
    s.Line(3, 5, 3, 13, Palette::Gray);
    s.Line(12, 5, 12, 13, Palette::Gray);
    s.Line(4, 14, 11, 14, Palette::Gray);
    s.Fill(4, 6, 11, 9, Palette::Silver);
    s.Line(5, 7, 10, 7, Palette::Black);
    return s;
}

} // namespace

void AddMenuPictures(TPictures& pictures) {
    auto add = [&](const QString& entry, const TSketch& sketch) {
        pictures.append({"Menu_" + entry, sketch.Image()});
    };
    add("CMGlass250ml", Beaker());
    add("CMCylinder", Cylinder(2, 6));
    add("CMBalance", Balance());
    add("CMPycnometer", Pycnometer());
    add("CMRod", Rod());
    add("CMWater", Bottle(Palette::Blue, Palette::Navy));
    add("CMAlcohol", Bottle(Palette::Red, Palette::Maroon));
    add("CMEthanol", Bottle(Palette::Red, Palette::Maroon));
    add("CMSugar", Jar(Palette::Yellow, Palette::Olive, Palette::White, Palette::Black));
    add("CMSalt", Jar(Palette::Blue, Palette::Navy, Palette::White, Palette::Black));
    add("CMNaCl", Jar(Palette::Blue, Palette::Navy, Palette::White, Palette::Black));
    add("CMIodine", Jar(Palette::Purple, Palette::Black, Palette::Maroon, Palette::Black));
    add("CMCuSO4", Jar(Palette::Teal, Palette::Navy, Palette::Blue, Palette::Navy));
    add("CMChalc", Jar(Palette::Green, Palette::Black, Palette::White, Palette::Gray));
    add("CMTube", Tube());
    // Walls of 8 rows, 5 to 12, against 11 rows for CMCylinder, so the two can be told apart.
    add("CMCylinder10ml", Cylinder(5, 8));
}
