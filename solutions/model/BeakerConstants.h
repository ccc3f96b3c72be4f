// The fixed numbers of the 250 ml beaker's contents: capacity, masses, densities, saturation limits and
// the volume each kind of tick moves.
#pragma once

#include "core/Densities.h"

namespace Beaker {

constexpr long double Capacity = 250.0L;  // ml
constexpr long double EmptyMass = 100.0L; // g, the empty beaker itself

constexpr long double WaterDensity = SubstanceDensity(TMatterCode::Water);     // g/ml
constexpr long double EthanolDensity = SubstanceDensity(TMatterCode::Ethanol); // g/ml
constexpr long double SaltDensity = SubstanceDensity(TMatterCode::Salt);       // g/ml
constexpr long double SugarDensity = SubstanceDensity(TMatterCode::Sugar);     // g/ml

constexpr long double SaltSaturation = 36.0L;   // g of salt per 100 ml of liquid
constexpr long double SugarSaturation = 100.0L; // g of sugar per 100 ml of liquid

constexpr long double BottleStep = 0.5L;      // ml per tick from a water or ethanol bottle
constexpr long double VesselStep = 0.5L;      // ml per tick of liquid from another beaker or a cylinder
constexpr long double BoxStep = 0.01L;        // ml per tick from a salt or sugar box
constexpr long double SolidStep = 0.2L;       // ml per tick of dry solid from another beaker
constexpr long double DissolvePortion = 0.5L; // ml of undissolved solid that may dissolve per tick

} // namespace Beaker
