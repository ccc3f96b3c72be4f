// What every bench item shares: moving, rest position, the start and end of drag-to-act, the return message.
#include "BenchItem.h"

#include "ItemDescription.h"
#include "ItemState.h"
#include "NoteTaker.h"

#include "platform/Bench.h"

// Moves an item with the pointer, and ends a drag either by destroying the item on the waste bin
// or by erasing its focus rectangle. A move runs through StartMove, FollowPointer and FinishMove,
// which share the moving flag and the grab point. Save and Restore carry the place and the rest
// position to and from a bench file.
TAccessibleFacts TBenchItem::AccessibleFacts() const {
    return DescribeItem(*this);
}

void TBenchItem::StartMove(int x, int y) {
    FMoving = true;
    BringToFront();
    FGrab = TPoint{x, y};
}

void TBenchItem::FollowPointer(int x, int y) {
    // The pointer is given relative to the item: grabbed at x 10 and now at 13, the item goes 3 to
    // the right.
    if (FMoving) SetBounds(Left() + x - FGrab.x, Top() + y - FGrab.y, Width(), Height());
}

bool TBenchItem::FinishMove(int x, int y) {
    if (!FMoving) return false;
    FollowPointer(x, y);
    FMoving = false;
    return true;
}

void TBenchItem::SaveRestPosition() {
    RestLeft = Left();
    RestTop = Top();
}

void TBenchItem::GoToRestPosition() {
    SetBounds(RestLeft, RestTop, Width(), Height());
}

void TBenchItem::StartActDrag() {
    BeginDrag();
    ToggleFocusRect();
}

void TBenchItem::ToggleFocusRect() {
    Canvas.DrawFocusRect(Rect(0, 0, Width(), Height()));
}

void TBenchItem::EndDrag(TGraphicControl* target, int, int) {
    auto* item = dynamic_cast<TBenchItem*>(target);
    if (item && item->Kind() == TItemKind::WastesBox) {
        // The focus rectangle goes with the item: it is an overlay of the bench, not the item's pixels.
        ToggleFocusRect();
        // The note taker and ThrownAway need the item still there, so both run before Destroy. The
        // return keeps the rectangle from being toggled twice.
        if (TNoteTaker* notes = NoteTakerOf(*this)) notes->Removed(*this);
        ThrownAway();
        target->Perform(WM_USER, 0, 0);
        Bench()->Destroy(this);
        return;
    }
    ToggleFocusRect();
}

std::intptr_t TBenchItem::WndProc(unsigned msg, std::intptr_t, std::intptr_t) {
    if (msg == WM_USER) ReturnMessage();
    return 0;
}

void TBenchItem::Save(TItemState& state) const {
    state.Kind = Kind();
    state.Place = TPoint{Left(), Top()};
    state.Rest = TPoint{RestLeft, RestTop};
}

const char* TBenchItem::Restore(const TItemState& state) {
    SetBounds(state.Place.x, state.Place.y, Width(), Height());
    RestLeft = state.Rest.x;
    RestTop = state.Rest.y;
    return nullptr;
}
