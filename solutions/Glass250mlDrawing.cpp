// The beaker's row tables, dashes, grain dots, spout patch and stream pictures, written once as data, and
// the six drawings chosen by the transfer mode.
#include "Glass250mlDrawing.h"

#include "model/BeakerContents.h"

#include "bench/ContentDrawing.h"
#include "core/Matterial.h"
#include "core/Rows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Glass250mlDrawing {
namespace {

using TRowTable = std::array<TContentLine, RowsWhenFull>; // row k at index k - 1

// Upright: one horizontal row per 10/3 ml from the bottom (y 90) up to the top scale tick (y 16); the
// bottom two are shorter where the beaker's bottom rounds off.
constexpr TRowTable MakeRestRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = {14, 91 - k, 76, 91 - k};
    rows[0] = {16, 90, 74, 90};
    rows[1] = {15, 89, 75, 89};
    return rows;
}

// Lying on its side: every row fans out from the lip corner (19, 71) to the bottom wall, and the top
// rows, where the contents reach the upper wall, end along it.
constexpr TRowTable MakeWorkingRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k) {
        if (k <= 61)
            rows[k - 1] = {19, 71, 104, 71 - k};
        else
            rows[k - 1] = {19, 71, 165 - k, 8};
    }
    rows[0].x2 = 102;
    rows[1].x2 = 103;
    rows[61] = {19, 71, 103, 9};
    return rows;
}

constexpr TRowTable RestRows = MakeRestRows();
constexpr TRowTable WorkingRows = MakeWorkingRows();

const TContentLine& Row(const TRowTable& table, int k) {
    return table[static_cast<std::size_t>(k - 1)];
}

// Upright only; in a mixture they sit higher by the solid's rows.
constexpr std::array<TDash, 3> LiquidDashes = {{
    {14, {17, 77, 47, 77}},
    {40, {41, 55, 61, 55}},
    {60, {23, 34, 53, 34}},
}};

// Upright grains sit one pixel below the solid row they belong to, in two staggered patterns.
void DrawRestGrains(TCanvas& canvas, int row) {
    int firstX = 0;
    if (row % 8 == 2 && row <= 74)
        firstX = 21;
    else if (row % 8 == 6 && row <= 70)
        firstX = 17;
    else
        return;
    for (int x = firstX; x <= 73; x += 8)
        canvas.SetPixel(x, 92 - row, clBlack);
}

const std::vector<TMarkGroup>& LyingGrainGroups() {
    static const std::vector<TMarkGroup> groups = {
        {4, {{68, 70}, {76, 70}, {84, 70}, {92, 70}, {100, 70}}},
        {8, {{44, 70}, {52, 70}, {60, 70}, {88, 66}, {96, 66}, {104, 66}}},
        {12, {{36, 70}, {64, 66}, {72, 66}, {80, 66}, {100, 62}}},
        {16, {{28, 70}, {56, 66}, {76, 62}, {84, 62}, {92, 62}}},
        {20, {{48, 66}, {68, 62}, {96, 58}, {104, 58}}},
    };
    return groups;
}

void DrawLyingGrains(TCanvas& canvas, int row) {
    DrawMarkGroupsAt(canvas, LyingGrainGroups(), row);
}

const TStreamFrames& LiquidStream() {
    static const TStreamFrames frames = {{
        {{{14, 71}, {8, 72}, {4, 78}, {1, 91}, {0, 100}, {10, 100}, {9, 88}},
         {{10, 74, 10, 79}, {7, 81, 7, 86}, {4, 91, 4, 96}}},
        {{{14, 71}, {9, 74}, {4, 82}, {2, 93}, {1, 100}, {8, 100}, {7, 89}, {11, 78}},
         {{8, 78, 8, 81}, {5, 86, 5, 92}}},
    }};
    return frames;
}

const TStreamFrames& SolidStream() {
    static const TStreamFrames frames = {{
        {{{14, 71}, {10, 75}, {6, 90}, {5, 100}, {10, 100}, {11, 83}}, {}},
        {{{14, 71}, {11, 76}, {7, 92}, {6, 100}, {9, 100}, {11, 83}}, {}},
    }};
    return frames;
}

// Covers the picture's spout in the content colour, so that the stream seems to leave through it.
void DrawSpoutPatch(TCanvas& canvas, TColor color) {
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    canvas.Polygon({{25, 72}, {18, 72}, {18, 76}, {20, 79}, {22, 75}});
}

void DrawSpoutStream(TCanvas& canvas, const TStreamFrames& stream, const TFrame& f) {
    DrawSpoutPatch(canvas, f.Color);
    DrawStream(canvas, StreamFrameOf(stream, f.StreamFrame), f.Color);
}

