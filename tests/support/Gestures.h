// The mouse gestures of the bench tests, on any bench: a test bench of its own or a lab window's. Each
// ends as the view ends an event: with the controls destroyed meanwhile freed.
#pragma once

#include "platform/Types.h"

class TBench;
class TGraphicControl;

namespace Gestures {

TPoint Centre(const TGraphicControl* control);

// Right press at the source's centre, past the drag threshold, a few steps to the point, release; with
// cancel, Escape over the point before the button is let go.
void RightDragToPoint(TBench& bench, TGraphicControl* source, TPoint to, bool cancel);
void RightClick(TBench& bench, TGraphicControl* item);
// Left press at the centre, moved by (dx, dy) in a few steps, released there.
void LeftDrag(TBench& bench, TGraphicControl* item, int dx, int dy);
void LeftClick(TBench& bench, TGraphicControl* item);
void DoubleClick(TBench& bench, TGraphicControl* item);

} // namespace Gestures
