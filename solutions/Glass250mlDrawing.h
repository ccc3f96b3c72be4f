// The contents drawing of the 250 ml beaker: its liquid, dry solid and mixture upright, and its contents
// with the stream from the spout while it lies pouring.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"
#include "platform/Canvas.h"

class TBeakerContents;

namespace Glass250mlDrawing {

constexpr int RowsWhenFull = 75;
// One row per 10/3 ml, so that 250 ml fill the 75 rows; held in extended precision because the row
// counts of the volumes the steps reach were worked out with it.
constexpr long double MillilitresPerRow = 10.0L / 3.0L;

// The light grey in which undissolved solid under a liquid is drawn.
constexpr TColor UndissolvedColor = 0xF2F2F2;

// What one frame is drawn from: the contents, the transfer mode that chooses the drawing, which picture
// is shown and which of the two stream pictures comes next.
struct TFrame {
    long double Total = 0;
    long double Liquid = 0;
    long double Undissolved = 0;
    TMatterState State = TMatterState::None;
    TColor Color = clWhite;
    TTransferMode TransferMode = TTransferMode::Idle;
    bool Working = false;
    int StreamFrame = 1;
};

TFrame FrameOf(const TBeakerContents& contents, TTransferMode transferMode, bool working, int streamFrame);

// Draws the frame's contents onto a white canvas of the current picture's size. Returns whether a stream
// was drawn; the caller then shows the other stream picture next time.
bool DrawContents(TCanvas& canvas, const TFrame& frame);

} // namespace Glass250mlDrawing
