// The contents drawing of the 10 ml cylinder: its liquid column upright, the fan of rows from the mouth
// while it lies tilted, and the flickering stream while it pours out.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"
#include "platform/Canvas.h"

class TSmallCylinderContents;

namespace Cylinder10mlDrawing {

constexpr int RowsWhenFull = 80;
constexpr long double MillilitresPerRow = 0.125L;

// What one frame is drawn from: the volume and the liquid, the transfer mode that chooses the drawing,
// which picture is shown and which of the two stream pictures comes next.
struct TFrame {
    long double Volume = 0;
    TMatterState State = TMatterState::None;
    TColor Color = clWhite;
    TTransferMode TransferMode = TTransferMode::Idle;
    bool Working = false;
    int StreamFrame = 1;
};

TFrame FrameOf(const TSmallCylinderContents& contents, bool working, int streamFrame);

// Draws the frame's contents onto a white canvas of the current picture's size. Returns whether a stream
// was drawn; the caller then shows the other stream picture next time.
bool DrawContents(TCanvas& canvas, const TFrame& frame);

} // namespace Cylinder10mlDrawing
