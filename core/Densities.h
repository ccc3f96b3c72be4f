// The density of each pure substance, by its code, in g/ml, as the substance table gives it: the vessels'
// rules take theirs from here, and so does whatever turns a volume of a substance into grams.
#pragma once

#include "Substances.h"

// 0 for the empty code and for every mixture code.
constexpr long double SubstanceDensity(TMatterCode code) {
    // By value: under the sanitizers GCC takes no pointer into the table, tested for null, as a constant.
    for (const TSubstance& s : Substances)
        if (s.Code == code) return s.Density;
    return 0.0L;
}
