// TContentLine: one precomputed line of a container's content drawing, and the two ways it is drawn.
#pragma once

#include "platform/Canvas.h"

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

// A dash or a drop: drawn to its second point, which is left out.
inline void DrawStroke(TCanvas& canvas, const TContentLine& stroke, TColor color) {
    canvas.Pen.Color = color;
    canvas.MoveTo(stroke.x1, stroke.y1);
    canvas.LineTo(stroke.x2, stroke.y2);
}
