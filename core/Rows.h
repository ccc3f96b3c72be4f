// The number of content rows a volume fills: volume / per-row volume, to the nearest whole number with
// halves going to the even neighbour (7.5 ml at 5 ml a row gives 2 rows, 12.5 ml gives 2 as well).
#pragma once

#include <cmath>

inline int RowCount(long double volume, long double perRow) {
    // nearbyint rounds in the current rounding mode, which is to-nearest-even; std::round would not do.
    const long double rows = std::nearbyint(volume / perRow);
    // Nothing, or a quotient that is no number, draws no row; no table has anywhere near 10000 rows.
    if (!(rows > 0)) return 0;
    return rows < 10000 ? static_cast<int>(rows) : 10000;
}
