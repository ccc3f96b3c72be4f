// TMatterial: what a reagent container or vessel holds, as a plain record (no Qt, so the contents models
// can use it), with the typed substance codes and physical states both labs share.
#pragma once

#include "Color.h"

#include <cstdint>
#include <string>

// 0 nothing, 1 to 7 a pure substance; from 8 up a mixture, numbered by each lab's own vessels (their
// models name those values), so the same number can mean different mixtures in the two labs.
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
