// The bench gestures: presses, pointer steps and releases as the view delivers them.
#include "Gestures.h"

#include "platform/Bench.h"
#include "platform/GraphicControl.h"

namespace {

// Turns each gesture into presses, moves and a release sent to the bench, starting from the item's
// centre. Drags travel through MoveInSteps, so the bench sees points along the way. Destroyed
// controls are freed after the last release, so an item pointer may no longer be valid once a
// gesture returns.
constexpr int Steps = 4;

void MoveInSteps(TBench& bench, TPoint from, TPoint to) {
    // Multiplying before dividing makes the last step land exactly on the end: a distance of 10
    // gives 2, 5, 7, 10, where dividing first would stop at 8.
    for (int i = 1; i <= Steps; ++i)
        bench.MouseMove(TPoint{from.x + (to.x - from.x) * i / Steps, from.y + (to.y - from.y) * i / Steps});
}

} // namespace

namespace Gestures {

TPoint Centre(const TGraphicControl* control) {
    return TPoint{control->Left() + control->Width() / 2, control->Top() + control->Height() / 2};
}

void RightDragToPoint(TBench& bench, TGraphicControl* source, TPoint to, bool cancel,
                      const std::function<void()>& whileOver) {
    const TPoint from = Centre(source);
    bench.MousePress(TMouseButton::mbRight, from);
    // This sideways move covers the threshold even when the target point is close to the centre or
    // on it.
    const TPoint beyond{from.x + DragThreshold, from.y};
    bench.MouseMove(beyond);
    MoveInSteps(bench, beyond, to);
    // Runs with the button still down; an empty function must be skipped, since calling it throws.
    if (whileOver) whileOver();
    if (cancel) bench.CancelKey();
    // The release follows a cancel too, as the button is still held after Escape.
    bench.MouseRelease(TMouseButton::mbRight, to);
    bench.FlushDestroyed();
}

void RightClick(TBench& bench, TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbRight, at);
    bench.MouseRelease(TMouseButton::mbRight, at);
    bench.FlushDestroyed();
}

void LeftDrag(TBench& bench, TGraphicControl* item, int dx, int dy) {
    const TPoint from = Centre(item);
    const TPoint to{from.x + dx, from.y + dy};
    bench.MousePress(TMouseButton::mbLeft, from);
    MoveInSteps(bench, from, to);
    bench.MouseRelease(TMouseButton::mbLeft, to);
    bench.FlushDestroyed();
}

void LeftClick(TBench& bench, TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbLeft, at);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.FlushDestroyed();
}

void DoubleClick(TBench& bench, TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbLeft, at);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    // The flag marks the second press as the double one; the item has already had a whole single
    // click by then.
    bench.MousePress(TMouseButton::mbLeft, at, true);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.FlushDestroyed();
}

} // namespace Gestures
