// TBareBlitWindow: the yardstick of the bench benchmarks, a bare Qt window that repaints images of given
// sizes at given places, as a program with no bench of its own would.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

class TBareBlitWindow : public QWidget {
public:
    // One image for every rectangle, drawn at that rectangle.
    TBareBlitWindow(QSize size, std::vector<QRect> rects);

    // Changes every image a little, asks for their rectangles and lets the window paint them.
    void Blit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QRect> FRects;
    std::vector<QImage> FImages;
    unsigned FFrame = 0;
};
