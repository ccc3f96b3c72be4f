// Setting formulas with subscripts in the two pixel fonts.
#include "Lettering.h"

namespace Lettering {
namespace {

// Calls place(text, size, advance, drop) for each run of the formula, in order.
template <typename TPlace> void Walk(const QString& formula, TPlace place) {
    // Sets a formula one character at a time. Walk hands out each glyph with its size, advance and
    // drop; FormulaWidth and Formula both rely on it, so measuring and drawing agree.
    int along = 0;
    for (int i = 0; i < formula.size(); ++i) {
        // An underscore at the very end has nothing to lower and is set as an ordinary character.
        const bool subscript = formula[i] == '_' && i + 1 < formula.size();
        if (subscript) ++i;
        const PixelFont::TSize size = subscript ? PixelFont::TSize::Small : PixelFont::TSize::Regular;
        const QString glyph(formula[i]);
        place(glyph, size, along, subscript ? 4 : 0);
        along += PixelFont::Width(glyph, size) + 1;
    }
}

} // namespace

int FormulaWidth(const QString& formula) {
    int width = 0;
    Walk(formula, [&](const QString& glyph, PixelFont::TSize size, int along, int) {
        // The last run wins, without the blank column after it: CuSO_4 gives 24 + 3 = 27, an empty
        // formula 0.
        width = along + PixelFont::Width(glyph, size);
    });
    return width;
}

void Formula(TSketch& sketch, int x, int y, const QString& formula, QRgb colour,
             TSketch::TDirection direction) {
    Walk(formula, [&](const QString& glyph, PixelFont::TSize size, int along, int drop) {
        if (direction == TSketch::TDirection::LeftToRight)
            sketch.Text(x + along, y + drop, glyph, colour, size);
        else
            sketch.Text(x + drop, y - along, glyph, colour, size, 1, 1, direction);
    });
}

void CentredFormula(TSketch& sketch, int x1, int x2, int y, const QString& formula, QRgb colour) {
    Formula(sketch, x1 + (x2 - x1 + 1 - FormulaWidth(formula)) / 2, y, formula, colour);
}

} // namespace Lettering
