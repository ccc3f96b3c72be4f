// The 250 ml beaker: upright with its spout, printed scale, volume and label, and lying on its side for
// pouring, which is the upright picture given a quarter turn so both show the same glass.
#include "Artwork.h"
#include "Glass.h"
#include "Palette.h"

namespace {

TSketch Upright() {
    TSketch beaker(85, 96);
    TGlass glass(85, 96);
    TSketch& inside = glass.Inside();
    // Open at the top; the floor's corners round off as rows 1 and 2 allow.
    inside.Fill(13, 0, 77, 88, Palette::Black);
    inside.Line(14, 89, 76, 89, Palette::Black);
    inside.Line(15, 90, 75, 90, Palette::Black);
    inside.Line(17, 91, 73, 91, Palette::Black);
    // Four-pixel glass: grey faces with lighter glass between.
    glass.DrawWalls(beaker, {Palette::Gray, Palette::Silver, Palette::Silver, Palette::Gray});
    // The inner edge of the floor is black, as the thick base catches the light.
    for (int y = 88; y < 96; ++y)
        for (int x = 0; x < 85; ++x)
            if (glass.Distance(x, y, 1) == 1 && y >= 89) beaker.Pixel(x, y, Palette::Black);

    // The rim: a bead on the right wall, and on the left the wall bends out into the spout, whose
    // channel stays open (the lying beaker's stream seems to leave through it).
    beaker.Fill(78, 0, 83, 3, Palette::Silver);
    beaker.Frame(78, 0, 83, 3, Palette::Gray);
    beaker.Polygon({{9, 14}, {6, 9}, {2, 5}, {0, 3}, {1, 1}, {6, 1}, {12, 1}, {12, 3}}, Palette::Silver,
                   Palette::Gray);
    beaker.Polygon({{12, 11}, {12, 4}, {8, 4}, {5, 6}, {9, 8}}, Palette::White);
    beaker.Line(12, 4, 12, 11, Palette::Gray);
    beaker.Line(14, 0, 77, 0, Palette::Gray); // the far side of the rim

    // Printed scale: 50 ml marks on the right, the middle one a pixel shorter.
    beaker.Line(65, 16, 65, 76, Palette::Black);
    for (int y : {16, 31, 46, 61, 76})
        beaker.Line(66, y, y == 46 ? 70 : 71, y, Palette::Black);
    beaker.Text(22, 40, "250", Palette::Black);
    beaker.Text(25, 50, "ml", Palette::Black);
    beaker.Fill(21, 60, 40, 73, Palette::Silver);
    beaker.Frame(21, 60, 40, 73, Palette::Gray);
    return beaker;
}

// Turned on its side the rim would be seen edge on, a grey line from wall to wall that closes the
// beaker. So the rim shows as two lip beads where the walls end, with only the far lip, in silver, seen
// through the opening between them; the lower bead is the lip the stream runs over into the spout.
void OpenMouth(TSketch& down) {
    down.Fill(14, 7, 18, 71, Palette::White);
    down.Line(18, 7, 18, 71, Palette::Silver);
    // The stream leaves at the bead's outer corner, (14, 71), which stays white for it.
    down.Fill(15, 68, 17, 71, Palette::Silver);
    down.Line(15, 68, 17, 68, Palette::Gray);
    down.Line(15, 68, 15, 71, Palette::Gray);
}

} // namespace

void AddBeakers(TPictures& pictures) {
    const TSketch up = Upright();
    TSketch down(110, 100);
    down.Paste(up.RotatedLeft(), 14, 0);
    OpenMouth(down);
    pictures.append({"Glass250ml_Up7", up.Image()});
    pictures.append({"Glass250ml_Down7", down.Image()});
}
