// The electronic balance, two frames side by side: switched off and switched on. Both show the dark pan
// on which a vessel stands at the picture's top edge, the grey body, the empty aqua display window and
// the rocker switch; only the switch differs.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

// The rocker switch in its rectangle (85, 62) to (120, 78): the pressed half lies low and dark, the
// other half stands up lit; the green lamp in the "on" half shows when the balance is on.
void DrawSwitch(TSketch& frame, bool on) {
    frame.Fill(85, 62, 120, 78, Palette::Black);
    const int pressedLeft = on ? 103 : 87, raisedLeft = on ? 87 : 103;
    frame.Fill(pressedLeft, 64, pressedLeft + 15, 76, Palette::Gray);
    frame.Fill(raisedLeft, 64, raisedLeft + 15, 76, Palette::Silver);
    frame.Line(raisedLeft, 64, raisedLeft + 15, 64, Palette::White);
    frame.Line(raisedLeft, 64, raisedLeft, 76, Palette::White);
    frame.Line(pressedLeft, 76, pressedLeft + 15, 76, Palette::Black);
    // "O" on the left half, "I" on the right.
    frame.Frame(92, 67, 97, 73, Palette::Black);
    frame.Line(111, 67, 111, 73, Palette::Black);
    frame.Fill(113, 66, 116, 69, on ? Palette::Lime : Palette::Gray);
}

TSketch Frame(bool on) {
    TSketch frame(145, 95);
    // The pan, dark and wide, with its post down into the body.
    frame.Fill(10, 0, 134, 4, Palette::Black);
    frame.Line(12, 1, 132, 1, Palette::Gray);
    frame.Fill(62, 5, 82, 12, Palette::Gray);
    frame.Frame(62, 5, 82, 12, Palette::Black);
    // The body, its top face lighter than its front.
    frame.Polygon({{8, 13}, {136, 13}, {142, 22}, {2, 22}}, Palette::Silver, Palette::Black);
    frame.Line(10, 15, 134, 15, Palette::White);
    frame.Fill(2, 22, 142, 90, Palette::Silver);
    frame.Frame(2, 22, 142, 90, Palette::Black);
    frame.Line(3, 23, 141, 23, Palette::White);
    frame.Line(3, 89, 141, 89, Palette::Gray);
    frame.Line(141, 24, 141, 89, Palette::Gray);
    // The display, its window framed in black and set in a grey bezel.
    frame.Fill(11, 34, 133, 60, Palette::Gray);
    frame.Frame(11, 34, 133, 60, Palette::Black);
    frame.Fill(15, 38, 129, 56, Palette::Black);
    frame.Fill(16, 39, 128, 55, Palette::Aqua);
    DrawSwitch(frame, on);
    // Feet.
    frame.Fill(8, 91, 22, 93, Palette::Black);
    frame.Fill(122, 91, 136, 93, Palette::Black);
    return frame;
}

} // namespace

void AddBalances(TPictures& pictures) {
    TSketch both(290, 95);
    both.Paste(Frame(false), 0, 0);
    both.Paste(Frame(true), 145, 0);
    pictures.append({"Balance7", both.Image()});
}
