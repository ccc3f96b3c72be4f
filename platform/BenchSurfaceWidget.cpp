// BenchSurfaceWidget: paints the controls' surfaces and the focus rectangles, and turns Qt's mouse, touch,
// tablet, key, focus and tooltip events into bench input.
#include "BenchSurfaceWidget.h"

#include "Bench.h"
#include "GraphicControl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#if QT_CONFIG(tabletevent)
#include <QTabletEvent>
#endif
#include <QToolTip>
#include <QTouchEvent>

#include <cmath>
#include <optional>
#include <vector>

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

QRect QRectOf(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

TPoint WidgetPixel(QPointF p) {
    return TPoint{static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// The platform's own measures: its press-and-hold time, the distance at which a press becomes a drag, and
// its double click.
THoldGesture::TSettings GestureSettings() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    THoldGesture::TSettings settings;
    settings.HoldMs = hints->mousePressAndHoldInterval();
    settings.HoldSlop = hints->startDragDistance();
    settings.DoubleTapMs = hints->mouseDoubleClickInterval();
    settings.DoubleTapDistance = hints->mouseDoubleClickDistance();
    return settings;
}

} // namespace

BenchSurfaceWidget::BenchSurfaceWidget(TBench* bench, QWidget* parent)
    : QWidget(parent), FBench(bench), FFinger(*this, GestureSettings()), FPen(*this, GestureSettings()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void BenchSurfaceWidget::FitExtent() {
    const QSize extent(FBench->ExtentWidth() * FZoom, FBench->ExtentHeight() * FZoom);
    if (size() != extent) resize(extent);
}

void BenchSurfaceWidget::SetZoom(int zoom) {
    if (zoom < 1 || zoom == FZoom) return;
    FZoom = zoom;
    FitExtent();
    update();
}

// The pixel a point falls in, also left of or above the surface while the mouse is held.
TPoint BenchSurfaceWidget::ToBench(QPointF p) const {
    return TPoint{static_cast<int>(std::floor(p.x() / FZoom)), static_cast<int>(std::floor(p.y() / FZoom))};
}

QRect BenchSurfaceWidget::ToWidget(const TRect& r) const {
    return QRect(r.Left * FZoom, r.Top * FZoom, r.Width() * FZoom, r.Height() * FZoom);
}

// Rectangle by rectangle, each clipped to itself: a single-rectangle clip keeps every image on Qt's fast
// blit, where a clip of several rectangles would take each one through the slow, threaded path. Magnified,
// the painter is scaled by the zoom without smoothing, so every bench pixel is a square of screen pixels
// (at 1x the transform stays the identity and the blit stays fast).
void BenchSurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& exposed : event->region()) {
        painter.resetTransform();
        painter.setClipRect(exposed);
        painter.scale(FZoom, FZoom);
        // The bench pixels the exposed screen pixels fall in.
        const QRect area(QPoint(exposed.left() / FZoom, exposed.top() / FZoom),
                         QPoint(exposed.right() / FZoom, exposed.bottom() / FZoom));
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
    PaintKeyRings(painter, event->region());
    if (FBench->FocusRects().empty()) return;
    painter.resetTransform();
    painter.setClipRegion(event->region());
    painter.scale(FZoom, FZoom);
    // Alternate pixels, as a desktop focus rectangle looks (every other pixel of a checkerboard along the
    // edges); the outline stays inside its rectangle. Drawn as whole bench pixels, so that a magnified
    // outline is squares too.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    std::vector<QRect> dots;
    for (const TRect& r : FBench->FocusRects()) {
        if (r.Width() <= 0 || r.Height() <= 0 || !event->region().intersects(ToWidget(r))) continue;
        dots.clear();
        const auto dot = [&](int x, int y) {
            if ((x - r.Left + y - r.Top) % 2 == 0) dots.emplace_back(x, y, 1, 1);
        };
        for (int x = r.Left; x < r.Right; ++x) {
            dot(x, r.Top);
            if (r.Height() > 1) dot(x, r.Bottom - 1);
        }
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
            dot(r.Left, y);
            if (r.Width() > 1) dot(r.Right - 1, y);
        }
        painter.drawRects(dots.data(), static_cast<int>(dots.size()));
    }
}

