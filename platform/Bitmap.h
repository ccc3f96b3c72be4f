// TBitmap: an offscreen picture with its own canvas, loadable from the program's pictures by name.
#pragma once

#include "Canvas.h"

#include <QImage>
#include <QString>

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height); // filled white
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Loads a picture of the program by resource name, case-insensitively; false (and empty) if there is
    // none. The picture comes with its key colour already clear and shares its pixels with every other
    // bitmap showing it, until one of them draws into it.
    bool LoadFromResourceName(const QString& name);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    void SetSize(int width, int height); // new pixels are white
    bool Empty() const { return FImage.isNull(); }

    // When set, drawing this bitmap leaves out its transparent colour: the colour of the bottom-left pixel
    // (for a loaded picture, as it was before that colour was made clear).
    bool Transparent = false;
    TColor TransparentColor() const;

    TCanvas Canvas;
    // Premultiplied, as the bench draws fastest.
    const QImage& Image() const { return FImage; }

private:
    QImage FImage;
};
