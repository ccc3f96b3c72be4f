// The two programs' application icons for the desktop menu: a beaker of solution with a rod for the
// solutions lab, two test tubes in a rack for the dissolving lab; drawn at 16 and 32 pixels, the larger
// sizes whole multiples of those, in the sixteen colours, the background transparent.
#include "Artwork.h"
#include "Palette.h"
#include "Sketch.h"

#include <QQueue>

namespace {

TSketch SolutionSmall() {
    TSketch s(16, 16);
    s.Fill(4, 8, 11, 13, Palette::Aqua);
    s.Line(4, 8, 11, 8, Palette::Navy);
    s.Line(13, 0, 7, 13, Palette::Silver); // the rod, behind the front glass
    s.Line(3, 3, 3, 13, Palette::Black);
    s.Line(12, 2, 12, 13, Palette::Black);
    s.Line(4, 14, 11, 14, Palette::Black);
    s.Pixel(2, 2, Palette::Black);
    s.Pixel(13, 1, Palette::Black);
    for (int y : {5, 8, 11})
        s.Line(9, y, 10, y, Palette::Black);
    s.Pixel(5, 12, Palette::White);
    s.Pixel(8, 13, Palette::White);
    return s;
}

TSketch SolutionLarge() {
    TSketch s(32, 32);
    s.Fill(7, 15, 23, 27, Palette::Aqua);
    s.Line(7, 15, 23, 15, Palette::Navy);
    s.Line(28, 1, 14, 27, Palette::Silver); // the rod
    s.Line(29, 1, 15, 27, Palette::Gray);
    // The walls, dark outside and light inside so they show on any desktop; the spout at the top left.
    s.Line(5, 5, 5, 29, Palette::Black);
    s.Line(6, 5, 6, 28, Palette::Gray);
    s.Line(25, 4, 25, 29, Palette::Black);
    s.Line(24, 4, 24, 28, Palette::Gray);
    s.Line(7, 28, 23, 28, Palette::Gray);
    s.Line(5, 29, 25, 29, Palette::Black);
    s.Line(3, 3, 4, 4, Palette::Black);
    s.Line(4, 3, 5, 4, Palette::Gray);
    s.Pixel(26, 3, Palette::Black);
    for (int y = 8; y <= 24; y += 4)
        s.Line(19, y, y % 8 == 0 ? 22 : 21, y, Palette::Black);
    for (const QPoint& grain : {QPoint(9, 26), QPoint(12, 27), QPoint(16, 26), QPoint(21, 27)})
        s.Pixel(grain.x(), grain.y(), Palette::White);
    s.Line(8, 17, 8, 25, Palette::White); // the shine on the glass
    return s;
}

// One tube with its contents, its top left at (x, top); width 4 at 16 pixels, 6 at 32.
void Tube(TSketch& s, int x, int top, int width, int bottom, int level, QRgb liquid, QRgb surface,
          QRgb grains) {
    const int right = x + width - 1;
    s.Fill(x + 1, level, right - 1, bottom - 1, liquid);
    s.Line(x + 1, level, right - 1, level, surface);
    s.Line(x, top, x, bottom - 1, Palette::Black);
    s.Line(right, top, right, bottom - 1, Palette::Black);
    s.Line(x + 1, bottom, right - 1, bottom, Palette::Black);
    s.Pixel(x - 1, top - 1, Palette::Black);
    s.Pixel(right + 1, top - 1, Palette::Black);
    if (grains != liquid) s.Line(x + 1, bottom - 1, right - 1, bottom - 1, grains);
}

TSketch MiscibilSmall() {
    TSketch s(16, 16);
    Tube(s, 2, 2, 4, 13, 7, Palette::Blue, Palette::Navy, Palette::Blue);
    Tube(s, 10, 2, 4, 13, 8, Palette::Purple, Palette::Black, Palette::Maroon);
    s.Fill(1, 10, 14, 11, Palette::Olive);  // the rack
    s.Line(1, 11, 14, 11, Palette::Maroon); // its front edge
    s.Line(1, 12, 1, 15, Palette::Maroon);
    s.Line(14, 12, 14, 15, Palette::Maroon);
    return s;
}

TSketch MiscibilLarge() {
    TSketch s(32, 32);
    Tube(s, 7, 3, 7, 26, 12, Palette::Blue, Palette::Navy, Palette::Blue);
    Tube(s, 18, 3, 7, 26, 15, Palette::Purple, Palette::Black, Palette::Maroon);
    s.Line(8, 14, 8, 24, Palette::Aqua);   // the shine on the glass
    s.Fill(2, 19, 29, 21, Palette::Olive); // the rack, in front of the tubes
    s.Line(2, 21, 29, 21, Palette::Maroon);
    s.Fill(2, 22, 3, 30, Palette::Maroon);
    s.Fill(28, 22, 29, 30, Palette::Maroon);
    return s;
}

// The white around the drawing, reached from the border without crossing a line, becomes transparent.
QImage WithClearBackground(const TSketch& sketch) {
    QImage image = sketch.Image().convertToFormat(QImage::Format_ARGB32);
    QQueue<QPoint> open;
    for (int x = 0; x < image.width(); ++x)
        open << QPoint(x, 0) << QPoint(x, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        open << QPoint(0, y) << QPoint(image.width() - 1, y);
    while (!open.isEmpty()) {
        const QPoint p = open.dequeue();
        if (!image.rect().contains(p) || image.pixel(p) != Palette::White) continue;
        image.setPixel(p, qRgba(0, 0, 0, 0));
        open << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return image;
}

void AddIcon(TPictures& icons, const QString& id, const TSketch& small, const TSketch& large) {
    const QList<std::pair<int, TSketch>> sizes{{16, small},
                                               {32, large},
                                               {48, small.Scaled(3)},
                                               {64, large.Scaled(2)},
                                               {128, large.Scaled(4)},
                                               {256, large.Scaled(8)}};
    for (const auto& [size, sketch] : sizes)
        icons.append({QStringLiteral("%1x%1/apps/%2").arg(size).arg(id), WithClearBackground(sketch)});
}

} // namespace

TPictures AppIcons() {
    TPictures icons;
    AddIcon(icons, QStringLiteral(LABS_SOLUTION_ID), SolutionSmall(), SolutionLarge());
    AddIcon(icons, QStringLiteral(LABS_MISCIBIL_ID), MiscibilSmall(), MiscibilLarge());
    return icons;
}
