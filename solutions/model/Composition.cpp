// The composition table, written once, and the look-ups over it.
#include "Composition.h"

#include "BeakerConstants.h"
#include "TransferModes.h"

#include <array>

namespace {

using namespace Component;

constexpr std::array<TComposition, 10> Compositions{{
    {0, BeakerCode::Empty, 0, "", BeakerMode::Idle},
    {Water, BeakerCode::Water, 2, "Νερό", BeakerMode::LiquidIn},
    {Ethanol, BeakerCode::Ethanol, 2, "Αιθανόλη", BeakerMode::LiquidIn},
    {Salt, BeakerCode::Salt, 3, "Αλάτι", BeakerMode::SolidIn},
    {Sugar, BeakerCode::Sugar, 3, "Ζάχαρη", BeakerMode::SolidIn},
    {Water | Salt, BeakerCode::WaterSalt, 4, "Νερό, Αλάτι", BeakerMode::Mixing},
    {Ethanol | Salt, BeakerCode::EthanolSalt, 4, "Αιθανόλη, Αλάτι", BeakerMode::Mixing},
    {Water | Ethanol, BeakerCode::WaterEthanol, 2, "Νερό, Αιθανόλη", BeakerMode::LiquidIn},
    {Water | Sugar, BeakerCode::WaterSugar, 4, "Νερό, Ζάχαρη", BeakerMode::Mixing},
    {Ethanol | Sugar, BeakerCode::EthanolSugar, 4, "Αιθανόλη, Ζάχαρη", BeakerMode::Mixing},
}};

} // namespace

const TComposition* CompositionOf(unsigned components) {
    for (const TComposition& c : Compositions)
        if (c.Components == components) return &c;
    return nullptr;
}

const TComposition* CompositionWithCode(std::uint8_t code) {
    for (const TComposition& c : Compositions)
        if (c.Code == code) return &c;
    return nullptr;
}

unsigned ComponentsOf(std::uint8_t code) {
    const TComposition* c = CompositionWithCode(code);
    return c ? c->Components : 0u;
}

long double SolidDensityOf(std::uint8_t code) {
    const unsigned parts = ComponentsOf(code);
    if (parts & Component::Salt) return Beaker::SaltDensity;
    if (parts & Component::Sugar) return Beaker::SugarDensity;
    return 0.0L;
}
