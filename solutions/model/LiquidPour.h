// The liquid steps written once for the lab's vessels: from a water or ethanol bottle into a beaker or a
// cylinder, and from a beaker or a cylinder into either. Each vessel gives its own capacity and step.
#pragma once

#include "VesselTransfer.h"

class TAmountSource;
class TVesselSource;

// Moves one step of water or ethanol from bottle into target, a vessel of the given capacity: a full step,
// what the bottle has left, or what still fits. The caller then updates the target's concentration.
TPourResult PourFromBottleInto(TAmountSource& bottle, TVesselSource& target, long double capacity,
                               long double step);

// Moves one step of liquid from source into target, a vessel of the given capacity: a full step (the
// target's, for liquid from another vessel), what the source has left, or what still fits. The dissolved
// salt or sugar and the ethanol travel in proportion to the liquid, its mass by the source's density. The
// caller then updates the target's concentration.
TPourResult PourLiquidBetween(TVesselSource& source, TVesselSource& target, long double capacity,
                              long double step);
