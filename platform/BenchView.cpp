// TBenchView: the white scroll box around a bench, keeping the bench told of its visible part.
#include "BenchView.h"

#include "Bench.h"
#include "BenchAccessible.h"
#include "BenchSurfaceWidget.h"
#include "GraphicControl.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// Tells the view when its viewport changes size, which scroll bars coming and going also do.
class TViewportWatch : public QObject {
public:
    TViewportWatch(QObject* parent, std::function<void()> onResize)
        : QObject(parent), FOnResize(std::move(onResize)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) FOnResize();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FOnResize;
};

} // namespace

TBenchView::TBenchView(QWidget* parent) : QScrollArea(parent), FBench(new TBench) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    viewport()->setAutoFillBackground(true);

    FSurface = new BenchSurfaceWidget(FBench, this);
    setWidget(FSurface);
    FAccessible = std::make_unique<TBenchAccessible>(FBench, FSurface);
    FBench->OnControlChanged = [this](TGraphicControl* c, TBench::TControlChange change) {
        FAccessible->ControlChanged(c, change);
    };
    FBench->OnInvalidate = [this](const TRect& r) { FSurface->update(FSurface->ToWidget(r)); };
    // Qt paints a window only while it is mapped: shown, and not minimized.
    FBench->OnScreenAsked = [this] {
        return window()->isVisible() && window()->testAttribute(Qt::WA_Mapped);
    };
    FBench->OnExtentChanged = [this] { FSurface->FitExtent(); };
    // Queued behind the event in progress; the surface as context drops it if the view goes first.
    FBench->OnDestroyPending = [this] {
        QTimer::singleShot(0, FSurface, [this] { FBench->FlushDestroyed(); });
    };
    // The item the keyboard is at, or the target it offers, is scrolled into view.
    FBench->OnKeyFocusChanged = [this] {
        FAccessible->KeyFocusChanged();
        const TGraphicControl* c = FBench->KeyTarget() ? FBench->KeyTarget() : FBench->KeyFocus();
        if (!c) return;
        const QRect r = FSurface->ToWidget(c->BoundsRect());
        ensureVisible(r.center().x(), r.center().y(), r.width() / 2, r.height() / 2);
    };
    viewport()->installEventFilter(new TViewportWatch(this, [this] {
        if (FBench) TellClientSize();
    }));
    TellClientSize();
    FSurface->FitExtent();
}

TBenchView::~TBenchView() {
    // The surface goes first, so no event of its own teardown reaches a half-destroyed bench; the controls
    // then go without telling anyone about repaints.
    FBench->OnInvalidate = nullptr;
    FBench->OnScreenAsked = nullptr;
    FBench->OnExtentChanged = nullptr;
    FBench->OnDestroyPending = nullptr;
    FBench->OnKeyFocusChanged = nullptr;
    FBench->OnControlChanged = nullptr;
    FAccessible.reset();
    delete takeWidget();
    FSurface = nullptr;
    delete FBench;
    FBench = nullptr;
}

QSize TBenchView::sizeHint() const {
    return FSurface ? FSurface->size() : QSize();
}

QWidget* TBenchView::Surface() const {
    return FSurface;
}

int TBenchView::Zoom() const {
    return FSurface->Zoom();
}

void TBenchView::SetZoom(int zoom) {
    if (zoom < 1 || zoom == Zoom()) return;
    const TPoint origin = FBench->VisibleOrigin();
    FSurface->SetZoom(zoom);
    TellClientSize();
    horizontalScrollBar()->setValue(origin.x * zoom);
    verticalScrollBar()->setValue(origin.y * zoom);
}

// Whole bench pixels only: a part of a pixel at the edge is not part of the visible bench.
void TBenchView::TellClientSize() {
    FBench->SetClientSize(viewport()->width() / Zoom(), viewport()->height() / Zoom());
}

void TBenchView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    TellClientSize();
}

void TBenchView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    FBench->SetVisibleOrigin(
        TPoint{horizontalScrollBar()->value() / Zoom(), verticalScrollBar()->value() / Zoom()});
}
