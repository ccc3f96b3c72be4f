// The parts of the drawing kit that are more than one line.
#include "ContentDrawing.h"

#include <algorithm>

void DrawMarkGroupsAt(TCanvas& canvas, const std::vector<TMarkGroup>& groups, int row) {
    // With groups at rows 3 and 7, row 5 draws nothing, while row 7 draws both groups.
    const bool groupRow =
        std::any_of(groups.begin(), groups.end(), [row](const TMarkGroup& g) { return g.Row == row; });
    if (!groupRow) return;
    for (const TMarkGroup& group : groups) {
        // Stopping here relies on the rising order: a smaller row listed after a larger one would
        // be missed.
        if (group.Row > row) break;
        for (const TPoint& p : group.Pixels)
            canvas.SetPixel(p.x, p.y, clBlack);
    }
}

void DrawStream(TCanvas& canvas, const TStreamPicture& stream, TColor color) {
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = color;
    canvas.Polygon(stream.Polygon);
    // The drops come last, so the polygon's fill cannot cover them.
    for (const TContentLine& drop : stream.Drops)
        DrawStroke(canvas, drop, clBlack);
}
