// Two small pixel fonts (5 by 7 letters, and 3 by 5 figures with a few 4 by 5 capitals) for the lettering on
// labels and scales: drawn pixel by pixel, so the lettering is crisp and identical on every machine.
#pragma once

#include <QString>
#include <QStringList>

namespace PixelFont {

enum class TSize { Regular, Small };

// The rows of one glyph, top first, '#' for ink; an empty list when the font has no such character.
const QStringList& Glyph(QChar c, TSize size);

int Height(TSize size);
// Width in pixels of the text set with one blank column between glyphs.
int Width(const QString& text, TSize size);

} // namespace PixelFont