// A single volume never fills more than the table; the clamp keeps a value handed in from outside the
// beaker's range from reading past it.
int RowsOf(long double volume) {
    return std::clamp(RowCount(volume, MillilitresPerRow), 0, RowsWhenFull);
}

void DrawLiquid(TCanvas& canvas, const TFrame& f) {
    const int n = RowsOf(f.Total);
    if (n < 2) return;
    DrawColumn(canvas, RestRows, 1, n, f.Color, [&](int i) { DrawDashesAt(canvas, LiquidDashes, i); });
}

void DrawDrySolid(TCanvas& canvas, const TFrame& f) {
    DrawColumn(canvas, RestRows, 1, RowsOf(f.Total), f.Color, [&](int b) { DrawRestGrains(canvas, b); });
}

// The two counts are rounded apart, so together they can come to one more row than the table holds; the
// liquid surface then stays on the top row, the liquid being drawn one row thinner.
int SurfaceRow(int solidRows, int liquidRows) {
    return std::min(solidRows + liquidRows, RowsWhenFull);
}

void DrawMixture(TCanvas& canvas, const TFrame& f) {
    const int u = RowsOf(f.Undissolved);
    const int v = RowsOf(f.Liquid);
    DrawColumn(canvas, RestRows, 1, u, UndissolvedColor, [&](int b) { DrawRestGrains(canvas, b); });
    DrawColumn(canvas, RestRows, u + 1, SurfaceRow(u, v), clWhite,
               [&](int i) { DrawDashesAt(canvas, LiquidDashes, i, u); });
}

bool DrawPouringLiquid(TCanvas& canvas, const TFrame& f) {
    const int n = RowsOf(f.Total);
    if (n < 1) return false;
    DrawColumn(canvas, WorkingRows, 1, n, f.Color);
    DrawSpoutStream(canvas, LiquidStream(), f);
    return true;
}

bool DrawPouringDrySolid(TCanvas& canvas, const TFrame& f) {
    const int n = RowsOf(f.Total);
    if (n < 1) return false;
    DrawColumn(canvas, WorkingRows, 1, n, f.Color, [&](int b) { DrawLyingGrains(canvas, b); });
    DrawSpoutStream(canvas, SolidStream(), f);
    return true;
}

// The liquid is drawn first and the solid over it, so that the solid's fan shows where they overlap.
bool DrawPouringMixture(TCanvas& canvas, const TFrame& f) {
    const int u = RowsOf(f.Undissolved);
    const int v = RowsOf(f.Liquid);
    const int surface = SurfaceRow(u, v);
    for (int i = u + 1; i < surface; ++i)
        DrawRow(canvas, Row(WorkingRows, i), f.Color);
    if (v >= 1) DrawRow(canvas, Row(WorkingRows, surface), clBlack);
    DrawColumn(canvas, WorkingRows, 1, u, UndissolvedColor, [&](int b) { DrawLyingGrains(canvas, b); });
    if (v >= 1) {
        DrawSpoutStream(canvas, LiquidStream(), f);
        return true;
    }
    if (u >= 1) {
        DrawSpoutStream(canvas, SolidStream(), f);
        return true;
    }
    return false;
}

} // namespace

TFrame FrameOf(const TBeakerContents& contents, TTransferMode transferMode, bool working, int streamFrame) {
    TFrame frame;
    frame.Total = contents.Total();
    frame.Liquid = contents.Liquid();
    frame.Undissolved = contents.Undissolved();
    frame.State = contents.Material().State;
    frame.Color = contents.Material().Color;
    frame.TransferMode = transferMode;
    frame.Working = working;
    frame.StreamFrame = streamFrame;
    return frame;
}

bool DrawContents(TCanvas& canvas, const TFrame& frame) {
    // The upright drawings have no rows for the lying beaker; it then shows its picture alone.
    const bool upright = !frame.Working;
    switch (frame.TransferMode) {
    case TTransferMode::Idle:
        if (!upright) return false;
        if (frame.State == TMatterState::Liquid) DrawLiquid(canvas, frame);
        if (frame.State == TMatterState::Solid) DrawDrySolid(canvas, frame);
        if (frame.State == TMatterState::LiquidWithSolid) DrawMixture(canvas, frame);
        return false;
    case TTransferMode::SolidIn:
        if (upright) DrawDrySolid(canvas, frame);
        return false;
    case TTransferMode::LiquidIn:
        if (upright) DrawLiquid(canvas, frame);
        return false;
    case TTransferMode::Mixing:
        if (upright) DrawMixture(canvas, frame);
        return false;
    case TTransferMode::SolidOut:
        return DrawPouringDrySolid(canvas, frame);
    case TTransferMode::LiquidOut:
        return DrawPouringLiquid(canvas, frame);
    case TTransferMode::MixtureOut:
        return DrawPouringMixture(canvas, frame);
    default:
        return false;
    }
}

} // namespace Glass250mlDrawing
