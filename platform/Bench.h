// TBench: the white bench of a lab window. It owns its controls, keeps their stacking order, hit-tests,
// routes the mouse with capture during a left-button move, and runs the drag-and-drop contract as a
// state machine that needs no window. Coordinates are the bench's content coordinates.
#pragma once

#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class TGraphicControl;

class TBench {
public:
    TBench();
    ~TBench(); // destroys every control still on the bench
    TBench(const TBench&) = delete;
    TBench& operator=(const TBench&) = delete;

    // Back to front: the last is drawn last and hit first.
    const std::vector<TGraphicControl*>& Controls() const { return FControls; }
    // Topmost control whose rectangle holds the point, or none (the bench itself).
    TGraphicControl* ControlAt(TPoint p) const;

    // The visible part of the bench: its size and where its top-left corner lies in content coordinates.
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }
    void SetClientSize(int width, int height);
    TPoint VisibleOrigin() const { return FVisibleOrigin; }
    void SetVisibleOrigin(TPoint origin) { FVisibleOrigin = origin; }
    // Whether any part of the rectangle lies in the visible part of the bench.
    bool InView(const TRect& r) const;
    // Asked whether the bench is on the screen at all: its window may not be shown yet, or be minimized.
    // A bench nobody asks is.
    std::function<bool()> OnScreenAsked;
    bool OnScreen() const { return !OnScreenAsked || OnScreenAsked(); }
    // Content size: the visible size grown to take in every control's right and bottom edge.
    int ExtentWidth() const;
    int ExtentHeight() const;

    // Input, as the window (or a test) delivers it.
    void MousePress(TMouseButton button, TPoint p, bool doubleClick = false);
    void MouseMove(TPoint p);
    void MouseRelease(TMouseButton button, TPoint p);
    void CancelKey();   // Escape
    void CaptureLost(); // the window lost the mouse
    bool ButtonHeld(TMouseButton button) const;

    // The keyboard. One item has the focus; the order it moves in is top to bottom, then left to right (by
    // stacking where two share a corner). Every key is a mouse gesture made at a point of that item, so
    // the item's own handlers decide as they do for the mouse.
    TGraphicControl* KeyFocus() const { return FKeyFocus; }
    void SetKeyFocus(TGraphicControl* control);
    // To the next or previous item; false past either end, where the focus leaves the bench.
    bool MoveKeyFocus(bool forward);
    std::vector<TGraphicControl*> KeyOrder() const;
    // The left button's move by whole bench pixels, its click, its double click, and the right button's
    // press that takes the item up to act.
    void KeyMove(int dx, int dy);
    void KeyClick(bool doubleClick = false);
    void KeyTakeUp();
    // While an item is taken up by the keyboard: the target offered (only one whose drag-over accepts
    // it), the next or previous one that does, and the drop; CancelKey puts it back.
    bool KeyDragging() const { return DragActive() && FDrag.ByKeys; }
    TGraphicControl* KeyTarget() const { return KeyDragging() && FDrag.Accepted ? FDrag.Target : nullptr; }
    bool OfferNextTarget(bool forward);
    void KeyDrop();
    // Where Delete throws the focused item, if that target takes it (the waste bin).
    void SetDiscardTarget(TGraphicControl* target) { FDiscardTarget = target; }
    void KeyDiscard();

    // Called by TGraphicControl::BeginDrag.
    void BeginDrag(TGraphicControl* source);
    bool Dragging() const { return FDrag.Phase != DragPhase::Idle; }
    bool DragActive() const { return FDrag.Phase == DragPhase::Active; }
    TGraphicControl* DragSource() const { return FDrag.Source; }
    // The pointer shape the bench shows now: the answer to the last drag-over call while a drag is active,
    // otherwise the cursor of the item under the pointer (or holding the mouse).
    TCursor CurrentCursor() const;

    // Takes the control off the bench at once (no longer drawn, hit or routed to) and frees it when the
    // event in progress is over; safe inside the control's own handlers.
    void Destroy(TGraphicControl* control);
    void FlushDestroyed();

    // Focus rectangles shown over the controls, in content coordinates.
    const std::vector<TRect>& FocusRects() const { return FFocusRects; }

    // Told when part of the bench must be shown again, and when the content size may have changed.
    std::function<void(const TRect&)> OnInvalidate;
    std::function<void()> OnExtentChanged;
    // Told when a control is waiting to be freed, so that one destroyed outside input (in a timer tick)
    // is freed soon as well.
    std::function<void()> OnDestroyPending;
    // Told when the keyboard focus or the target offered changes.
    std::function<void()> OnKeyFocusChanged;
    // Told, for a screen reader, when a control comes onto the bench or leaves it, when what it shows may
    // have changed and when a piece of its work starts or ends.
    enum class TControlChange { Added, Removed, Look, Work };
    std::function<void(TGraphicControl*, TControlChange)> OnControlChanged;
    void ControlChanged(TGraphicControl* control, TControlChange change) {
        if (OnControlChanged) OnControlChanged(control, change);
        if (change == TControlChange::Work && OnWorkChanged) OnWorkChanged();
    }
    // Told when a piece of work starts or ends, and when a gesture is over (a button let go, a key's
    // gesture done, a drag ended or cancelled) with nothing held any more: where one action of the pupil
    // may have finished.
    std::function<void()> OnWorkChanged;
    std::function<void()> OnGestureEnd;

private:
    friend class TGraphicControl;
    void Add(TGraphicControl* control);
    void Remove(TGraphicControl* control);
    void Restack(TGraphicControl* control, bool toFront);
    void ToggleFocusRect(const TGraphicControl* owner, const TRect& r);
    void Invalidate(const TRect& r);
    void ExtentMayHaveChanged();

    enum class DragPhase { Idle, Pending, Active };
    struct DragState {
        DragPhase Phase = DragPhase::Idle;
        TGraphicControl* Source = nullptr;
        TGraphicControl* Target = nullptr;
        TPoint PressPoint;
        bool Accepted = false;
        bool ByKeys = false; // taken up by the keyboard, which offers its targets in turn
    };
    void PressOn(TGraphicControl* c, TMouseButton button, TPoint p, bool doubleClick);
    void DragMove(TPoint p);
    void AimAt(TGraphicControl* target, TPoint p);
    bool TakeUp();
    bool OfferTarget(TGraphicControl* target);
    void KeyFocusChanged();
    void FinishDrag(TPoint p, bool drop);
    bool OnBench(const TGraphicControl* control) const;
    TShiftState Shift(bool doubleClick = false) const;
    struct Dispatch;

    std::vector<TGraphicControl*> FControls;
    std::vector<std::unique_ptr<TGraphicControl>> FDestroyed;
    std::vector<TRect> FFocusRects;
    std::vector<const TGraphicControl*> FFocusOwners; // who drew each focus rectangle, in the same order
    int FDispatchDepth = 0;      // input calls in progress; freeing waits until the outermost one is over
    bool FGestureEnding = false; // a gesture ended within the input calls in progress
    TGraphicControl* FCapture = nullptr; // receives the mouse while the left button is held
    bool FHeld[3] = {false, false, false};
    TPoint FPointer;
    DragState FDrag;
    int FClientWidth = 0;
    int FClientHeight = 0;
    TPoint FVisibleOrigin;
    TGraphicControl* FKeyFocus = nullptr;
    TGraphicControl* FDiscardTarget = nullptr;
};
