// Chemical formulas in the pixel font: "CuSO_4" sets the figure after '_' as a small lowered subscript.
#pragma once

#include "Sketch.h"

#include <QString>

namespace Lettering {

int FormulaWidth(const QString& formula);
// The formula with its top-left corner at (x, y), drawn left to right or turned a quarter left.
void Formula(TSketch& sketch, int x, int y, const QString& formula, QRgb colour,
             TSketch::TDirection direction = TSketch::TDirection::LeftToRight);
void CentredFormula(TSketch& sketch, int x1, int x2, int y, const QString& formula, QRgb colour);

} // namespace Lettering
