// The tool-strip glyphs: a straw broom (clear the bench), a group of glassware (the materials), a yellow
// question mark on a blue disc (help), a diskette (save), an open folder (open), a turning arrow each way
// (undo, redo) and a ruled notepad with a pencil (the notebook).
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

namespace {

TSketch Broom() {
    TSketch broom(34, 34);
    // Handle from the top right down to the binding, lit along its upper edge.
    broom.Line(32, 1, 18, 15, Palette::Maroon);
    broom.Line(32, 2, 19, 15, Palette::Maroon);
    broom.Line(31, 1, 17, 15, Palette::Olive);
    // The straw, fanning out from the binding towards the lower left, each straw a darker stroke.
    broom.Polygon({{14, 15}, {18, 19}, {12, 32}, {1, 21}}, Palette::Yellow, Palette::Olive);
    for (int i = 0; i <= 4; ++i)
        broom.Line(14 + i, 16 + i - (i > 0 ? 1 : 0), 2 + i * 2 + (i > 2 ? 1 : 0),
                   22 + i * 2 + (i > 2 ? 1 : 0), Palette::Olive);
    // Loose ends of straw beyond the cut.
    for (const QPoint& end : {QPoint(0, 21), QPoint(2, 24), QPoint(5, 28), QPoint(8, 31), QPoint(11, 33)})
        broom.Pixel(end.x(), end.y(), Palette::Olive);
    // The cord that binds the straw to the handle.
    broom.Line(13, 15, 18, 20, Palette::Red);
    broom.Line(14, 14, 19, 19, Palette::Red);
    return broom;
}

TSketch Glassware() {
    TSketch glass(32, 32);
    // A conical flask at the back.
    glass.Polygon({{9, 2}, {14, 2}, {14, 11}, {21, 25}, {21, 27}, {2, 27}, {2, 25}, {9, 11}}, Palette::White,
                  Palette::Black);
    glass.Polygon({{6, 19}, {17, 19}, {20, 25}, {20, 26}, {3, 26}, {3, 25}}, Palette::Lime, Palette::Lime);
    glass.Line(8, 1, 15, 1, Palette::Black);
    // A test tube on the right.
    glass.Fill(24, 3, 29, 25, Palette::White);
    glass.Fill(25, 14, 28, 25, Palette::Fuchsia);
    glass.Line(24, 3, 24, 25, Palette::Black);
    glass.Line(29, 3, 29, 25, Palette::Black);
    glass.Line(23, 2, 30, 2, Palette::Black);
    glass.Line(25, 26, 28, 26, Palette::Black);
    // A small beaker in front.
    glass.Fill(12, 17, 22, 30, Palette::White);
    glass.Fill(13, 23, 21, 29, Palette::Aqua);
    glass.Line(12, 17, 12, 29, Palette::Black);
    glass.Line(22, 17, 22, 29, Palette::Black);
    glass.Line(13, 30, 21, 30, Palette::Black);
    glass.Pixel(11, 16, Palette::Black);
    glass.Line(14, 20, 16, 20, Palette::Black);
    glass.Line(14, 25, 16, 25, Palette::Black);
    return glass;
}

TSketch QuestionMark() {
    TSketch help(32, 32);
    help.Ellipse(2, 2, 29, 29, Palette::Navy);
    help.FloodFill(15, 15, Palette::Blue);
    // The hook, three pixels thick, then its stem and the dot.
    for (int t = 0; t < 3; ++t) {
        help.Polyline({{10, 12 + t},
                       {10, 10 + t},
                       {12, 8 + t},
                       {19, 8 + t},
                       {21, 10 + t},
                       {21, 12 + t},
                       {19, 14 + t},
                       {17, 15 + t}},
                      Palette::Yellow);
        help.Line(14 + t, 16, 14 + t, 19, Palette::Yellow);
    }
    help.Fill(14, 22, 16, 24, Palette::Yellow);
    return help;
}

TSketch Diskette() {
    TSketch disk(32, 32);
    // The case, its top right corner cut off, then the metal shutter with its slot and the paper label.
    disk.Polygon({{3, 3}, {25, 3}, {28, 6}, {28, 28}, {3, 28}}, Palette::Navy, Palette::Black);
    disk.Fill(9, 4, 22, 12, Palette::Silver);
    disk.Frame(9, 4, 22, 12, Palette::Black);
    disk.Fill(17, 6, 19, 10, Palette::Navy);
    disk.Fill(7, 16, 24, 27, Palette::Silver);
    disk.Frame(7, 16, 24, 27, Palette::Black);
    for (int y : {19, 22, 25})
        disk.Line(9, y, 22, y, Palette::Gray);
    return disk;
}

TSketch OpenFolder() {
    TSketch folder(32, 32);
    // The back of the folder with its tab; the front flap, opened towards the viewer, last.
    folder.Polygon({{2, 7}, {10, 7}, {12, 9}, {25, 9}, {25, 27}, {2, 27}}, Palette::Olive, Palette::Black);
    // A sheet of paper standing in it, in front of the back and behind the flap.
    folder.Fill(7, 4, 21, 14, Palette::White);
    folder.Frame(7, 4, 21, 14, Palette::Black);
    for (int y : {7, 10})
        folder.Line(9, y, 19, y, Palette::Gray);
    folder.Polygon({{8, 15}, {30, 15}, {24, 27}, {2, 27}}, Palette::Yellow, Palette::Black);
    return folder;
}

// An arrow that turns back to the left: its head on the upper left, its shaft round the right and back
// under itself, green with a dark edge.
TSketch TurningArrow() {
    TSketch shape(32, 32);
    shape.Polygon({{2, 12}, {11, 3}, {11, 21}}, Palette::Green);
    shape.Fill(11, 10, 20, 14, Palette::Green);
    shape.Fill(12, 25, 20, 29, Palette::Green);
    for (int y = 0; y < 32; ++y)
        for (int x = 20; x < 32; ++x) {
            const double dx = x - 20, dy = y - 19.5, r2 = dx * dx + dy * dy;
            if (r2 <= 9.5 * 9.5 && r2 >= 4.5 * 4.5) shape.Pixel(x, y, Palette::Green);
        }
    TSketch arrow(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (shape.At(x, y) == Palette::White) continue;
            const bool edge = shape.At(x - 1, y) == Palette::White || shape.At(x + 1, y) == Palette::White ||
                              shape.At(x, y - 1) == Palette::White || shape.At(x, y + 1) == Palette::White;
            arrow.Pixel(x, y, edge ? Palette::Green : Palette::Lime);
        }
    return arrow;
}

TSketch Notepad() {
    TSketch pad(32, 32);
    // A yellow ruled page with a red margin, bound at the top by a spiral.
    pad.Fill(4, 4, 24, 30, Palette::Yellow);
    pad.Frame(3, 3, 25, 31, Palette::Black);
    pad.Line(8, 4, 8, 30, Palette::Red);
    for (int y = 10; y <= 28; y += 4)
        pad.Line(4, y, 24, y, Palette::Navy);
    for (int x = 6; x <= 22; x += 4) {
        pad.Line(x, 1, x, 5, Palette::Black);
        pad.Pixel(x + 1, 1, Palette::Black);
        pad.Line(x + 1, 2, x + 1, 5, Palette::Gray);
    }
    // A pencil lying across the page's lower right, its point at the last line written.
    pad.Line(30, 10, 18, 22, Palette::Red);
    pad.Line(31, 11, 19, 23, Palette::Maroon);
    pad.Line(29, 10, 18, 21, Palette::Red);
    pad.Line(31, 8, 31, 9, Palette::Fuchsia);
    pad.Line(30, 8, 30, 9, Palette::Fuchsia);
    pad.Polygon({{18, 21}, {19, 23}, {15, 25}}, Palette::Olive, Palette::Olive);
    pad.Pixel(15, 25, Palette::Black);
    pad.Pixel(16, 25, Palette::Black);
    return pad;
}

} // namespace

void AddToolGlyphs(TPictures& pictures) {
    pictures.append({"CleanSB", Broom().Image()});
    pictures.append({"SubstancesSB", Glassware().Image()});
    pictures.append({"HelpSB", QuestionMark().Image()});
    pictures.append({"SaveSB", Diskette().Image()});
    pictures.append({"OpenSB", OpenFolder().Image()});
    pictures.append({"UndoSB", TurningArrow().Image()});
    pictures.append({"RedoSB", TurningArrow().MirroredLeftRight().Image()});
    pictures.append({"NotebookSB", Notepad().Image()});
}
