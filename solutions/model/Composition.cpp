// The composition table, written once, and the look-ups over it.
#include "Composition.h"
#include "core/Translatable.h"

#include "BeakerConstants.h"

#include <array>

namespace {

using namespace Component;

// No two rows share a component set, so the first match in CompositionOf is the only one. The size
// counts the empty row besides the nine compositions; raising it without adding a row would leave
// a zero-filled entry with a null Hint.
constexpr std::array<TComposition, 10> Compositions{{
    {0, BeakerCode::Empty, TMatterState::None, "", TTransferMode::Idle},
    {Water, BeakerCode::Water, TMatterState::Liquid, LAB_TEXT("Lab", "Νερό"), TTransferMode::LiquidIn},
    {Ethanol, BeakerCode::Ethanol, TMatterState::Liquid, LAB_TEXT("Lab", "Αιθανόλη"),
     TTransferMode::LiquidIn},
    {Salt, BeakerCode::Salt, TMatterState::Solid, LAB_TEXT("Lab", "Αλάτι"), TTransferMode::SolidIn},
    {Sugar, BeakerCode::Sugar, TMatterState::Solid, LAB_TEXT("Lab", "Ζάχαρη"), TTransferMode::SolidIn},
    {Water | Salt, BeakerCode::WaterSalt, TMatterState::LiquidWithSolid, LAB_TEXT("Lab", "Νερό, Αλάτι"),
     TTransferMode::Mixing},
    {Ethanol | Salt, BeakerCode::EthanolSalt, TMatterState::LiquidWithSolid,
     LAB_TEXT("Lab", "Αιθανόλη, Αλάτι"), TTransferMode::Mixing},
    {Water | Ethanol, BeakerCode::WaterEthanol, TMatterState::Liquid, LAB_TEXT("Lab", "Νερό, Αιθανόλη"),
     TTransferMode::LiquidIn},
    {Water | Sugar, BeakerCode::WaterSugar, TMatterState::LiquidWithSolid, LAB_TEXT("Lab", "Νερό, Ζάχαρη"),
     TTransferMode::Mixing},
    {Ethanol | Sugar, BeakerCode::EthanolSugar, TMatterState::LiquidWithSolid,
     LAB_TEXT("Lab", "Αιθανόλη, Ζάχαρη"), TTransferMode::Mixing},
}};

} // namespace

// The whole set must match, not a part of it: Water | Salt is 1 | 4 = 5 and finds WaterSalt, while
// Salt | Sugar is 12 and finds nothing. A set of 0 finds the empty row, not null.
const TComposition* CompositionOf(unsigned components) {
    for (const TComposition& c : Compositions)
        if (c.Components == components) return &c;
    return nullptr;
}

const TComposition* CompositionWithCode(TMatterCode code) {
    for (const TComposition& c : Compositions)
        if (c.Code == code) return &c;
    return nullptr;
}

unsigned ComponentsOf(TMatterCode code) {
    const TComposition* c = CompositionWithCode(code);
    // An unknown code gives the same 0 as the empty one; a caller that must tell them apart needs
    // the null from CompositionWithCode.
    return c ? c->Components : 0u;
}

long double SolidDensityOf(TMatterCode code) {
    const unsigned parts = ComponentsOf(code);
    // The order of the two tests is free because no row holds both solids. WaterSugar has parts 9,
    // which misses the salt bit 4 and meets the sugar bit 8.
    if (parts & Component::Salt) return Beaker::SaltDensity;
    if (parts & Component::Sugar) return Beaker::SugarDensity;
    return 0.0L;
}
