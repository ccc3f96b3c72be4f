// The pycnometer's look: its picture with the reading and the unit written into the display square.
#pragma once

#include "platform/Types.h"

#include <QString>

class TBitmap;

namespace PycnometerDrawing {

// The part of the aqua display window cleared before each reading (right and bottom left out), and the
// span both texts are centred in: 23 pixels from x 5, so on x 16.5 of the 32-pixel-wide probe.
constexpr TRect Window{3, 3, 28, 29};
constexpr int TextLeft = 5;
constexpr int TextSpan = 23;
constexpr int ValueTop = 4;
constexpr int UnitTop = 17;

// One decimal in the user's decimal separator.
QString ReadingText(long double value);

// Fills `probe` with the picture and, in its display square, the reading over the unit. Starting from the
// picture every time, a text wider than the window leaves nothing behind on the frame.
void ComposeProbe(TBitmap& probe, const TBitmap& picture, long double value, const QString& unit);

} // namespace PycnometerDrawing
