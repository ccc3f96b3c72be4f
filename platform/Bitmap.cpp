// TBitmap: a white offscreen picture, or one of the program's pictures loaded by name.
#include "Bitmap.h"

#include "Pictures.h"

#include <QPainter>

// The canvas is given the address of FImage, so loading and resizing assign a new image to that
// same member and later drawing lands in it.
TBitmap::TBitmap() : Canvas(&FImage) {}

TBitmap::TBitmap(int width, int height) : Canvas(&FImage) {
    SetSize(width, height);
}

bool TBitmap::LoadFromResourceName(const QString& name) {
    const Pictures::TKeyed picture = Pictures::LoadKeyed(name);
    FImage = picture.Image;
    // A failed load also switches the key off, so none is left over from an earlier picture.
    Canvas.SetClearIsKey(!FImage.isNull(), picture.Key);
    return !FImage.isNull();
}

void TBitmap::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        FImage = QImage();
        Canvas.SetClearIsKey(false);
        return;
    }
    if (FImage.width() == width && FImage.height() == height) return;
    QImage resized(width, height, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::white);
    if (!FImage.isNull()) {
        QPainter painter(&resized);
        // Copies clear pixels as clear; the default blending would turn them white, though the
        // canvas still treats clear as the key.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, FImage);
    }
    FImage = resized;
}

TColor TBitmap::TransparentColor() const {
    // The corner pixel may itself have been cleared, so the remembered key answers instead.
    if (Canvas.ClearIsKey()) return Canvas.Key();
    if (FImage.isNull()) return clWhite;
    const QRgb rgb = FImage.pixel(0, FImage.height() - 1);
    return RGB(static_cast<unsigned>(qRed(rgb)), static_cast<unsigned>(qGreen(rgb)),
               static_cast<unsigned>(qBlue(rgb)));
}
