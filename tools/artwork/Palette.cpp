// The sixteen colours and the palette test.
#include "Palette.h"

#include <array>

namespace Palette {

// Tests colours against the sixteen constants; KeepsTo stops at the first pixel that fails, and a
// picture without pixels passes.
bool Contains(QRgb colour) {
    static constexpr std::array<QRgb, 16> all = {Black,  Maroon, Green, Olive,  Navy, Purple,  Teal, Gray,
                                                 Silver, Red,    Lime,  Yellow, Blue, Fuchsia, Aqua, White};
    // The constants from qRgb are opaque, so alpha is forced to match and plays no part.
    colour |= 0xFF000000u;
    for (QRgb c : all)
        if (c == colour) return true;
    return false;
}

bool KeepsTo(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!Contains(picture.pixel(x, y))) return false;
    return true;
}

} // namespace Palette
