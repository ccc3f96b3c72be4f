// The balance's look: which of its two frames it shows, and the reading written into the display window
// of the "on" frame.
#pragma once

#include "platform/Types.h"

#include <QString>

class TBitmap;

namespace BalanceDrawing {

// Each of the picture's two frames, "off" on the left and "on" on the right; the balance is one frame wide.
constexpr int FrameWidth = 145;

// In a frame's own pixels. The display window the reading is written in, as it is cleared before each
// reading (right and bottom left out), and the switch, from x 85 to 120 and y 62 to 78 with both ends in.
constexpr TRect Window{16, 39, 128, 55};
constexpr TRect Switch{85, 62, 121, 79};
// Where the reading's ink stays, whatever the face: the window's aqua (x 16 to 128, y 39 to 54) less a
// pixel along its black frame, right and bottom left out.
constexpr TRect ReadingBox{17, 40, 128, 54};

// The reading's face: 10 pt bold, 13 pixels, smaller only for a reading that does not fit its box.
inline constexpr char Face[] = "Arial";
constexpr int FaceSize = 10;

// Two decimals in the user's decimal separator, no thousands separator, then " g".
QString ReadingText(long double grams);

// Fills `frame` with the frame of the picture the balance shows: the "off" frame with its empty window,
// or the "on" frame with the reading centred in its window from its top, moved or made smaller as far as it
// takes to keep its ink inside ReadingBox.
void ComposeFrame(TBitmap& frame, const TBitmap& picture, bool switchedOn, long double grams);

} // namespace BalanceDrawing
