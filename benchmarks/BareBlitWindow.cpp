// The bare window: premultiplied images, since that is what a program chasing speed in Qt would use.
#include "BareBlitWindow.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

// Each Blit alters one pixel per image, requests that image's rectangle and processes events, so
// that paintEvent can draw it; FRects and FImages share their indexes.
TBareBlitWindow::TBareBlitWindow(QSize size, std::vector<QRect> rects) : FRects(std::move(rects)) {
    // Qt then skips erasing the background, so only the images' rectangles get drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    for (const QRect& r : FRects) {
        QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        FImages.push_back(image);
    }
}

void TBareBlitWindow::Blit() {
    ++FFrame;
    for (std::size_t i = 0; i < FRects.size(); ++i) {
        QImage& image = FImages[i];
        // The column wraps at the image's width: at width 30, frame 31 writes black in column 1.
        image.setPixel(static_cast<int>(FFrame % static_cast<unsigned>(image.width())), 0,
                       FFrame % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        update(FRects[i]);
    }
    QCoreApplication::processEvents();
}

void TBareBlitWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (std::size_t i = 0; i < FRects.size(); ++i)
        if (event->rect().intersects(FRects[i])) painter.drawImage(FRects[i].topLeft(), FImages[i]);
}
