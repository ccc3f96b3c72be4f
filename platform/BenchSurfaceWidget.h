// BenchSurfaceWidget: the widget inside a bench view that shows the bench's content and takes its input,
// magnified by a whole zoom factor: each bench pixel is a square of zoom by zoom widget pixels.
#pragma once

#include "HoldGesture.h"
#include "Types.h"

#include <QWidget>

#include <optional>

class QPainter;
class QRegion;
class QTouchEvent;
class TBench;

class BenchSurfaceWidget : public QWidget, private TGestureSink {
public:
    BenchSurfaceWidget(TBench* bench, QWidget* parent);

    // Follows the bench's content size.
    void FitExtent();

    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);
    // A widget point as a bench point (the bench pixel it falls in), and a bench rectangle as widget pixels.
    TPoint ToBench(QPointF p) const;
    QRect ToWidget(const TRect& r) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
#if QT_CONFIG(tabletevent)
    void tabletEvent(QTabletEvent* event) override;
#endif
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintKeyRings(QPainter& painter, const QRegion& region);
    void Press(QMouseEvent* event, bool doubleClick);
    void Touch(QTouchEvent* event);
    void GesturePress(TMouseButton button, TPoint p, bool doubleClick) override;
    void GestureMove(TPoint p) override;
    void GestureRelease(TMouseButton button, TPoint p) override;
    void GestureLost() override;
    void AfterInput();
    void LoseCapture();

    TBench* FBench;
    int FZoom = 1;
    // The left press was made with Ctrl and went to the bench as the right button's, and so does its
    // release, whatever Ctrl does meanwhile.
    bool FCtrlLeft = false;
    // The finger followed (the first one down; others are left alone) and the pen, in widget pixels.
    THoldGesture FFinger;
    std::optional<int> FFingerId;
    THoldGesture FPen;
    bool FPenDown = false;
};
