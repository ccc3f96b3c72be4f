// The contents drawing of the 100 ml cylinder: its liquid as rows with a black surface line against the
// printed scale, upright or lying on its side, and the stream from its mouth while it pours.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"
#include "platform/Canvas.h"

class TCylinderContents;

namespace Cylinder100mlDrawing {

constexpr int RowsWhenFull = 200;
constexpr long double MillilitresPerRow = 0.5L;

// What one frame is drawn from: the contents, the transfer mode that chooses the drawing, which picture
// is shown and which of the two stream pictures comes next.
struct TFrame {
    long double Total = 0;
    TMatterState State = TMatterState::None;
    TColor Color = clWhite;
    TTransferMode TransferMode = TTransferMode::Idle;
    bool Working = false;
    int StreamFrame = 1;
};

TFrame FrameOf(const TCylinderContents& contents, TTransferMode transferMode, bool working, int streamFrame);

enum class TRedraw {
    Afresh,        // white, the contents, the picture over them
    OverLastFrame, // the picture once more over the frame composed last, nothing cleared
    Nothing,       // a mode the cylinder never draws in
};

// Idle, only liquid is drawn afresh; a cylinder left with a solution or nothing keeps its last frame.
TRedraw RedrawOf(const TFrame& frame);

// Draws the frame's contents onto a white canvas of the current picture's size. Returns whether a stream
// was drawn; the caller then shows the other stream picture next time.
bool DrawContents(TCanvas& canvas, const TFrame& frame);

} // namespace Cylinder100mlDrawing
