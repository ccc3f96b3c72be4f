// Reading black text off a picture as a person would, for tests of what a window really shows.
#pragma once

#include "platform/Types.h"

#include <QImage>
#include <QString>

// The text inside an area of an image, read glyph by glyph from the left: each glyph must be one of the
// alphabet's characters, whole, as the face writes it alone in a size of `pixels` or less (the largest
// that reads is taken), all standing on one line, and together they must make up all the ink of the area
// (neighbours may share a column, as "v/v" does). A text with a glyph cut off, or with any ink that is no
// glyph's, reads empty.
QString ReadText(const QImage& image, const TRect& area, const QString& face, const QString& alphabet,
                 int pixels);
