// A box's frame: its solid and stream from the box tables, in the colour of its reagent.
#include "ReagentBox.h"

#include "BoxDrawing.h"

void TReagentBox::DrawContents(TCanvas& canvas, bool working, int streamFrame) {
    BoxDrawing::DrawContents(canvas, Amount(), working, streamFrame, Material.Color);
}
