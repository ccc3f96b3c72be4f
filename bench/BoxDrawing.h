// The contents drawing of a reagent box: its rows of solid, the grain dots and the falling grains.
#pragma once

#include "platform/Canvas.h"

namespace BoxDrawing {

constexpr int RestRowsWhenFull = 20;
constexpr int WorkingRowsWhenFull = 40;
constexpr long double RestMillilitresPerRow = 3;      // ml
constexpr long double WorkingMillilitresPerRow = 1.5; // ml

// Draws one frame's contents onto a white canvas of the picture's size: the rows that `amount` fills
// with their grain dots and, in the working picture, stream frame `streamFrame` (1 or 2). The caller
// advances the frame.
void DrawContents(TCanvas& canvas, long double amount, bool working, int streamFrame, TColor color);

} // namespace BoxDrawing
