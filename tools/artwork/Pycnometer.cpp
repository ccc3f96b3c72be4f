// The electronic pycnometer: a display square at the top, a thin stem and the thicker probe body that
// is dipped into the liquid, its sensor at the lower end.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

TSketch Probe() {
    TSketch probe(32, 200);
    // The display: black edge, grey bezel, the aqua window the readout is written into.
    probe.Fill(0, 0, 31, 33, Palette::Gray);
    probe.Frame(0, 0, 31, 33, Palette::Black);
    probe.Line(1, 1, 30, 1, Palette::Silver);
    probe.Frame(2, 2, 29, 31, Palette::Black);
    probe.Fill(3, 3, 28, 30, Palette::Aqua);
    // The stem.
    probe.Fill(12, 34, 18, 99, Palette::Silver);
    probe.Line(12, 34, 12, 99, Palette::Gray);
    probe.Line(18, 34, 18, 99, Palette::Black);
    probe.Line(14, 34, 14, 99, Palette::White);
    // The probe body, ending in its black sensor.
    probe.Fill(10, 100, 20, 193, Palette::Gray);
    probe.Line(10, 100, 10, 193, Palette::Black);
    probe.Line(20, 100, 20, 193, Palette::Black);
    probe.Line(10, 100, 20, 100, Palette::Black);
    probe.Line(12, 101, 12, 192, Palette::Silver);
    for (int y = 106; y <= 130; y += 4) // the finger grip
        probe.Line(11, y, 19, y, Palette::Black);
    probe.Fill(11, 194, 19, 198, Palette::Black);
    probe.Line(12, 199, 18, 199, Palette::Black);
    return probe;
}

} // namespace

void AddPycnometers(TPictures& pictures) {
    pictures.append({"Pycnometer7", Probe().Image()});
}
