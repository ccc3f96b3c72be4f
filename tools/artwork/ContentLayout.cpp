// The content row tables, dashes, dots and streams of the bottles, boxes and vessels.
#include "ContentLayout.h"

#include "Palette.h"

#include <QHash>

#include <cstdlib>
#include <functional>

namespace ContentLayout {
namespace {

// The pixels a line covers when drawn from its first point towards the second, the second left out,
// the way the items draw.
void Trace(int x, int y, int toX, int toY, const std::function<void(int, int)>& plot) {
    // Bresenham's line: dx is never negative and dy never positive, so err weighs the two axes
    // against each other. Equal ends plot nothing, and a level line has dy = 0, so its y never
    // steps.
    const int dx = std::abs(toX - x), sx = x < toX ? 1 : -1;
    const int dy = -std::abs(toY - y), sy = y < toY ? 1 : -1;
    int err = dx + dy;
    while (x != toX || y != toY) {
        plot(x, y);
        // Taken once before either step, so both tests judge the same err; when both pass, the
        // step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// A row's x2 is its last column, so the excluded end lies one further: {6, 138, 78, 138} plots x 6
// to 78. This relies on rows running left to right and rising less than 45 degrees, as those in
// the tables below do.
void TraceRow(const TLine& row, const std::function<void(int, int)>& plot) {
    Trace(row.x1, row.y1, row.x2 + 1, row.y2, plot);
}

// A mark's second point stays excluded: {40, 135, 60, 135} plots x 40 to 59, and {6, 96, 6, 100}
// stops at y 99, the last line of a picture 100 high.
void TraceMark(const TLine& mark, const std::function<void(int, int)>& plot) {
    Trace(mark.x1, mark.y1, mark.x2, mark.y2, plot);
}

TLayout BottleUp() {
    TLayout l;
    // Rows run from the floor up: k = 1 is Rows[0] at y 138, k = 50 is Rows[49] at y 89.
    for (int k = 1; k <= 50; ++k)
        l.Rows.append({3, 139 - k, 81, 139 - k});
    // The three lowest rows are replaced at the same y by shorter ones that fit the rounded floor;
    // at y 138 the inside spans only x 5 to 79.
    l.Rows[0] = {6, 138, 78, 138};
    l.Rows[1] = {5, 137, 79, 137};
    l.Rows[2] = {4, 136, 80, 136};
    l.Marks = {
        {40, 135, 60, 135}, {20, 125, 40, 125}, {45, 115, 65, 115}, {25, 105, 45, 105}, {5, 95, 25, 95}};
    return l;
}

TLayout BottleDown() {
    TLayout l;
    // These rows are level and start on the slant of the lower shoulder, from (56, 81) at k = 1 to
    // (33, 58) at k = 24.
    for (int k = 1; k <= 24; ++k)
        l.Rows.append({57 - k, 82 - k, 149, 82 - k});
    l.Rows[0].x2 = 147;
    l.Rows[1].x2 = 148;
    l.Rows[2].x2 = 148;
    // From here the liquid reaches the mouth, so the left end stays at (19, 57) while the right
    // end climbs from y 57 to y 32.
    for (int k = 25; k <= 50; ++k)
        l.Rows.append({19, 57, 149, 82 - k});
    l.Marks = {{90, 75, 110, 75},  {120, 65, 140, 65}, {100, 55, 120, 55},
               {120, 45, 140, 45}, {10, 65, 10, 69},   {7, 74, 7, 78},
               {5, 84, 5, 88},     {3, 93, 3, 97},     {6, 96, 6, 100}};
    l.Stream = {{14, 59}, {10, 60}, {4, 74}, {0, 100}, {10, 100}, {9, 86}, {14, 61}};
    return l;
}

TLayout BoxUp() {
    TLayout l;
    for (int k = 1; k <= 20; ++k)
        l.Rows.append({4, 55 - k, 72, 55 - k});
    l.Rows[0] = {7, 54, 69, 54};
    l.Rows[1] = {5, 53, 71, 53};
    // The two loops interleave: y 54, 46 and 38 take x from 10, y 50 and 42 take x from 6, so
    // neighbouring lines of dots are shifted by half their spacing.
    for (int d : {2, 10, 18})
        for (int x = 10; x <= 66; x += 8)
            l.Dots.append({x, 56 - d});
    for (int d : {6, 14})
        for (int x = 6; x <= 70; x += 8)
            l.Dots.append({x, 56 - d});
    return l;
}

TLayout BoxDown() {
    TLayout l;
    // Every row fans out from the inside's lower left corner (15, 72). The first three are written
    // out because they end in the rounded far corner, short of the x 66 that the others reach.
    l.Rows.append({15, 72, 64, 72});
    l.Rows.append({15, 72, 65, 71});
    l.Rows.append({15, 72, 65, 70});
    for (int k = 4; k <= 40; ++k)
        l.Rows.append({15, 72, 66, 73 - k});
    l.Dots = {{62, 70}, {54, 70}, {46, 70}, {38, 70}, {58, 66}, {50, 66}, {62, 62}, {30, 70},
              {54, 62}, {42, 66}, {58, 58}, {62, 54}, {46, 62}, {34, 66}, {50, 58}, {22, 70},
              {54, 54}, {58, 50}, {38, 62}, {62, 46}, {42, 58}, {50, 50}, {46, 54}};
    l.Stream = {{11, 73}, {8, 74}, {6, 81}, {5, 90}, {8, 90}, {9, 80}, {11, 75}};
    return l;
}

TLayout BeakerUp() {
    TLayout l;
    for (int k = 1; k <= 75; ++k)
        l.Rows.append({14, 91 - k, 76, 91 - k});
    l.Rows[0] = {16, 90, 74, 90};
    l.Rows[1] = {15, 89, 75, 89};
    l.Marks = {{17, 77, 47, 77}, {41, 55, 61, 55}, {23, 34, 53, 34}};
    for (int b = 2; b <= 74; b += 8)
        for (int x = 21; x <= 69; x += 8)
            l.Dots.append({x, 92 - b});
    for (int b = 6; b <= 70; b += 8)
        for (int x = 17; x <= 73; x += 8)
            l.Dots.append({x, 92 - b});
    // A QRect made from two points includes both corners. These cover the scale, the volume and
    // the label, where contents may meet printing; they must follow any change to the drawing.
    l.PrintedOver = {QRect(QPoint(65, 16), QPoint(71, 76)), QRect(QPoint(20, 38), QPoint(40, 57)),
                     QRect(QPoint(21, 60), QPoint(40, 73))};
    return l;
}

// The printed areas are the upright beaker's after its quarter turn and shift of 14: (x, y)
// becomes (y + 14, 84 - x), so the scale's (65, 16) to (71, 76) turns into (30, 13) to (90, 19).
TLayout BeakerDown() {
    TLayout l;
    // The right end climbs the floor to y 9 at k = 62, then runs back along the upper wall at y 8,
    // from x 102 at k = 63 to x 90 at k = 75.
    for (int k = 1; k <= 75; ++k) {
        TLine row{19, 71, 104, 71 - k};
        if (k == 1)
            row = {19, 71, 102, 70};
        else if (k == 2)
            row = {19, 71, 103, 69};
        else if (k == 62)
            row = {19, 71, 103, 9};
        else if (k >= 63)
            row = {19, 71, 165 - k, 8};
        l.Rows.append(row);
    }
    l.Dots = {{68, 70}, {76, 70},  {84, 70}, {92, 70}, {100, 70}, {44, 70}, {52, 70},  {60, 70}, {88, 66},
              {96, 66}, {104, 66}, {36, 70}, {64, 66}, {72, 66},  {80, 66}, {100, 62}, {28, 70}, {56, 66},
              {76, 62}, {84, 62},  {92, 62}, {48, 66}, {68, 62},  {96, 58}, {104, 58}};
    l.Marks = {{10, 74, 10, 79}, {7, 81, 7, 86}, {4, 91, 4, 96}};
    l.Stream = {{14, 71}, {8, 72}, {4, 78}, {1, 91}, {0, 100}, {10, 100}, {9, 88}};
    // The scale hangs from the upper wall; the turned text and label lie in the middle.
    l.PrintedOver = {QRect(QPoint(30, 13), QPoint(90, 19)), QRect(QPoint(52, 44), QPoint(71, 64)),
                     QRect(QPoint(74, 44), QPoint(87, 63))};
    return l;
}

TLayout Cylinder100Up() {
    TLayout l;
    for (int k = 1; k <= 200; ++k)
        l.Rows.append({21, 216 - k, 42, 216 - k});
    // This area takes in every row, so Collisions reports none of them.
    l.PrintedOver = {QRect(QPoint(21, 6), QPoint(42, 216))};
    return l;
}

TLayout Cylinder100Down() {
    TLayout l;
    for (int k = 1; k <= 24; ++k)
        l.Rows.append({15, 44, 226, 45 - k});
    // At k = 24 the right end has reached the upper wall at y 21; from here it moves left along
    // it, from x 225 to x 50.
    for (int k = 25; k <= 200; ++k)
        l.Rows.append({15, 44, 250 - k, 21});
    l.Marks = {{7, 51, 7, 56}, {5, 60, 5, 65}};
    l.Stream = {{9, 44}, {6, 48}, {3, 58}, {2, 65}, {8, 65}, {8, 60}, {11, 50}};
    l.PrintedOver = {QRect(QPoint(17, 22), QPoint(227, 43))};
    return l;
}

TLayout Cylinder10Up() {
    TLayout l;
    for (int k = 1; k <= 80; ++k)
        l.Rows.append({18, 101 - k, 25, 101 - k});
    l.PrintedOver = {QRect(QPoint(21, 21), QPoint(25, 97))};
    return l;
}

TLayout Cylinder10Down() {
    TLayout l;
    for (int k = 1; k <= 10; ++k)
        l.Rows.append({15, 26, 110, 27 - k});
    // The same turn as in the larger cylinder, here at y 17: x 109 at k = 11 down to x 40 at k =
    // 80.
    for (int k = 11; k <= 80; ++k)
        l.Rows.append({15, 26, 120 - k, 17});
    l.Stream = {{9, 26}, {6, 30}, {3, 40}, {2, 47}, {8, 47}, {8, 42}, {11, 32}};
    l.PrintedOver = {QRect(QPoint(31, 17), QPoint(107, 21))};
    return l;
}

TLayout TubeUp() {
    TLayout l;
    for (int k = 1; k <= 120; ++k)
        l.Rows.append({7, 132 - k, 16, 132 - k});
    l.Rows[0] = {10, 131, 13, 131};
    l.Rows[1] = {9, 130, 14, 130};
    l.Rows[2] = {8, 129, 15, 129};
    // One dot in the middle alternates with a pair at the sides, four lines apart: b = 2 gives
    // (11, 131), b = 6 gives (9, 127) and (14, 127).
    for (int b = 2; b <= 118; ++b) {
        if (b % 8 == 2) l.Dots.append({11, 133 - b});
        if (b % 8 == 6) {
            l.Dots.append({9, 133 - b});
            l.Dots.append({14, 133 - b});
        }
    }
    for (int j = 10; j <= 110; j += 10) // four-pixel dashes, both ends drawn
        l.Marks.append(j % 20 == 10 ? TLine{7, 133 - j, 11, 133 - j} : TLine{11, 133 - j, 15, 133 - j});
    return l;
}

TLayout BalanceFrames() {
    TLayout l;
    // The second window is the first moved right by the frame width of 145, so 16 becomes 161 and
    // 128 becomes 273.
    l.Displays = {QRect(QPoint(16, 39), QPoint(128, 55)), QRect(QPoint(161, 39), QPoint(273, 55))};
    return l;
}

TLayout PycnometerDisplay() {
    TLayout l;
    l.Displays = {QRect(QPoint(3, 3), QPoint(28, 30))};
    return l;
}

// Built once, on the first call, and shared by every later lookup. The keys are exact picture
// names, so a name ending in "_en" finds no entry.
const QHash<QString, TLayout>& Layouts() {
    static const QHash<QString, TLayout> layouts = [] {
        QHash<QString, TLayout> all;
        for (const QString& bottle : {QStringLiteral("WaterBottle"), QStringLiteral("EthanolBottle")})
            for (const QString& lab : {QString(), QStringLiteral("7")}) {
                all.insert(bottle + "_Up" + lab, BottleUp());
                all.insert(bottle + "_Down" + lab, BottleDown());
            }
        for (const char* box : {"NaClBox", "SugarBox", "IodineBox", "CuSO4Box", "ChalcBox"})
            for (const QString& lab : {QString(), QStringLiteral("7")}) {
                all.insert(QString(box) + "_Up" + lab, BoxUp());
                all.insert(QString(box) + "_Down" + lab, BoxDown());
            }
        all.insert("Glass250ml_Up7", BeakerUp());
        all.insert("Glass250ml_Down7", BeakerDown());
        all.insert("Cylinder100ml_Up7", Cylinder100Up());
        all.insert("Cylinder100ml_Down7", Cylinder100Down());
        all.insert("Cylinder10ml_Up", Cylinder10Up());
        all.insert("Cylinder10ml_Down", Cylinder10Down());
        all.insert("Tube_Up", TubeUp());
        all.insert("Balance7", BalanceFrames());
        all.insert("Pycnometer7", PycnometerDisplay());
        return all;
    }();
    return layouts;
}

} // namespace

// On an unknown name the caller's layout is left as it was, so the result must be tested before
// the layout is used.
bool Find(const QString& name, TLayout& layout) {
    auto it = Layouts().constFind(name);
    if (it == Layouts().constEnd()) return false;
    layout = *it;
    return true;
}

// An empty list means either no collision or a name without a layout.
QStringList Collisions(const QString& name, const TSketch& picture) {
    TLayout layout;
    if (!Find(name, layout)) return {};
    QStringList found;
    // Index is counted from one, so a reported row number equals the k of the loops above.
    auto check = [&](const char* what, int index, int x, int y) {
        for (const QRect& printed : layout.PrintedOver)
            if (printed.contains(x, y)) return;
        // Contents may only fall on white, the colour of the empty inside. Inside is asked first
        // so that At is not called for a point beyond the picture.
        if (!picture.Inside(x, y) || picture.At(x, y) != Palette::White)
            found << QStringLiteral("%1: %2 %3 at (%4, %5)").arg(name, what).arg(index).arg(x).arg(y);
    };
    for (int i = 0; i < layout.Rows.size(); ++i)
        TraceRow(layout.Rows[i], [&](int x, int y) { check("row", i + 1, x, y); });
    for (int i = 0; i < layout.Marks.size(); ++i)
        TraceMark(layout.Marks[i], [&](int x, int y) { check("mark", i + 1, x, y); });
    for (int i = 0; i < layout.Dots.size(); ++i)
        check("dot", i + 1, layout.Dots[i].x(), layout.Dots[i].y());
    // Display windows are drawn filled, so their test is for aqua instead of white, and it ignores
    // PrintedOver.
    for (const QRect& display : layout.Displays)
        for (int y = display.top(); y <= display.bottom(); ++y)
            for (int x = display.left(); x <= display.right(); ++x)
                if (picture.At(x, y) != Palette::Aqua)
                    found << QStringLiteral("%1: display pixel (%2, %3) is not aqua").arg(name).arg(x).arg(y);
    // A stream runs on past the picture's lower edge; of its outline only what lies inside is shown.
    for (int i = 0; i < layout.Stream.size(); ++i)
        if (picture.Inside(layout.Stream[i].x(), layout.Stream[i].y()))
            check("stream point", i + 1, layout.Stream[i].x(), layout.Stream[i].y());
    return found;
}

TSketch Filled(const TLayout& layout, const TSketch& picture) {
    TSketch filled(picture.Width(), picture.Height());
    for (int i = 0; i < layout.Rows.size(); ++i) {
        // The topmost row is the surface and is drawn black. Coming last, it also stays visible
        // where fanned rows share pixels near their common corner.
        const QRgb colour = i + 1 == layout.Rows.size() ? Palette::Black : Palette::Aqua;
        TraceRow(layout.Rows[i], [&](int x, int y) { filled.Pixel(x, y, colour); });
    }
    for (const TLine& mark : layout.Marks)
        TraceMark(mark, [&](int x, int y) { filled.Pixel(x, y, Palette::Black); });
    for (const QPoint& dot : layout.Dots)
        filled.Pixel(dot.x(), dot.y(), Palette::Black);
    if (!layout.Stream.isEmpty()) filled.Polygon(layout.Stream, Palette::Aqua, Palette::Black);
    // The picture goes on last, so that its glass and printing lie over the contents.
    filled.Paste(picture, 0, 0, true);
    return filled;
}

} // namespace ContentLayout
