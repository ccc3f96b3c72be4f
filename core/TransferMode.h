// TTransferMode: what a vessel is doing, which chooses its drawing, its sound and its tick. The numbers
// mean the same in every vessel of both labs; each vessel uses the subset its rules name.
#pragma once

#include <cstdint>

enum class TTransferMode : std::uint8_t {
    Idle = 0,
    SolidIn = 1,    // dry solid is coming in
    LiquidIn = 2,   // liquid is coming in, no solid involved
    SolidOut = 4,   // this vessel pours out dry solid
    LiquidOut = 5,  // this vessel pours out liquid
    Mixing = 7,     // liquid and solid meet; dissolving runs every tick
    MixtureOut = 8, // this vessel pours out liquid holding undissolved solid
};
