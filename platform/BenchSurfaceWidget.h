// BenchSurfaceWidget: the widget inside a bench view that shows the bench's content and takes its input.
#pragma once

#include <QWidget>

class TBench;

class BenchSurfaceWidget : public QWidget {
public:
    BenchSurfaceWidget(TBench* bench, QWidget* parent);

    // Follows the bench's content size.
    void FitExtent();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Press(QMouseEvent* event, bool doubleClick);
    void AfterInput();
    void LoseCapture();

    TBench* FBench;
};
