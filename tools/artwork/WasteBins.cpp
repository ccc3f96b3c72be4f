// The green waste bin, two frames side by side: lid on, and lid raised above the open bin.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

// The bin without its lid, in a 100 by 120 frame; its top rim lies at y 44 to 49.
void DrawBody(TSketch& frame) {
    frame.Polygon({{15, 48}, {84, 48}, {78, 115}, {21, 115}}, Palette::Green, Palette::Black);
    frame.Line(19, 52, 24, 111, Palette::Lime); // light falling on the left
    frame.Line(20, 52, 25, 111, Palette::Lime);
    for (int i = 0; i < 6; ++i) { // ribs narrowing towards the foot
        const int top = 28 + i * 9, bottom = 31 + i * 7;
        frame.Line(top, 54, bottom, 109, Palette::Black);
        frame.Line(top + 1, 54, bottom + 1, 109, Palette::Lime);
    }
    frame.Fill(22, 116, 77, 117, Palette::Black); // the foot
    frame.Fill(12, 44, 87, 49, Palette::Green);   // the rim
    frame.Frame(12, 44, 87, 49, Palette::Black);
    frame.Line(13, 45, 86, 45, Palette::Lime);
}

void DrawLid(TSketch& frame, int top) {
    frame.Polygon({{10, top + 9}, {12, top + 4}, {18, top + 1}, {81, top + 1}, {87, top + 4}, {89, top + 9}},
                  Palette::Green, Palette::Black);
    frame.Line(14, top + 4, 85, top + 4, Palette::Lime);
    frame.Fill(40, top - 5, 59, top, Palette::Green); // the handle
    frame.Frame(40, top - 5, 59, top, Palette::Black);
    frame.Line(44, top - 2, 55, top - 2, Palette::Black);
    frame.Line(41, top - 4, 58, top - 4, Palette::Lime);
}

} // namespace

void AddWasteBins(TPictures& pictures) {
    TSketch closed(100, 120);
    DrawBody(closed);
    DrawLid(closed, 34);

    TSketch open(100, 120);
    DrawBody(open);
    open.Fill(14, 46, 85, 48, Palette::Black); // the dark inside, seen past the raised lid
    DrawLid(open, 10);

    TSketch both(200, 120);
    both.Paste(closed, 0, 0);
    both.Paste(open, 100, 0);
    pictures.append({"WASTEBOX7", both.Image()});
    pictures.append({"WASTEBOX2", both.Image()});
}
