// The fixed numbers of the 10 ml cylinder's contents: its capacity and the volume each kind of source
// gives it in a tick.
#pragma once

namespace SmallCylinder {

constexpr long double Capacity = 10.0L;     // ml
constexpr long double BottleStep = 0.5L;    // ml per tick from a water or ethanol bottle
constexpr long double CylinderStep = 0.25L; // ml per tick from another 10 ml cylinder

} // namespace SmallCylinder
