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
// Where each text's ink stays, whatever the face: the window's aqua (x 3 to 28, y 3 to 30) less a pixel
// along its black frame, the value above the unit's top with a pixel between them, right and bottom left
// out; both lie inside Window.
constexpr TRect ValueBox{4, 4, 28, UnitTop - 1};
constexpr TRect UnitBox{4, UnitTop, 28, 29};

// The texts' face: the value in 8 pt (11 pixels), the unit in 7 pt (9 pixels), each smaller only when it
// does not fit its box.
inline constexpr char Face[] = "Arial";
constexpr int ValueSize = 8;
constexpr int UnitSize = 7;

// One decimal in the user's decimal separator.
QString ReadingText(long double value);

// Fills `probe` with the picture and, in its display square, the reading over the unit, each centred on
// the span from its top and moved or made smaller as far as it takes to keep its ink inside its box.
void ComposeProbe(TBitmap& probe, const TBitmap& picture, long double value, const QString& unit);

} // namespace PycnometerDrawing
