// The contents drawing of a reagent bottle: its level rows, liquid dashes and pouring stream.
#pragma once

#include "platform/Canvas.h"

namespace BottleDrawing {

constexpr int RowsWhenFull = 50;
constexpr long double MillilitresPerRow = 5; // ml

// Draws one frame's contents onto a white canvas of the picture's size: the rows that `amount` fills
// (rest or working table), the dashes under the surface and, in the working picture, stream frame
// `streamFrame` (1 or 2). The caller advances the frame.
void DrawContents(TCanvas& canvas, long double amount, bool working, int streamFrame, TColor color);

} // namespace BottleDrawing
