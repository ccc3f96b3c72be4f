// TPixelIconEngine: an icon from one small picture that is only ever magnified by repeating its pixels,
// for the tool strip's glyphs and the menu pictures at any zoom or screen scale.
#pragma once

#include <QIconEngine>
#include <QImage>

class TPixelIconEngine : public QIconEngine {
public:
    explicit TPixelIconEngine(QImage picture);

    // The picture at the size asked for (in device pixels), nearest-neighbour, keeping its shape.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The picture's own size: anything else is a magnification of it.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QImage FPicture;
};

// The picture with its white left out, as a crisp icon.
QIcon PixelIcon(const QImage& picture);
