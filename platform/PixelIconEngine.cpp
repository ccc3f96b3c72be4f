// Crisp icons: a picture repeated pixel by pixel to the size a button, a menu or the screen's scale asks.
#include "PixelIconEngine.h"

#include "platform/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The whole number of screen pixels each picture pixel takes at the size asked: the nearest to a fit,
// and never less than one, so a picture is shown whole where the room is a little smaller than it (the
// strip's 34 px glyph inside a 34 px button's frame).
int Magnification(const QSize& picture, const QSize& asked) {
    const double fit =
        std::min(double(asked.width()) / picture.width(), double(asked.height()) / picture.height());
    return std::max(1, int(std::lround(fit)));
}

QImage Magnified(const QImage& picture, int factor) {
    if (factor == 1) return picture;
    QImage large(picture.size() * factor, picture.format());
    for (int y = 0; y < large.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y / factor));
        auto* out = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x)
            out[x] = in[x / factor];
    }
    return large;
}

} // namespace

TPixelIconEngine::TPixelIconEngine(std::function<QImage()> picture) : FLoad(std::move(picture)) {}

const QImage& TPixelIconEngine::Picture() {
    if (!FLoaded) {
        FLoaded = true;
        FPicture = Pictures::ClearKey(FLoad(), qRgb(255, 255, 255));
    }
    return FPicture;
}

QSize TPixelIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (Picture().isNull() || size.isEmpty()) return QSize();
    return Picture().size() * Magnification(Picture().size(), size);
}

QPixmap TPixelIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (Picture().isNull() || size.isEmpty()) return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(Magnified(Picture(), Magnification(Picture().size(), size)));
    if (mode == QIcon::Disabled) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void TPixelIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
    shown.setDevicePixelRatio(scale);
    const QSizeF logical = QSizeF(shown.size()) / scale;
    const QPointF corner(rect.x() + (rect.width() - logical.width()) / 2,
                         rect.y() + (rect.height() - logical.height()) / 2);
    painter->drawPixmap(corner, shown);
}

QList<QSize> TPixelIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    if (Picture().isNull()) return {};
    return {Picture().size()};
}

bool TPixelIconEngine::isNull() {
    return Picture().isNull();
}

QIconEngine* TPixelIconEngine::clone() const {
    return new TPixelIconEngine(*this);
}

QString TPixelIconEngine::key() const {
    return QStringLiteral("TPixelIconEngine");
}

QIcon PixelIcon(std::function<QImage()> picture) {
    return QIcon(new TPixelIconEngine(std::move(picture)));
}
