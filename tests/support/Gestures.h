// The mouse gestures of the bench tests, on any bench: a test bench of its own or a lab window's. Each
// ends as the view ends an event: with the controls destroyed meanwhile freed.
#pragma once

#include "platform/Types.h"

#include <functional>

class TBench;
class TGraphicControl;

namespace Gestures {

TPoint Centre(const TGraphicControl* control);

// Right press at the source's centre, past the drag threshold, a few steps to the point, release; with
// cancel, Escape over the point before the button is let go. Whatever happens while the pointer rests
// over the point (the clock going on) is done by whileOver.
void RightDragToPoint(TBench& bench, TGraphicControl* source, TPoint to, bool cancel,
                      const std::function<void()>& whileOver = {});
void RightClick(TBench& bench, TGraphicControl* item);
// Left press at the centre, moved by (dx, dy) in a few steps, released there.
void LeftDrag(TBench& bench, TGraphicControl* item, int dx, int dy);
void LeftClick(TBench& bench, TGraphicControl* item);
void DoubleClick(TBench& bench, TGraphicControl* item);

} // namespace Gestures
