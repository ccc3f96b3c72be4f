// TGraphicControl: bounds, stacking, the retained surface and the link to the bench that shows it.
#include "GraphicControl.h"

#include "Bench.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// A rectangle in the item's own pixels, in bench pixels.
TRect Moved(const TRect& r, int dx, int dy) {
    return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

} // namespace

TGraphicControl::TGraphicControl(TBench* owner) : Canvas(&FSurface), FBench(owner) {
    Canvas.OnChange = [this](const TRect& r) { Changed(r); };
    Canvas.OnFocusRect = [this](const TRect& r) {
        if (FBench) FBench->ToggleFocusRect(this, Moved(r, Left(), Top()));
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
        FSurface =
            width > 0 && height > 0 ? QImage(width, height, QImage::Format_ARGB32_Premultiplied) : QImage();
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
    if (!FSurfaceValid) PaintSurface(true);
    return FSurface;
}

TAccessibleFacts TGraphicControl::AccessibleFacts() const {
    return {QCoreApplication::translate("Lab", FHint.toUtf8().constData()), QString(), false};
}

void TGraphicControl::WorkChanged() {
    if (FBench) FBench->ControlChanged(this, TBench::TControlChange::Work);
}

// What it shows may say something else now, also where nobody sees it.
void TGraphicControl::Invalidate() {
    if (FBench && !FPainting) FBench->ControlChanged(this, TBench::TControlChange::Look);
    FSurfaceValid = false;
    if (FBench) FBench->Invalidate(FBounds);
}

void TGraphicControl::Repaint() {
    const bool nested = FPainting;
    if (FBench && !nested) FBench->ControlChanged(this, TBench::TControlChange::Look);
    if (!nested && FBench && !FBench->InView(FBounds)) {
        FSurfaceValid = false;
        return;
    }
    // Off the screen the window keeps what it is asked to show again, and paints it when it is back.
    if (!nested && FBench && !FBench->OnScreen()) {
        FSurfaceValid = false;
        FBench->Invalidate(FBounds);
        return;
    }
    FPresented = false;
    PaintSurface(false);
    if (FBench && !nested && !FPresented) FBench->Invalidate(FBounds);
}

void TGraphicControl::PaintSurface(bool forScreen) {
    FSurfaceValid = true;
    if (!FPaintsWholeRect) FSurface.fill(Qt::transparent);
    // Paint() may run inside the bench's own paint; asking for another one from there would never settle.
    const bool nested = FPainting;
    const bool wasForScreen = FPaintingForScreen;
    FPainting = true;
    FPaintingForScreen = forScreen || wasForScreen;
    Paint();
    FPainting = nested;
    FPaintingForScreen = wasForScreen;
}

void TGraphicControl::PresentFrame(const QImage& frame) {
    FPresented = true;
    if (FSurface.isNull()) return;
    if (frame.size() != FSurface.size() || frame.depth() != 32) {
        // Not a frame of this control: drawn over the surface as it comes, and shown whole.
        Canvas.CopyRect(Rect(0, 0, Width(), Height()), TCanvas(const_cast<QImage*>(&frame)),
                        Rect(0, 0, Width(), Height()));
        ShowAgain(Rect(0, 0, Width(), Height()));
        return;
    }
    const int width = FSurface.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    uchar* bits = FSurface.bits();
    // Rows that changed are gathered into bands; a band goes on across a few unchanged rows, so that a
    // frame gives a handful of rectangles rather than one per row.
    constexpr int BandGap = 8;
    TRect band;
    bool open = false;
    int lastChanged = -1;
    for (int y = 0; y < FSurface.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * FSurface.bytesPerLine());
        if (std::memcmp(from, to, rowBytes) == 0) {
            if (open && y - lastChanged > BandGap) {
                ShowAgain(band);
                open = false;
            }
            continue;
        }
        int left = 0;
        while (from[left] == to[left])
            ++left;
        int right = width;
        while (from[right - 1] == to[right - 1])
            --right;
        std::memcpy(to + left, from + left, static_cast<std::size_t>(right - left) * sizeof(QRgb));
        if (!open) {
            band = Rect(left, y, right, y + 1);
            open = true;
        } else {
            band = Rect(std::min(band.Left, left), band.Top, std::max(band.Right, right), y + 1);
        }
        lastChanged = y;
    }
    if (open) ShowAgain(band);
}

// A paint for the screen shows the whole surface anyway.
void TGraphicControl::ShowAgain(const TRect& local) {
    if (FPaintingForScreen || !FBench) return;
    FBench->Invalidate(Moved(local, Left(), Top()));
}

void TGraphicControl::Changed(const TRect& local) {
    if (FPainting || !FBench) return;
    FBench->Invalidate(Moved(local, Left(), Top()));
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