// The keyboard's rings, drawn in screen pixels so that they stay crisp at every zoom: the focused item's
// while the bench has the focus, and the target offered while an item is taken up, twice as thick.
void BenchSurfaceWidget::PaintKeyRings(QPainter& painter, const QRegion& region) {
    const auto ring = [&](const TGraphicControl* c, int width) {
        if (!c) return;
        const QRect r = ToWidget(c->BoundsRect());
        if (!region.intersects(r)) return;
        painter.setPen(
            QPen(palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    };
    painter.resetTransform();
    painter.setClipRegion(region);
    if (hasFocus()) ring(FBench->KeyFocus(), 2);
    ring(FBench->KeyTarget(), 4);
}

// Ctrl with the left button acts as the right button does, for one-button mice and pointing devices.
void BenchSurfaceWidget::Press(QMouseEvent* event, bool doubleClick) {
    auto button = ButtonOf(event->button());
    if (!button) return;
    if (*button == TMouseButton::mbLeft) {
        FCtrlLeft = event->modifiers() & Qt::ControlModifier;
        if (FCtrlLeft) button = TMouseButton::mbRight;
    }
    setFocus(Qt::MouseFocusReason);
    FBench->MousePress(*button, ToBench(event->position()), doubleClick);
    AfterInput();
}

void BenchSurfaceWidget::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

void BenchSurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, true);
}

void BenchSurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    FBench->MouseMove(ToBench(event->position()));
    AfterInput();
}

void BenchSurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    auto button = ButtonOf(event->button());
    if (!button) return;
    if (*button == TMouseButton::mbLeft && FCtrlLeft) {
        FCtrlLeft = false;
        button = TMouseButton::mbRight;
    }
    FBench->MouseRelease(*button, ToBench(event->position()));
    AfterInput();
}

// The first finger down is followed until it is lifted; the others are left alone. Every touch is taken,
// so Qt makes no mouse events of it.
void BenchSurfaceWidget::Touch(QTouchEvent* event) {
    if (event->type() == QEvent::TouchBegin) {
        // No finger is down before a touch begins, whatever was missed of the last one.
        FFingerId.reset();
        FFinger.Cancel();
    }
    for (const QEventPoint& point : event->points()) {
        const TPoint at = WidgetPixel(point.position());
        if (!FFingerId && point.state() == QEventPoint::State::Pressed) {
            FFingerId = point.id();
            FFinger.Down(at, event->timestamp());
        } else if (FFingerId == point.id() && point.state() == QEventPoint::State::Released) {
            FFingerId.reset();
            FFinger.Up(at);
        } else if (FFingerId == point.id() && point.state() == QEventPoint::State::Updated) {
            FFinger.Move(at);
        }
    }
    event->accept();
}

#if QT_CONFIG(tabletevent)
// The pen's tip; what it does with its other buttons, and a pen hovering, Qt turns into the mouse's. A Qt
// built without tablet events (the Windows build's) gives a pen as the mouse.
void BenchSurfaceWidget::tabletEvent(QTabletEvent* event) {
    const TPoint at = WidgetPixel(event->position());
    const bool tip = event->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::TabletPress:
        if (FPenDown || !tip) break;
        FPenDown = true;
        FPen.Down(at, event->timestamp());
        event->accept();
        return;
    case QEvent::TabletMove:
        if (!FPenDown) break;
        FPen.Move(at);
        event->accept();
        return;
    case QEvent::TabletRelease:
        if (!FPenDown || !tip) break;
        FPenDown = false;
        FPen.Up(at);
        event->accept();
        return;
    default:
        break;
    }
    // While the tip is down the pen's other buttons do nothing, as no mouse press may come between.
    if (FPenDown)
        event->accept();
    else
        event->ignore();
}
#endif

void BenchSurfaceWidget::GesturePress(TMouseButton button, TPoint p, bool doubleClick) {
    setFocus(Qt::MouseFocusReason);
    FBench->MousePress(button, ToBench(QPointF(p.x, p.y)), doubleClick);
    AfterInput();
}

