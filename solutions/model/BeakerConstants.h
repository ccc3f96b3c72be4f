// The fixed numbers of the 250 ml beaker's contents: capacity, masses, densities, saturation limits and
// the volume each kind of tick moves.
#pragma once

namespace Beaker {

constexpr long double Capacity = 250.0L;  // ml
constexpr long double EmptyMass = 100.0L; // g, the empty beaker itself

constexpr long double WaterDensity = 1.0L;    // g/ml
constexpr long double EthanolDensity = 0.79L; // g/ml
constexpr long double SaltDensity = 2.16L;    // g/ml
constexpr long double SugarDensity = 1.58L;   // g/ml

constexpr long double SaltSaturation = 36.0L;   // g of salt per 100 ml of liquid
constexpr long double SugarSaturation = 100.0L; // g of sugar per 100 ml of liquid

constexpr long double BottleStep = 0.5L;      // ml per tick from a water or ethanol bottle
constexpr long double BoxStep = 0.01L;        // ml per tick from a salt or sugar box
constexpr long double SolidStep = 0.2L;       // ml per tick of dry solid from another beaker
constexpr long double DissolvePortion = 0.5L; // ml of undissolved solid that may dissolve per tick

} // namespace Beaker
