// TMatterial: what a reagent container or vessel holds, as a plain record (no Qt, so the contents models
// can use it).
#pragma once

#include "Color.h"

#include <cstdint>
#include <string>

struct TMatterial {
    std::uint8_t Code = 0;  // 0 nothing, 1..7 a pure substance, 8 and up a mixture of the lab's own numbering
    std::uint8_t State = 0; // 0 nothing, 2 liquid, 3 solid, 4 liquid with solid in it
    std::string Name;       // English name, UTF-8; set by the solutions lab's menu only
    TColor Color = clBlack;
    std::string Caption; // Greek display name, UTF-8
};

namespace MatterState {
constexpr std::uint8_t None = 0;
constexpr std::uint8_t Liquid = 2;
constexpr std::uint8_t Solid = 3;
constexpr std::uint8_t LiquidWithSolid = 4;
} // namespace MatterState
