// The nine compositions a beaker can hold: which components make each one, and the code, state, hint and
// incoming transfer mode that go with it.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"
#include "core/Translatable.h"

// Components as bits, so that mixing is a union.
namespace Component {
constexpr unsigned Water = 1u;
constexpr unsigned Ethanol = 2u;
constexpr unsigned Salt = 4u;
constexpr unsigned Sugar = 8u;
constexpr unsigned Liquids = Water | Ethanol;
constexpr unsigned Solids = Salt | Sugar;
} // namespace Component

// The codes of the beaker and the 100 ml cylinder: the pure substances they share with every item, and
// this lab's own numbers for its mixtures.
namespace BeakerCode {
constexpr TMatterCode Empty = TMatterCode::Empty;
constexpr TMatterCode Water = TMatterCode::Water;
constexpr TMatterCode Ethanol = TMatterCode::Ethanol;
constexpr TMatterCode Salt = TMatterCode::Salt;
constexpr TMatterCode Sugar = TMatterCode::Sugar;
constexpr TMatterCode WaterSalt{8};
constexpr TMatterCode EthanolSalt{9};
constexpr TMatterCode WaterEthanol{12};
constexpr TMatterCode WaterSugar{13};
constexpr TMatterCode EthanolSugar{14};
} // namespace BeakerCode

struct TComposition {
    unsigned Components;
    TMatterCode Code;
    TMatterState State;
    const char* Hint;           // UTF-8; empty for the empty beaker
    TTransferMode TransferMode; // what the receiving beaker switches to when a drop makes this composition
};

// The hint of code 9 when ethanol from a bottle meets salt, instead of the table's.
constexpr const char* EthanolOnSaltHint = LAB_TEXT("Lab", "Αιθανόλη, Χλωριούχο νάτριο");

// None when no composition has exactly these components (a solid with both liquids, salt with sugar).
const TComposition* CompositionOf(unsigned components);
// None for a code that names no composition of the beaker.
const TComposition* CompositionWithCode(TMatterCode code);

// The components a code stands for; 0 for the empty code and for unknown codes.
unsigned ComponentsOf(TMatterCode code);

// The density of the salt or sugar in a composition, 0 when it holds neither.
long double SolidDensityOf(TMatterCode code);
