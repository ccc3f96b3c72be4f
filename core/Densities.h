// The density of each pure substance, by its code, in g/ml, written once: the vessels' rules take theirs
// from here, and so does whatever turns a volume of a substance into grams.
#pragma once

#include "Matterial.h"

constexpr long double SubstanceDensity(TMatterCode code) {
    switch (code) {
    case TMatterCode::Water:
        return 1.0L;
    case TMatterCode::Ethanol:
        return 0.79L;
    case TMatterCode::Iodine:
        return 4.9L;
    case TMatterCode::Salt:
        return 2.16L;
    case TMatterCode::Sugar:
        return 1.58L;
    case TMatterCode::CopperSulfate:
        return 2.3L;
    case TMatterCode::Chalk:
        // No rule weighs chalk, which never dissolves; calcium carbonate's.
        return 2.7L;
    case TMatterCode::Empty:
        break;
    }
    return 0.0L;
}
