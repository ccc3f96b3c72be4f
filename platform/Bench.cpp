// TBench: stacking, hit testing, mouse routing with capture, the drag-and-drop state machine and deferred
// freeing of controls.
#include "Bench.h"

#include "GraphicControl.h"

#include <algorithm>
#include <cstdlib>

namespace {

TPoint Local(const TGraphicControl* c, TPoint p) {
    return TPoint{p.x - c->Left(), p.y - c->Top()};
}

int Index(TMouseButton b) {
    return static_cast<int>(b);
}

} // namespace

// Marks an input call in progress, so that a nested event loop (a modal box opened by a handler) cannot
// free a control whose handler is still running.
struct TBench::Dispatch {
    explicit Dispatch(TBench& bench) : Bench(bench) { ++Bench.FDispatchDepth; }
    ~Dispatch() {
        if (--Bench.FDispatchDepth > 0 || !Bench.FGestureEnding) return;
        Bench.FGestureEnding = false;
        if (!Bench.Dragging() && !Bench.FCapture && Bench.OnGestureEnd) Bench.OnGestureEnd();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    TBench& Bench;
};

TBench::TBench() = default;

TBench::~TBench() {
    OnInvalidate = nullptr;
    OnScreenAsked = nullptr;
    OnExtentChanged = nullptr;
    OnDestroyPending = nullptr;
    OnKeyFocusChanged = nullptr;
    OnControlChanged = nullptr;
    OnWorkChanged = nullptr;
    OnGestureEnd = nullptr;
    FDrag = DragState();
    FCapture = nullptr;
    FKeyFocus = nullptr;
    FDiscardTarget = nullptr;
    // A control's destructor may destroy others; both lists are drained until nothing is left.
    while (!FControls.empty() || !FDestroyed.empty()) {
        if (!FControls.empty()) {
            TGraphicControl* c = FControls.back();
            FControls.pop_back();
            delete c;
        } else {
            auto pending = std::move(FDestroyed);
            FDestroyed.clear();
            pending.clear();
        }
    }
}

TGraphicControl* TBench::ControlAt(TPoint p) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if ((*it)->BoundsRect().Contains(p)) return *it;
    return nullptr;
}

void TBench::SetClientSize(int width, int height) {
    if (width == FClientWidth && height == FClientHeight) return;
    FClientWidth = width;
    FClientHeight = height;
    ExtentMayHaveChanged();
}

// A magnifying view may show part of one pixel beyond the whole ones it counts; that pixel is in view too.
bool TBench::InView(const TRect& r) const {
    return r.Left <= FVisibleOrigin.x + FClientWidth && r.Right > FVisibleOrigin.x &&
           r.Top <= FVisibleOrigin.y + FClientHeight && r.Bottom > FVisibleOrigin.y;
}

int TBench::ExtentWidth() const {
    int extent = FClientWidth;
    for (const TGraphicControl* c : FControls)
        extent = std::max(extent, c->BoundsRect().Right);
    return extent;
}

int TBench::ExtentHeight() const {
    int extent = FClientHeight;
    for (const TGraphicControl* c : FControls)
        extent = std::max(extent, c->BoundsRect().Bottom);
    return extent;
}

bool TBench::OnBench(const TGraphicControl* control) const {
    return control && std::find(FControls.begin(), FControls.end(), control) != FControls.end();
}

TShiftState TBench::Shift(bool doubleClick) const {
    TShiftState s;
    s.Left = FHeld[Index(TMouseButton::mbLeft)];
    s.Right = FHeld[Index(TMouseButton::mbRight)];
    s.Middle = FHeld[Index(TMouseButton::mbMiddle)];
    s.Double = doubleClick;
    return s;
}

bool TBench::ButtonHeld(TMouseButton button) const {
    return FHeld[Index(button)];
}

void TBench::MousePress(TMouseButton button, TPoint p, bool doubleClick) {
    PressOn(FCapture ? FCapture : ControlAt(p), button, p, doubleClick);
}

