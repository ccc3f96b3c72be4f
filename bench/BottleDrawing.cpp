// The bottle's row tables, dashes and stream pictures, written once as data, and the frame drawn from them.
#include "BottleDrawing.h"

#include "ContentDrawing.h"
#include "core/Rows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace BottleDrawing {
namespace {

using TRowTable = std::array<TContentLine, RowsWhenFull>; // row k at index k - 1

// Upright: one row per 5 ml from the bottom (y 138) up; the bottom three are narrower where the
// bottle's corners round off.
constexpr TRowTable MakeRestRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = {3, 139 - k, 81, 139 - k};
    rows[0].x1 = 6;
    rows[0].x2 = 78;
    rows[1].x1 = 5;
    rows[1].x2 = 79;
    rows[2].x1 = 4;
    rows[2].x2 = 80;
    return rows;
}

// Lying on its side: the lower rows fill the body and start further left as they rise; from row 25 on
// the liquid reaches the neck and the rows fan out from its channel at (19, 57).
constexpr TRowTable MakeWorkingRows() {
    TRowTable rows{};
    for (int k = 1; k <= 24; ++k)
        rows[k - 1] = {57 - k, 82 - k, 149, 82 - k};
    rows[0].x2 = 147;
    rows[1].x2 = 148;
    rows[2].x2 = 148;
    for (int k = 25; k <= RowsWhenFull; ++k)
        rows[k - 1] = {19, 57, 149, 82 - k};
    return rows;
}

constexpr TRowTable RestRows = MakeRestRows();
constexpr TRowTable WorkingRows = MakeWorkingRows();

constexpr std::array<TDash, 5> RestDashes = {{
    {4, {40, 135, 60, 135}},
    {14, {20, 125, 40, 125}},
    {24, {45, 115, 65, 115}},
    {34, {25, 105, 45, 105}},
    {44, {5, 95, 25, 95}},
}};

constexpr std::array<TDash, 4> WorkingDashes = {{
    {10, {90, 75, 110, 75}},
    {20, {120, 65, 140, 65}},
    {30, {100, 55, 120, 55}},
    {42, {120, 45, 140, 45}},
}};

// The stream leaves the mouth between (14, 59) and (14, 61) and falls to the bottom edge.
const TStreamFrames& Stream() {
    static const TStreamFrames frames = {{
        {{{14, 59}, {10, 60}, {4, 74}, {0, 100}, {10, 100}, {9, 86}, {14, 61}},
         {{10, 65, 10, 69}, {7, 74, 7, 78}, {5, 84, 5, 88}, {3, 93, 3, 97}, {6, 96, 6, 100}}},
        {{{14, 59}, {8, 64}, {3, 85}, {2, 100}, {8, 100}, {7, 83}, {11, 68}, {14, 61}},
         {{10, 64, 10, 67}, {7, 75, 7, 78}, {5, 86, 5, 90}}},
    }};
    return frames;
}

template <std::size_t DashCount>
void DrawRows(TCanvas& canvas, const TRowTable& rows, const std::array<TDash, DashCount>& dashes, int n,
              TColor color) {
    DrawColumn(canvas, rows, 1, n, color, [&](int i) { DrawDashesAt(canvas, dashes, i); });
}

} // namespace

void DrawContents(TCanvas& canvas, long double amount, bool working, int streamFrame, TColor color) {
    // A bottle only ever loses liquid, but a larger amount handed in must not run past the tables.
    const int n = std::clamp(RowCount(amount, MillilitresPerRow), 0, RowsWhenFull);
    if (!working) {
        DrawRows(canvas, RestRows, RestDashes, n, color);
        return;
    }
    DrawRows(canvas, WorkingRows, WorkingDashes, n, color);
    DrawStream(canvas, StreamFrameOf(Stream(), streamFrame), color);
}

} // namespace BottleDrawing
