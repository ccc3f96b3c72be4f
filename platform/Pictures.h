// The program's pictures, found by name without regard to case; embedded decoded, they are read in place.
#pragma once

#include "core/Color.h"

#include <QImage>
#include <QSet>
#include <QString>

namespace Pictures {

// The picture of that name as it is stored, or a null image when the program has none.
QImage Load(const QString& name);

// Whether the program has a picture of that name, without reading it.
bool Exists(const QString& name);

// A picture ready to be drawn transparent: its key colour, the colour of its bottom-left pixel, turned
// clear, premultiplied so that it draws on Qt's fast path. Made once per name; every item showing the
// picture shares the one image until it draws into it.
struct TKeyed {
    QImage Image; // null when the program has no such picture
    TColor Key = clWhite;
};
TKeyed LoadKeyed(const QString& name);

// The picture with every pixel of the key colour (compared without alpha) turned clear, the rest
// premultiplied.
QImage ClearKey(const QImage& picture, QRgb key);

// Tests and failure drills: names listed here load as missing. Compared without regard to case.
void SetHidden(const QSet<QString>& lowerCaseNames);

} // namespace Pictures
