// The vessel-to-vessel liquid step, written once for every pair of the lab's vessels: beaker or 100 ml
// cylinder into beaker or 100 ml cylinder.
#pragma once

#include "VesselTransfer.h"

class TVesselSource;

// Moves one step of liquid from source into target, a vessel of the given capacity: a full 0.5 ml, what
// the source has left, or what still fits. The dissolved salt or sugar and the ethanol travel in
// proportion to the liquid, its mass by the source's density. The caller then updates the target's
// concentration.
TPourResult PourLiquidBetween(TVesselSource& source, TVesselSource& target, long double capacity);
