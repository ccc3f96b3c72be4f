// The cylinder's row tables and stream pictures, written once as data, and the liquid drawing.
#include "Cylinder100mlDrawing.h"

#include "model/CylinderContents.h"

#include "bench/ContentDrawing.h"
#include "core/Rows.h"

#include <algorithm>
#include <array>

namespace Cylinder100mlDrawing {
namespace {

using TRowTable = std::array<TContentLine, RowsWhenFull>; // row k at index k - 1

// Upright: one row per half millilitre, from just above the zero level (y 216) up to the 100 ml tick.
constexpr TRowTable MakeRestRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = {21, 216 - k, 42, 216 - k};
    return rows;
}

// Lying: every row turns about the inner lower corner of the mouth, first up the foot's wall, then back
// along the upper wall towards the mouth.
constexpr TRowTable MakeWorkingRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = k <= 24 ? TContentLine{15, 44, 226, 45 - k} : TContentLine{15, 44, 250 - k, 21};
    return rows;
}

constexpr TRowTable RestRows = MakeRestRows();
constexpr TRowTable WorkingRows = MakeWorkingRows();

const TStreamFrames& Stream() {
    static const TStreamFrames frames = {{
        {{{9, 44}, {6, 48}, {3, 58}, {2, 65}, {8, 65}, {8, 60}, {11, 50}}, {{7, 51, 7, 56}, {5, 60, 5, 65}}},
        {{{9, 44}, {5, 54}, {3, 65}, {7, 65}, {8, 56}, {11, 50}}, {{6, 57, 6, 60}}},
    }};
    return frames;
}

} // namespace

TFrame FrameOf(const TCylinderContents& contents, TTransferMode transferMode, bool working, int streamFrame) {
    TFrame frame;
    frame.Total = contents.Total();
    frame.State = contents.Material().State;
    frame.Color = contents.Material().Color;
    frame.TransferMode = transferMode;
    frame.Working = working;
    frame.StreamFrame = streamFrame;
    return frame;
}

TRedraw RedrawOf(const TFrame& frame) {
    switch (frame.TransferMode) {
    case TTransferMode::Idle:
        return frame.State == TMatterState::Liquid ? TRedraw::Afresh : TRedraw::OverLastFrame;
    case TTransferMode::LiquidIn:
    case TTransferMode::Mixing:
    case TTransferMode::LiquidOut:
        return TRedraw::Afresh;
    default:
        return TRedraw::Nothing;
    }
}

bool DrawContents(TCanvas& canvas, const TFrame& frame) {
    if (RedrawOf(frame) != TRedraw::Afresh) return false;
    const TRowTable& rows = frame.Working ? WorkingRows : RestRows;
    // A value handed in from outside the cylinder's range must not read past the table.
    const int n = std::clamp(RowCount(frame.Total, MillilitresPerRow), 0, RowsWhenFull);
    DrawColumn(canvas, rows, 1, n, frame.Color);
    if (frame.TransferMode != TTransferMode::LiquidOut || !frame.Working) return false;
    DrawStream(canvas, StreamFrameOf(Stream(), frame.StreamFrame), frame.Color);
    return true;
}

} // namespace Cylinder100mlDrawing
