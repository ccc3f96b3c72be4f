// The concentration rule the beaker and the 100 ml cylinder share: salt or sugar in g per 100 ml of
// liquid, ethanol in ml per 100 ml of liquid, chosen by the composition code.
#pragma once

#include "core/Matterial.h"

#include <optional>

// Salt or sugar from all the solid put in, so that the cap (36 or 100) is reached exactly at saturation,
// and the cap without liquid; ethanol as a share of the liquid, 100 when the two are equal (also both 0).
// None for water alone and for the empty code: those keep the value they have.
std::optional<long double> ConcentrationOf(TMatterCode code, long double liquid, long double ethanol,
                                           long double solid);
