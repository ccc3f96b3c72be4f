// TMatterial: what a reagent container or vessel holds, as a plain record (no Qt, so the contents models
// can use it), with the typed substance codes and physical states both labs share.
#pragma once

#include "Color.h"

#include <cstdint>
#include <string>

// 0 nothing; the named values are the pure substances, each with its record in core/Substances.h. The
// other values are mixtures, numbered by each lab's own vessels and named in their models (TubeCode,
// BeakerCode), so the same number can mean different mixtures in the two labs: 8, 9 and 12 to 19 are
// taken, and a new substance takes a number neither lab uses for a mixture (10, 11, then from 20).
enum class TMatterCode : std::uint8_t {
    Empty = 0,
    Water = 1,
    Ethanol = 2,
    Iodine = 3,
    Salt = 4,
    Sugar = 5,
    CopperSulfate = 6,
    Chalk = 7,
};

enum class TMatterState : std::uint8_t {
    None = 0,
    Liquid = 2,
    Solid = 3,
    LiquidWithSolid = 4,
};

struct TMatterial {
    TMatterCode Code = TMatterCode::Empty;
    TMatterState State = TMatterState::None;
    std::string Name; // English name, UTF-8; set by the solutions lab's menu only
    TColor Color = clBlack;
    std::string Caption; // Greek display name, UTF-8
};
