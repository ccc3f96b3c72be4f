// The fixed numbers of the test tube's contents: its capacity, the volume each kind of source gives in a
// tick, and the portion of solid that may dissolve in a tick.
#pragma once

#include "core/SourceKind.h"

namespace Tube {

constexpr long double Capacity = 30.0L; // ml

constexpr long double BoxStep = 0.1L;            // ml of solid per tick from a reagent box
constexpr long double BottleStep = 0.5L;         // ml of liquid per tick from a water or ethanol bottle
constexpr long double SmallCylinderStep = 0.25L; // ml of liquid per tick from the 10 ml cylinder

constexpr long double DissolvePortion = 0.05L; // ml of undissolved solid that may dissolve per tick
// Water and ethanol alike are taken at this density when the saturation limit is worked out.
constexpr long double LiquidDensity = 1.0L; // g/ml

// The step a source of this kind gives in one tick; 0 for kinds that never pour into a tube.
constexpr long double StepOf(TSourceKind kind) {
    switch (kind) {
    case TSourceKind::Box:
        return BoxStep;
    case TSourceKind::Bottle:
        return BottleStep;
    case TSourceKind::SmallCylinder:
        return SmallCylinderStep;
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        break;
    }
    return 0.0L;
}

} // namespace Tube
