// BenchSurfaceWidget: paints the controls' surfaces and the focus rectangles, and turns Qt's mouse, key,
// focus and tooltip events into bench input.
#include "BenchSurfaceWidget.h"

#include "Bench.h"
#include "GraphicControl.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <optional>

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

TPoint PointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return TPoint{p.x(), p.y()};
}

QRect QRectOf(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

BenchSurfaceWidget::BenchSurfaceWidget(TBench* bench, QWidget* parent) : QWidget(parent), FBench(bench) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void BenchSurfaceWidget::FitExtent() {
    const QSize extent(FBench->ExtentWidth(), FBench->ExtentHeight());
    if (size() != extent) resize(extent);
}

// Rectangle by rectangle, each clipped to itself: a single-rectangle clip keeps every image on Qt's fast
// blit, where a clip of several rectangles would take each one through the slow, threaded path.
void BenchSurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
        for (TGraphicControl* c : FBench->Controls()) {
            const QRect bounds = QRectOf(c->BoundsRect());
            const QRect part = bounds & area;
            if (part.isEmpty()) continue;
            const QImage& surface = c->Surface();
            if (!surface.isNull())
                painter.drawImage(part.topLeft(), surface, part.translated(-bounds.topLeft()));
        }
    }
    if (FBench->FocusRects().empty()) return;
    painter.setClipRegion(event->region());
    // Alternate pixels, as a desktop focus rectangle looks; the outline stays inside its rectangle.
    QPen dotted(Qt::black);
    dotted.setWidth(0);
    dotted.setDashPattern({1.0, 1.0});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    for (const TRect& r : FBench->FocusRects())
        if (r.Width() > 0 && r.Height() > 0) painter.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
}

void BenchSurfaceWidget::Press(QMouseEvent* event, bool doubleClick) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    setFocus(Qt::MouseFocusReason);
    FBench->MousePress(*button, PointOf(event), doubleClick);
    AfterInput();
}

void BenchSurfaceWidget::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

void BenchSurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, true);
}

void BenchSurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    FBench->MouseMove(PointOf(event));
    AfterInput();
}

void BenchSurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button) return;
    FBench->MouseRelease(*button, PointOf(event));
    AfterInput();
}

void BenchSurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && FBench->Dragging()) {
        FBench->CancelKey();
        AfterInput();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BenchSurfaceWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    LoseCapture();
}

bool BenchSurfaceWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const TGraphicControl* c = FBench->ControlAt(TPoint{help->pos().x(), help->pos().y()});
        if (c && c->ShowHint() && !c->Hint().isEmpty())
            QToolTip::showText(help->globalPos(), c->Hint(), this, QRectOf(c->BoundsRect()));
        else
            QToolTip::hideText();
        return true;
    }
    case QEvent::WindowDeactivate:
        LoseCapture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BenchSurfaceWidget::LoseCapture() {
    const bool gesture = FBench->Dragging() || FBench->ButtonHeld(TMouseButton::mbLeft) ||
                         FBench->ButtonHeld(TMouseButton::mbRight) ||
                         FBench->ButtonHeld(TMouseButton::mbMiddle);
    if (!gesture) return;
    FBench->CaptureLost();
    AfterInput();
}

void BenchSurfaceWidget::AfterInput() {
    FBench->FlushDestroyed();
    switch (FBench->CurrentCursor()) {
    case TCursor::crDrag:
        setCursor(Qt::DragMoveCursor);
        break;
    case TCursor::crNoDrop:
        setCursor(Qt::ForbiddenCursor);
        break;
    case TCursor::crHandPoint:
        setCursor(Qt::PointingHandCursor);
        break;
    case TCursor::crDefault:
        setCursor(Qt::ArrowCursor);
        break;
    }
}