void TBench::PressOn(TGraphicControl* c, TMouseButton button, TPoint p, bool doubleClick) {
    Dispatch dispatch(*this);
    FPointer = p;
    FHeld[Index(button)] = true;
    if (Dragging()) return;
    if (!c) return;
    if (button == TMouseButton::mbLeft) FCapture = c;
    doubleClick = doubleClick && button == TMouseButton::mbLeft;
    if (doubleClick) {
        c->DblClick();
        // A handler that opened a modal box has lost the mouse meanwhile: that press is over.
        if (!OnBench(c) || Dragging() || !FHeld[Index(button)]) return;
    }
    const TPoint local = Local(c, p);
    c->MouseDown(button, Shift(doubleClick), local.x, local.y);
}

void TBench::MouseMove(TPoint p) {
    Dispatch dispatch(*this);
    FPointer = p;
    if (Dragging()) {
        DragMove(p);
        return;
    }
    TGraphicControl* c = FCapture ? FCapture : ControlAt(p);
    if (!c) return;
    const TPoint local = Local(c, p);
    c->MouseMove(Shift(), local.x, local.y);
}

void TBench::MouseRelease(TMouseButton button, TPoint p) {
    Dispatch dispatch(*this);
    FGestureEnding = true;
    FPointer = p;
    FHeld[Index(button)] = false;
    if (Dragging()) {
        FinishDrag(p, true);
        return;
    }
    TGraphicControl* c = FCapture ? FCapture : ControlAt(p);
    if (button == TMouseButton::mbLeft) FCapture = nullptr;
    if (!c) return;
    const TPoint local = Local(c, p);
    c->MouseUp(button, Shift(), local.x, local.y);
}

void TBench::CancelKey() {
    Dispatch dispatch(*this);
    FGestureEnding = true;
    if (Dragging()) FinishDrag(FPointer, false);
}

void TBench::CaptureLost() {
    Dispatch dispatch(*this);
    FGestureEnding = true;
    if (Dragging()) {
        FinishDrag(FPointer, false);
    } else if (FCapture) {
        // The release will never come; end the gesture here so the control does not go on following a
        // pointer whose button is up.
        TGraphicControl* c = FCapture;
        FCapture = nullptr;
        FHeld[Index(TMouseButton::mbLeft)] = false;
        const TPoint local = Local(c, FPointer);
        c->MouseUp(TMouseButton::mbLeft, Shift(), local.x, local.y);
    }
    std::fill(std::begin(FHeld), std::end(FHeld), false);
}

void TBench::BeginDrag(TGraphicControl* source) {
    if (!OnBench(source) || Dragging()) return;
    if (FCapture == source && FHeld[Index(TMouseButton::mbLeft)]) {
        // A move in progress ends where the pointer is, before the drag takes over the mouse.
        FCapture = nullptr;
        const TPoint local = Local(source, FPointer);
        source->MouseUp(TMouseButton::mbLeft, Shift(), local.x, local.y);
        if (!OnBench(source) || Dragging()) return;
    }
    FCapture = nullptr;
    FDrag = DragState();
    FDrag.Phase = DragPhase::Pending;
    FDrag.Source = source;
    FDrag.PressPoint = FPointer;
}

TCursor TBench::CurrentCursor() const {
    if (!DragActive()) {
        // The item the mouse goes to chooses, as it also gets the pointer moves that set its cursor.
        const TGraphicControl* c = FCapture ? FCapture : ControlAt(FPointer);
        return c ? c->Cursor : TCursor::crDefault;
    }
    return FDrag.Accepted ? TCursor::crDrag : TCursor::crNoDrop;
}

