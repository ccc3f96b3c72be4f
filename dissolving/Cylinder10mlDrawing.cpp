// The 10 ml cylinder's two row tables and stream pictures, written once as data, and the drawings chosen
// by the transfer mode.
#include "Cylinder10mlDrawing.h"

#include "model/SmallCylinderContents.h"

#include "bench/ContentDrawing.h"
#include "core/Rows.h"

#include <algorithm>
#include <array>

namespace Cylinder10mlDrawing {
namespace {

using TRowTable = std::array<TContentLine, RowsWhenFull>; // row k at index k - 1

// Upright: the column x 18 to 25, from the bottom (y 100) up to the 10 ml mark (y 21).
constexpr TRowTable MakeUprightRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = {18, 101 - k, 25, 101 - k};
    return rows;
}

// Tilted with the mouth low at the left: every row fans from the lower lip (15, 26), first up the closed
// end (x 110), then along the upper wall (y 17) towards the mouth.
constexpr TRowTable MakeTiltedRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = k <= 10 ? TContentLine{15, 26, 110, 27 - k} : TContentLine{15, 26, 120 - k, 17};
    return rows;
}

constexpr TRowTable UprightRows = MakeUprightRows();
constexpr TRowTable TiltedRows = MakeTiltedRows();

// The stream falls from the mouth to the bottom edge of the tilted picture (y 47); it has no drops.
const TStreamFrames& Stream() {
    static const TStreamFrames frames = {{
        {{{9, 26}, {6, 30}, {3, 40}, {2, 47}, {8, 47}, {8, 42}, {11, 32}}, {}},
        {{{9, 26}, {5, 36}, {3, 47}, {7, 47}, {8, 38}, {11, 32}}, {}},
    }};
    return frames;
}

// The cylinder never holds more than 10 ml; the clamp keeps a value handed in from outside that range
// from reading past the table.
int RowsOf(long double volume) {
    return std::clamp(RowCount(volume, MillilitresPerRow), 0, RowsWhenFull);
}

void DrawLiquid(TCanvas& canvas, const TFrame& f) {
    const TRowTable& rows = f.Working ? TiltedRows : UprightRows;
    DrawColumn(canvas, rows, 1, RowsOf(f.Volume), f.Color);
}

} // namespace

TFrame FrameOf(const TSmallCylinderContents& contents, bool working, int streamFrame) {
    TFrame frame;
    frame.Volume = contents.Volume();
    frame.State = contents.Material().State;
    frame.Color = contents.Material().Color;
    frame.TransferMode = contents.TransferMode();
    frame.Working = working;
    frame.StreamFrame = streamFrame;
    return frame;
}

bool DrawContents(TCanvas& canvas, const TFrame& frame) {
    switch (frame.TransferMode) {
    case TTransferMode::Idle:
        // A cylinder that has never been filled shows its picture alone.
        if (frame.State == TMatterState::Liquid) DrawLiquid(canvas, frame);
        return false;
    case TTransferMode::LiquidIn:
        DrawLiquid(canvas, frame);
        return false;
    case TTransferMode::LiquidOut:
        DrawLiquid(canvas, frame);
        DrawStream(canvas, StreamFrameOf(Stream(), frame.StreamFrame), frame.Color);
        return true;
    default:
        return false;
    }
}

} // namespace Cylinder10mlDrawing