void BenchSurfaceWidget::GestureMove(TPoint p) {
    FBench->MouseMove(ToBench(QPointF(p.x, p.y)));
    AfterInput();
}

void BenchSurfaceWidget::GestureRelease(TMouseButton button, TPoint p) {
    FBench->MouseRelease(button, ToBench(QPointF(p.x, p.y)));
    AfterInput();
}

void BenchSurfaceWidget::GestureLost() {
    FBench->CaptureLost();
    AfterInput();
}

// The keys on the focused item, each a gesture of the mouse's: the arrows its left-button move, one
// bench pixel (ten with Shift), or, while an item is taken up, the next or previous target; Space its
// click (Shift+Space a double click); Return, the Menu key and Shift+F10 its right button's take-up, and
// Return again the drop; Delete its throw into the waste bin; Escape puts back what is taken up.
void BenchSurfaceWidget::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int step = shift ? 10 : 1;
    bool handled = plain;
    switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Escape:
        if (FBench->Dragging())
            FBench->CancelKey();
        else
            handled = false;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int key = event->key();
        if (FBench->KeyDragging()) {
            FBench->OfferNextTarget(key == Qt::Key_Right || key == Qt::Key_Down);
            break;
        }
        const int dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
        const int dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
        FBench->KeyMove(dx, dy);
        break;
    }
    case Qt::Key_Space:
        FBench->KeyClick(shift);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FBench->KeyDragging())
            FBench->KeyDrop();
        else
            FBench->KeyTakeUp();
        break;
    case Qt::Key_Menu:
        FBench->KeyTakeUp();
        break;
    case Qt::Key_F10:
        if (shift)
            FBench->KeyTakeUp();
        else
            handled = false;
        break;
    case Qt::Key_Delete:
        FBench->KeyDiscard();
        break;
    default:
        handled = false;
        break;
    }
    if (!handled) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    AfterInput();
}

// Tab and Shift+Tab go through the items, or while one is taken up through the targets that take it;
// past the last item (or before the first) the focus leaves the bench for the tool strip.
bool BenchSurfaceWidget::focusNextPrevChild(bool next) {
    if (FBench->KeyDragging()) {
        FBench->OfferNextTarget(next);
        return true;
    }
    if (FBench->MoveKeyFocus(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

// Coming in by Tab the first item takes the focus, by Shift+Tab the last; a click leaves it where it was.
void BenchSurfaceWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const std::vector<TGraphicControl*> order = FBench->KeyOrder();
    if (event->reason() == Qt::TabFocusReason && !order.empty())
        FBench->SetKeyFocus(order.front());
    else if (event->reason() == Qt::BacktabFocusReason && !order.empty())
        FBench->SetKeyFocus(order.back());
    if (const TGraphicControl* c = FBench->KeyFocus()) update(ToWidget(c->BoundsRect()));
}

void BenchSurfaceWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    LoseCapture();
    if (const TGraphicControl* c = FBench->KeyFocus()) update(ToWidget(c->BoundsRect()));
}

bool BenchSurfaceWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Accepted only where a hint is shown, as QWidget does: an accepted tool-tip event opens Qt's
        // two-second window of quick hints (QApplication's fall-asleep timer), a wake-up at rest when
        // nothing was shown.
        const auto* help = static_cast<QHelpEvent*>(event);
        const TGraphicControl* c = FBench->ControlAt(ToBench(help->pos()));
        if (c && c->ShowHint() && !c->Hint().isEmpty()) {
            QToolTip::showText(help->globalPos(),
                               QCoreApplication::translate("Lab", c->Hint().toUtf8().constData()), this,
                               ToWidget(c->BoundsRect()));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // A touchpad's points are not places on the bench.
        if (static_cast<QTouchEvent*>(event)->device()->type() != QInputDevice::DeviceType::TouchScreen)
            break;
        Touch(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchCancel:
        FFingerId.reset();
        FFinger.Cancel();
        return true;
    case QEvent::WindowDeactivate:
        LoseCapture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BenchSurfaceWidget::LoseCapture() {
    FFinger.Cancel();
    FPen.Cancel();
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
