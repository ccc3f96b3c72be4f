// The nine compositions a beaker can hold: which components make each one, and the code, state, hint and
// incoming transfer mode that go with it.
#pragma once

#include <cstdint>

// Components as bits, so that mixing is a union.
namespace Component {
constexpr unsigned Water = 1u;
constexpr unsigned Ethanol = 2u;
constexpr unsigned Salt = 4u;
constexpr unsigned Sugar = 8u;
constexpr unsigned Liquids = Water | Ethanol;
constexpr unsigned Solids = Salt | Sugar;
} // namespace Component

namespace BeakerCode {
constexpr std::uint8_t Empty = 0;
constexpr std::uint8_t Water = 1;
constexpr std::uint8_t Ethanol = 2;
constexpr std::uint8_t Salt = 4;
constexpr std::uint8_t Sugar = 5;
constexpr std::uint8_t WaterSalt = 8;
constexpr std::uint8_t EthanolSalt = 9;
constexpr std::uint8_t WaterEthanol = 12;
constexpr std::uint8_t WaterSugar = 13;
constexpr std::uint8_t EthanolSugar = 14;
} // namespace BeakerCode

struct TComposition {
    unsigned Components;
    std::uint8_t Code;
    std::uint8_t State;
    const char* Hint;          // UTF-8; empty for the empty beaker
    std::uint8_t TransferMode; // what the receiving beaker switches to when a drop makes this composition
};

// The hint of code 9 when ethanol from a bottle meets salt, instead of the table's.
constexpr const char* EthanolOnSaltHint = "Αιθανόλη, Χλωριούχο νάτριο";

// None when no composition has exactly these components (a solid with both liquids, salt with sugar).
const TComposition* CompositionOf(unsigned components);
// None for a code that names no composition of the beaker.
const TComposition* CompositionWithCode(std::uint8_t code);

// The components a code stands for; 0 for the empty code and for unknown codes.
unsigned ComponentsOf(std::uint8_t code);

// The density of the salt or sugar in a composition, 0 when it holds neither.
long double SolidDensityOf(std::uint8_t code);