void TBench::DragMove(TPoint p) {
    if (FDrag.Phase == DragPhase::Pending) {
        if (std::abs(p.x - FDrag.PressPoint.x) < DragThreshold &&
            std::abs(p.y - FDrag.PressPoint.y) < DragThreshold)
            return;
        FDrag.Phase = DragPhase::Active;
        FDrag.Target = nullptr;
        FDrag.Accepted = false;
    }
    // Over the tool strip, a scroll bar or outside the window the pointer is over no item, even where a
    // scrolled-away item lies at that content position.
    const TRect visible = Rect(FVisibleOrigin.x, FVisibleOrigin.y, FVisibleOrigin.x + FClientWidth,
                               FVisibleOrigin.y + FClientHeight);
    AimAt(visible.Contains(p) ? ControlAt(p) : nullptr, p);
}

// The drag's target is now this one, at that point: the old one hears it is left, the new one that it is
// entered, and its answer to the move decides whether a drop would be taken.
void TBench::AimAt(TGraphicControl* target, TPoint p) {
    TGraphicControl* source = FDrag.Source;
    if (target != FDrag.Target) {
        TGraphicControl* old = FDrag.Target;
        FDrag.Target = target;
        if (old) {
            const TPoint local = Local(old, p);
            old->DragOver(source, local.x, local.y, TDragState::dsDragLeave);
            if (!DragActive()) return;
        }
        // A handler may have taken the new target off the bench.
        if (FDrag.Target) {
            const TPoint local = Local(target, p);
            target->DragOver(source, local.x, local.y, TDragState::dsDragEnter);
            if (!DragActive()) return;
        }
    }
    bool accepted = false;
    if (TGraphicControl* current = FDrag.Target) {
        const TPoint local = Local(current, p);
        accepted = current->DragOver(source, local.x, local.y, TDragState::dsDragMove);
        if (!DragActive()) return;
    }
    FDrag.Accepted = accepted;
}

void TBench::FinishDrag(TPoint p, bool drop) {
    // The state is cleared first: the handlers below may open a modal box or destroy controls.
    const DragState drag = FDrag;
    FDrag = DragState();
    TGraphicControl* source = drag.Source;
    TGraphicControl* target = drag.Phase == DragPhase::Active ? drag.Target : nullptr;
    bool accepted = false;
    if (target && OnBench(target)) {
        const TPoint local = Local(target, p);
        accepted = target->DragOver(source, local.x, local.y, TDragState::dsDragLeave);
        accepted = accepted && drop && OnBench(target) && OnBench(source);
        if (accepted) {
            const TPoint at = Local(target, p);
            target->DragDrop(source, at.x, at.y);
        }
    }
    if (!OnBench(source)) return;
    if (accepted && !OnBench(target)) accepted = false;
    const TPoint local = Local(source, p);
    source->EndDrag(accepted ? target : nullptr, local.x, local.y);
    if (drag.ByKeys) KeyFocusChanged();
}

void TBench::Destroy(TGraphicControl* control) {
    if (!control || control->FBench != this) return;
    for (const auto& pending : FDestroyed)
        if (pending.get() == control) return;
    Remove(control);
    FDestroyed.emplace_back(control);
    if (OnDestroyPending) OnDestroyPending();
}

void TBench::FlushDestroyed() {
    if (FDispatchDepth > 0) return;
    while (!FDestroyed.empty()) {
        auto pending = std::move(FDestroyed);
        FDestroyed.clear();
        pending.clear();
    }
}

void TBench::Add(TGraphicControl* control) {
    FControls.push_back(control);
    Invalidate(control->BoundsRect());
    ExtentMayHaveChanged();
    ControlChanged(control, TControlChange::Added);
}

