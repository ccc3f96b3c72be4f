// The drawing kit every container and vessel composes its contents with: precomputed content lines, the
// dashes that mark liquid, grain marks that come in stages, and the two-frame pouring stream.
#pragma once

#include "platform/Canvas.h"

#include <array>
#include <vector>

struct TContentLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A content row: drawn one pixel past its end, because LineTo leaves its end point out, so that a
// horizontal row covers both of its given end points.
inline void DrawRow(TCanvas& canvas, const TContentLine& row, TColor color) {
    canvas.Pen.Color = color;
    canvas.MoveTo(row.x1, row.y1);
    canvas.LineTo(row.x2 + 1, row.y2);
}

// A column of rows `first` to `surface` from a table that holds row k at index k - 1: every row below the
// surface in the colour, each followed by its marks (which the next row may partly cover), and the surface
// in black. Rows outside the table are left out, their marks are not.
template <std::size_t N, class Marks>
void DrawColumn(TCanvas& canvas, const std::array<TContentLine, N>& rows, int first, int surface,
                TColor color, Marks marks) {
    const auto drawRow = [&](int k, TColor rowColor) {
        if (k >= 1 && k <= static_cast<int>(N))
            DrawRow(canvas, rows[static_cast<std::size_t>(k - 1)], rowColor);
    };
    for (int k = first; k < surface; ++k) {
        drawRow(k, color);
        marks(k);
    }
    drawRow(surface, clBlack);
}

template <std::size_t N>
void DrawColumn(TCanvas& canvas, const std::array<TContentLine, N>& rows, int first, int surface,
                TColor color) {
    DrawColumn(canvas, rows, first, surface, color, [](int) {});
}

// A dash or a drop: drawn to its second point, which is left out.
inline void DrawStroke(TCanvas& canvas, const TContentLine& stroke, TColor color) {
    canvas.Pen.Color = color;
    canvas.MoveTo(stroke.x1, stroke.y1);
    canvas.LineTo(stroke.x2, stroke.y2);
}

// A black dash that marks liquid, drawn with the content row it belongs to.
struct TDash {
    int Row;
    TContentLine Line;
};

// Draws the dashes that belong to `row`. In a mixture the liquid stands on `lift` rows of solid: its
// dashes then belong to rows that much higher and are drawn that many pixels higher.
template <std::size_t N>
void DrawDashesAt(TCanvas& canvas, const std::array<TDash, N>& dashes, int row, int lift = 0) {
    for (const TDash& dash : dashes) {
        if (dash.Row + lift != row) continue;
        TContentLine line = dash.Line;
        line.y1 -= lift;
        line.y2 -= lift;
        DrawStroke(canvas, line, clBlack);
    }
}

// Grains that appear as a pile grows: when the rows reach a group's row, that group joins the pile.
struct TMarkGroup {
    int Row;
    std::vector<TPoint> Pixels;
};

// At a group's row every group so far is drawn again, since the rows drawn since the last group may have
// covered some of its grains. The groups are in rising order of rows.
void DrawMarkGroupsAt(TCanvas& canvas, const std::vector<TMarkGroup>& groups, int row);

// One picture of a pouring stream: an outlined polygon in the content colour and black drops beside it.
struct TStreamPicture {
    std::vector<TPoint> Polygon;
    std::vector<TContentLine> Drops;
};

// The stream flickers between two pictures; frame 2 shows the second, any other value the first.
using TStreamFrames = std::array<TStreamPicture, 2>;
inline const TStreamPicture& StreamFrameOf(const TStreamFrames& frames, int frame) {
    return frames[frame == 2 ? 1 : 0];
}

void DrawStream(TCanvas& canvas, const TStreamPicture& stream, TColor color);
