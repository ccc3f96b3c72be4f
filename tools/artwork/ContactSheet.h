// The contact sheet: every picture side by side on white, at full size and doubled, and the pictures
// with contents shown filled, for a person to look over.
#pragma once

#include "Artwork.h"

#include <QImage>

namespace ContactSheet {

QImage Render(const TPictures& pictures);

} // namespace ContactSheet
