// The glass stirring rod: a thin upright rod with rounded ends.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

TSketch Rod() {
    TSketch rod(7, 250);
    rod.Fill(2, 2, 4, 247, Palette::Silver);
    rod.Line(1, 2, 1, 247, Palette::Gray);
    rod.Line(5, 2, 5, 247, Palette::Gray);
    rod.Line(3, 4, 3, 245, Palette::White); // the light through the glass
    rod.Line(2, 1, 4, 1, Palette::Gray);
    rod.Line(2, 248, 4, 248, Palette::Gray);
    return rod;
}

} // namespace

void AddRods(TPictures& pictures) {
    const QImage rod = Rod().Image();
    pictures.append({"ROD7", rod});
    pictures.append({"ROD", rod});
}
