// The fixed numbers of the 100 ml cylinder's contents; the substances' densities and saturation limits
// are the lab's, in BeakerConstants.h.
#pragma once

namespace Cylinder {

constexpr long double Capacity = 100.0L;  // ml
constexpr long double EmptyMass = 100.0L; // g, the empty cylinder itself
constexpr long double BottleStep = 0.5L;  // ml per tick from a water or ethanol bottle

} // namespace Cylinder
