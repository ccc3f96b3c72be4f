// TPixelIconEngine: an icon from one small picture that is only ever magnified by repeating its pixels,
// for the tool strip's glyphs and the menu pictures at any zoom or screen scale.
#pragma once

#include <QIconEngine>
#include <QImage>

#include <functional>

class TPixelIconEngine : public QIconEngine {
public:
    // The picture is asked for when the icon is first measured or drawn, and kept: a menu's pictures
    // are read when the menu first opens, not while the window starts.
    explicit TPixelIconEngine(std::function<QImage()> picture);

    // The picture at the size asked for (in device pixels), each of its pixels a square of whole screen
    // pixels: the nearest whole magnification, at least its own size.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The picture's own size: anything else is a magnification of it.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    const QImage& Picture();

    std::function<QImage()> FLoad;
    bool FLoaded = false;
    QImage FPicture;
};

// The picture with its white left out, as a crisp icon; the picture is made when first needed.
QIcon PixelIcon(std::function<QImage()> picture);
