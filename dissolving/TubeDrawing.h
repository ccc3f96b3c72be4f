// The contents drawing of the test tube: dry solid with its grains, liquid with its dashes, and liquid
// standing on undissolved solid, each row in the colour its composition gives it.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"
#include "platform/Canvas.h"

class TTubeContents;

namespace TubeDrawing {

constexpr int RowsWhenFull = 120;
constexpr long double MillilitresPerRow = 0.25L; // 30 ml fill the 120 rows

// What one frame is drawn from: the transfer mode that chooses the picture, the code that colours a
// mixture, the colour of a pure content and the volumes.
struct TFrame {
    TTransferMode TransferMode = TTransferMode::Idle;
    TMatterCode Code = TMatterCode::Empty;
    TColor Color = clWhite;
    long double Total = 0;
    long double Liquid = 0;
    long double Undissolved = 0;
};

TFrame FrameOf(const TTubeContents& contents);

// The colour a mixture's liquid is drawn in, and its name (untranslated, context "Lab").
struct TLiquidLook {
    TColor Color;
    const char* Name;
};
TLiquidLook LiquidLookOf(TMatterCode code);

// Draws the frame's contents onto a white canvas of the tube picture's size.
void DrawContents(TCanvas& canvas, const TFrame& frame);

} // namespace TubeDrawing