void TBench::Remove(TGraphicControl* control) {
    if (FCapture == control) FCapture = nullptr;
    if (FDiscardTarget == control) FDiscardTarget = nullptr;
    if (FKeyFocus == control) {
        // The focus goes on to the item after it, or the one before where it was the last.
        const std::vector<TGraphicControl*> order = KeyOrder();
        const auto at = std::find(order.begin(), order.end(), control);
        TGraphicControl* next = nullptr;
        if (at != order.end() && at + 1 != order.end())
            next = *(at + 1);
        else if (at != order.end() && at != order.begin())
            next = *(at - 1);
        FKeyFocus = next;
        Invalidate(control->BoundsRect());
        if (next) Invalidate(next->BoundsRect());
        KeyFocusChanged();
    }
    if (FDrag.Target == control) {
        FDrag.Target = nullptr;
        FDrag.Accepted = false;
    }
    if (FDrag.Source == control) FDrag = DragState();
    // Its focus rectangle is an overlay drawn for it and goes with it.
    for (std::size_t i = FFocusOwners.size(); i-- > 0;) {
        if (FFocusOwners[i] != control) continue;
        Invalidate(FFocusRects[i]);
        FFocusRects.erase(FFocusRects.begin() + static_cast<std::ptrdiff_t>(i));
        FFocusOwners.erase(FFocusOwners.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    Invalidate(control->BoundsRect());
    ExtentMayHaveChanged();
    ControlChanged(control, TControlChange::Removed);
}

void TBench::Restack(TGraphicControl* control, bool toFront) {
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    if (toFront)
        FControls.push_back(control);
    else
        FControls.insert(FControls.begin(), control);
    Invalidate(control->BoundsRect());
}

// A control has at most one focus rectangle: drawing again erases the one it drew, also when the control
// has since been moved or resized (a target puts its source into the working position before the
// source's end of drag erases the rectangle).
void TBench::ToggleFocusRect(const TGraphicControl* owner, const TRect& r) {
    for (std::size_t i = 0; i < FFocusRects.size(); ++i) {
        if (FFocusOwners[i] == owner) {
            Invalidate(FFocusRects[i]);
            FFocusRects.erase(FFocusRects.begin() + static_cast<std::ptrdiff_t>(i));
            FFocusOwners.erase(FFocusOwners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    FFocusRects.push_back(r);
    FFocusOwners.push_back(owner);
    Invalidate(r);
}

void TBench::Invalidate(const TRect& r) {
    if (OnInvalidate && r.Width() > 0 && r.Height() > 0) OnInvalidate(r);
}

void TBench::ExtentMayHaveChanged() {
    if (OnExtentChanged) OnExtentChanged();
}

std::vector<TGraphicControl*> TBench::KeyOrder() const {
    std::vector<TGraphicControl*> order = FControls;
    std::stable_sort(order.begin(), order.end(), [](const TGraphicControl* a, const TGraphicControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return order;
}

void TBench::SetKeyFocus(TGraphicControl* control) {
    if (control && !OnBench(control)) return;
    if (control == FKeyFocus) return;
    if (FKeyFocus) Invalidate(FKeyFocus->BoundsRect());
    FKeyFocus = control;
    if (FKeyFocus) Invalidate(FKeyFocus->BoundsRect());
    KeyFocusChanged();
}

bool TBench::MoveKeyFocus(bool forward) {
    const std::vector<TGraphicControl*> order = KeyOrder();
    if (order.empty()) return false;
    const auto at = std::find(order.begin(), order.end(), FKeyFocus);
    if (at == order.end()) {
        SetKeyFocus(forward ? order.front() : order.back());
        return true;
    }
    if (forward ? at + 1 == order.end() : at == order.begin()) return false;
    SetKeyFocus(forward ? *(at + 1) : *(at - 1));
    return true;
}

void TBench::KeyFocusChanged() {
    if (OnKeyFocusChanged) OnKeyFocusChanged();
}

namespace {

// Where the keyboard's gestures are made: just inside the item's top left corner, away from the parts an
// item may tell apart by the point (a switch, a lid).
TPoint KeyPoint(const TGraphicControl* c) {
    return TPoint{c->Left() + 1, c->Top() + 1};
}

TPoint Centre(const TGraphicControl* c) {
    return TPoint{c->Left() + c->Width() / 2, c->Top() + c->Height() / 2};
}

} // namespace

void TBench::KeyMove(int dx, int dy) {
    TGraphicControl* c = FKeyFocus;
    if (!c || Dragging() || FCapture) return;
    Dispatch dispatch(*this);
    const TPoint from = KeyPoint(c);
    const TPoint to{from.x + dx, from.y + dy};
    PressOn(c, TMouseButton::mbLeft, from, false);
    if (FCapture != c) {
        FHeld[Index(TMouseButton::mbLeft)] = false;
        return;
    }
    MouseMove(to);
    MouseRelease(TMouseButton::mbLeft, to);
}

void TBench::KeyClick(bool doubleClick) {
    TGraphicControl* c = FKeyFocus;
    if (!c || Dragging() || FCapture) return;
    Dispatch dispatch(*this);
    const TPoint at = KeyPoint(c);
    PressOn(c, TMouseButton::mbLeft, at, false);
    if (doubleClick && !Dragging()) {
        MouseRelease(TMouseButton::mbLeft, at);
        if (!OnBench(c) || Dragging()) return;
        PressOn(c, TMouseButton::mbLeft, at, true);
    }
    if (!Dragging()) MouseRelease(TMouseButton::mbLeft, at);
}

void TBench::KeyTakeUp() {
    Dispatch dispatch(*this);
    FGestureEnding = true;
    if (!TakeUp()) return;
    OfferNextTarget(true);
}

bool TBench::TakeUp() {
    TGraphicControl* c = FKeyFocus;
    if (!c || Dragging() || FCapture) return false;
    PressOn(c, TMouseButton::mbRight, KeyPoint(c), false);
    // No button stays held: the keyboard ends the drag with its own keys.
    FHeld[Index(TMouseButton::mbRight)] = false;
    if (FDrag.Phase != DragPhase::Pending || FDrag.Source != c) return false;
    FDrag.Phase = DragPhase::Active;
    FDrag.ByKeys = true;
    FDrag.Target = nullptr;
    FDrag.Accepted = false;
    return true;
}

// The targets come in the focus order, the item taken up left out; one that does not accept is left at
// once, as the pointer would pass over it.
bool TBench::OfferNextTarget(bool forward) {
    if (!KeyDragging()) return false;
    Dispatch dispatch(*this);
    std::vector<TGraphicControl*> order = KeyOrder();
    order.erase(std::remove(order.begin(), order.end(), FDrag.Source), order.end());
    if (!forward) std::reverse(order.begin(), order.end());
    const auto current = std::find(order.begin(), order.end(), FDrag.Target);
    const std::size_t start =
        current == order.end() ? 0 : static_cast<std::size_t>(current - order.begin()) + 1;
    bool found = false;
    for (std::size_t i = 0; i < order.size() && !found && KeyDragging(); ++i) {
        TGraphicControl* candidate = order[(start + i) % order.size()];
        if (OnBench(candidate)) found = OfferTarget(candidate);
    }
    if (!found && KeyDragging()) AimAt(nullptr, FPointer);
    KeyFocusChanged();
    return found;
}

bool TBench::OfferTarget(TGraphicControl* target) {
    const TPoint at = Centre(target);
    FPointer = at;
    if (FDrag.Target) Invalidate(FDrag.Target->BoundsRect());
    AimAt(target, at);
    if (FDrag.Target) Invalidate(FDrag.Target->BoundsRect());
    return KeyDragging() && FDrag.Accepted;
}

void TBench::KeyDrop() {
    if (!KeyDragging()) return;
    Dispatch dispatch(*this);
    FGestureEnding = true;
    if (FDrag.Target) Invalidate(FDrag.Target->BoundsRect());
    FinishDrag(FPointer, true);
}

void TBench::KeyDiscard() {
    TGraphicControl* bin = FDiscardTarget;
    if (!bin || !FKeyFocus || FKeyFocus == bin || Dragging()) return;
    Dispatch dispatch(*this);
    FGestureEnding = true;
    if (!TakeUp()) return;
    const bool taken = OfferTarget(bin);
    if (KeyDragging()) FinishDrag(FPointer, taken);
}
