// The box's row tables, grain dots and stream shapes, written once as data, and the frame drawn from them.
#include "BoxDrawing.h"

#include "ContentDrawing.h"
#include "core/Rows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace BoxDrawing {
namespace {

// Upright: horizontal rows from the floor (y 54) up, the bottom two narrower at the jar's rounded corners.
constexpr std::array<TContentLine, RestRowsWhenFull> MakeRestRows() {
    std::array<TContentLine, RestRowsWhenFull> rows{};
    for (int k = 1; k <= RestRowsWhenFull; ++k)
        rows[k - 1] = {4, 55 - k, 72, 55 - k};
    rows[0].x1 = 7;
    rows[0].x2 = 69;
    rows[1].x1 = 5;
    rows[1].x2 = 71;
    return rows;
}

// Tipped: every row starts at the mouth (15, 72), so the solid fills a fan that shrinks as it empties.
constexpr std::array<TContentLine, WorkingRowsWhenFull> MakeWorkingRows() {
    std::array<TContentLine, WorkingRowsWhenFull> rows{};
    for (int k = 1; k <= WorkingRowsWhenFull; ++k)
        rows[k - 1] = {15, 72, 66, 73 - k};
    rows[0].x2 = 64;
    rows[0].y2 = 72;
    rows[1].x2 = 65;
    rows[1].y2 = 71;
    rows[2].x2 = 65;
    rows[2].y2 = 70;
    return rows;
}

constexpr auto RestRows = MakeRestRows();
constexpr auto WorkingRows = MakeWorkingRows();

// Upright, the dots of row d sit one pixel below it, at y = 56 - d, in two staggered patterns.
void DrawRestDots(TCanvas& canvas, int row) {
    int firstX = 0;
    if (row == 2 || row == 10 || row == 18)
        firstX = 10;
    else if (row == 6 || row == 14)
        firstX = 6;
    else
        return;
    for (int x = firstX; x <= 70; x += 8)
        canvas.SetPixel(x, 56 - row, clBlack);
}

// Tipped, the dots form a pile that grows with the rows: each stage adds its dots to the earlier ones.
const std::vector<TMarkGroup>& WorkingDotStages() {
    static const std::vector<TMarkGroup> stages = {
        {4, {{62, 70}}},
        {5, {{54, 70}}},
        {6, {{46, 70}}},
        {10, {{38, 70}}},
        {11, {{58, 66}}},
        {13, {{50, 66}}},
        {14, {{62, 62}, {30, 70}}},
        {18, {{54, 62}, {42, 66}}},
        {21, {{58, 58}}},
        {24, {{62, 54}, {46, 62}}},
        {26, {{34, 66}}},
        {28, {{50, 58}, {22, 70}}},
        {30, {{54, 54}}},
        {32, {{58, 50}, {38, 62}}},
        {34, {{62, 46}}},
        {36, {{42, 58}}},
        {39, {{50, 50}, {46, 54}}},
    };
    return stages;
}

void DrawWorkingDots(TCanvas& canvas, int row) {
    DrawMarkGroupsAt(canvas, WorkingDotStages(), row);
}

// Grains only, no drops.
const TStreamFrames& Stream() {
    static const TStreamFrames frames = {{
        {{{11, 73}, {8, 74}, {6, 81}, {5, 90}, {8, 90}, {9, 80}, {11, 75}}, {}},
        {{{11, 73}, {8, 76}, {6, 90}, {8, 90}, {10, 77}, {11, 75}}, {}},
    }};
    return frames;
}

template <std::size_t RowCountWhenFull>
void DrawRows(TCanvas& canvas, const std::array<TContentLine, RowCountWhenFull>& rows, int n, TColor color,
              void (*drawDots)(TCanvas&, int)) {
    DrawColumn(canvas, rows, 1, n, color, [&](int d) { drawDots(canvas, d); });
}

} // namespace

void DrawContents(TCanvas& canvas, long double amount, bool working, int streamFrame, TColor color) {
    // A box only ever loses solid, but a larger amount handed in must not run past the tables.
    if (!working) {
        const int n = std::clamp(RowCount(amount, RestMillilitresPerRow), 0, RestRowsWhenFull);
        DrawRows(canvas, RestRows, n, color, DrawRestDots);
        return;
    }
    const int n = std::clamp(RowCount(amount, WorkingMillilitresPerRow), 0, WorkingRowsWhenFull);
    DrawRows(canvas, WorkingRows, n, color, DrawWorkingDots);
    DrawStream(canvas, StreamFrameOf(Stream(), streamFrame), color);
}

} // namespace BoxDrawing
