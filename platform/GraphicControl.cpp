// TGraphicControl: bounds, stacking, the retained surface and the link to the bench that shows it.
#include "GraphicControl.h"

#include "Bench.h"

#include <algorithm>

TGraphicControl::TGraphicControl(TBench* owner) : Canvas(&FSurface), FBench(owner) {
    Canvas.OnChange = [this](const TRect& r) { Changed(r); };
    Canvas.OnFocusRect = [this](const TRect& r) {
        if (FBench)
            FBench->ToggleFocusRect(this,
                                    Rect(r.Left + Left(), r.Top + Top(), r.Right + Left(), r.Bottom + Top()));
    };
    if (FBench) FBench->Add(this);
}

TGraphicControl::~TGraphicControl() {
    if (FBench) FBench->Remove(this);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const TRect bounds = Rect(left, top, left + width, top + height);
    if (bounds == FBounds) return;
    const TRect old = FBounds;
    const bool resized = bounds.Width() != old.Width() || bounds.Height() != old.Height();
    FBounds = bounds;
    if (resized) {
        FSurface = width > 0 && height > 0 ? QImage(width, height, QImage::Format_ARGB32) : QImage();
        FSurface.fill(Qt::transparent);
        FSurfaceValid = false;
    }
    if (FBench) {
        FBench->Invalidate(old);
        FBench->Invalidate(FBounds);
        FBench->ExtentMayHaveChanged();
    }
}

void TGraphicControl::BringToFront() {
    if (FBench) FBench->Restack(this, true);
}

void TGraphicControl::SendToBack() {
    if (FBench) FBench->Restack(this, false);
}

const QImage& TGraphicControl::Surface() {
    if (!FSurfaceValid) PaintSurface();
    return FSurface;
}

void TGraphicControl::Invalidate() {
    FSurfaceValid = false;
    if (FBench) FBench->Invalidate(FBounds);
}

void TGraphicControl::Repaint() {
    const bool nested = FPainting;
    PaintSurface();
    if (FBench && !nested) FBench->Invalidate(FBounds);
}

void TGraphicControl::PaintSurface() {
    FSurfaceValid = true;
    FSurface.fill(Qt::transparent);
    // Paint() may run inside the bench's own paint; asking for another one from there would never settle.
    const bool nested = FPainting;
    FPainting = true;
    Paint();
    FPainting = nested;
}

void TGraphicControl::Changed(const TRect& local) {
    if (FPainting || !FBench) return;
    FBench->Invalidate(
        Rect(local.Left + Left(), local.Top + Top(), local.Right + Left(), local.Bottom + Top()));
}

std::intptr_t TGraphicControl::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
    return WndProc(msg, wParam, lParam);
}

void TGraphicControl::BeginDrag() {
    if (FBench) FBench->BeginDrag(this);
}

bool TGraphicControl::Dragging() const {
    return FBench && FBench->Dragging() && FBench->DragSource() == this;
}
