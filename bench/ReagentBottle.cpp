// A bottle's frame: its level and stream from the bottle tables, in the colour of its liquid.
#include "ReagentBottle.h"

#include "BottleDrawing.h"

void TReagentBottle::DrawContents(TCanvas& canvas, bool working, int streamFrame) {
    BottleDrawing::DrawContents(canvas, Amount(), working, streamFrame, Material.Color);
}
