// The sizes of the lab's graduated cylinders, given to each cylinder's contents as data, and the 100 ml
// cylinder's own; the substances' densities and saturation limits are the lab's, in BeakerConstants.h.
#pragma once

// What tells one graduated cylinder from another: how much it holds, what the glass weighs and the
// volume each kind of tick moves into it.
struct TCylinderSizes {
    long double Capacity;   // ml
    long double EmptyMass;  // g, the empty cylinder itself
    long double BottleStep; // ml per tick from a water or ethanol bottle
    long double VesselStep; // ml per tick of liquid from a beaker or another cylinder
};

namespace Cylinder {

constexpr long double Capacity = 100.0L;  // ml
constexpr long double EmptyMass = 100.0L; // g, the empty cylinder itself
constexpr long double BottleStep = 0.5L;  // ml per tick from a water or ethanol bottle
constexpr long double VesselStep = 0.5L;  // ml per tick of liquid from a beaker or another cylinder

// The 100 ml cylinder's sizes, as its contents take them.
constexpr TCylinderSizes Sizes{Capacity, EmptyMass, BottleStep, VesselStep};

} // namespace Cylinder
