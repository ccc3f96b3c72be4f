// The cylinder's drop tables, written once as data. A bottle brings water or ethanol; a vessel brings its
// liquid with any salt or sugar dissolved in it, and ethanol standing over a solid brings only itself.
#include "CylinderDrops.h"

#include "Composition.h"

#include <array>
#include <initializer_list>

namespace {

constexpr unsigned Set(std::initializer_list<TMatterCode> codes) {
    unsigned set = 0;
    for (TMatterCode code : codes)
        set |= 1u << static_cast<unsigned>(code);
    return set;
}

bool InSet(unsigned set, TMatterCode code) {
    const unsigned bit = static_cast<unsigned>(code);
    return bit < 32 && ((set >> bit) & 1u);
}

using namespace BeakerCode;
constexpr TSourceKind Bottle = TSourceKind::Bottle;
constexpr TSourceKind Beaker = TSourceKind::Beaker;
constexpr TSourceKind Cylinder = TSourceKind::Cylinder;
constexpr TMatterState Liquid = TMatterState::Liquid;
// Salt or sugar water, as a vessel hands it on.
constexpr TMatterState Solution = TMatterState::LiquidWithSolid;
constexpr TTransferMode In = TTransferMode::LiquidIn;
constexpr TTransferMode Mix = TTransferMode::Mixing; // a salt or sugar solution comes in
constexpr TTransferMode Out = TTransferMode::LiquidOut;
constexpr TTransferMode MixOut = TTransferMode::MixtureOut;
constexpr TTransferMode None = TTransferMode::Idle;

// One row a line, so that the table reads as the rules do.
// clang-format off
constexpr std::array<TCylinderDrop, 25> Drops{{
    // source, its codes, the cylinder's codes before, its code after, its state, its mode, the source's
    // Water bottle.
    {Bottle,   Set({Water}),                     Set({Empty, Water}),                        Water,        Liquid,   In,  None},
    {Bottle,   Set({Water}),                     Set({Ethanol, WaterEthanol}),               WaterEthanol, Liquid,   In,  None},
    {Bottle,   Set({Water}),                     Set({WaterSalt}),                           WaterSalt,    Liquid,   Mix, None},
    {Bottle,   Set({Water}),                     Set({WaterSugar}),                          WaterSugar,   Liquid,   Mix, None},
    // Ethanol bottle.
    {Bottle,   Set({Ethanol}),                   Set({Empty, Ethanol}),                      Ethanol,      Liquid,   In,  None},
    {Bottle,   Set({Ethanol}),                   Set({Water, WaterEthanol}),                 WaterEthanol, Liquid,   In,  None},
    // A beaker.
    {Beaker,   Set({Water}),                     Set({Empty, Water}),                        Water,        Liquid,   In,  Out},
    {Beaker,   Set({Water}),                     Set({WaterSalt}),                           WaterSalt,    Solution, Mix, Out},
    {Beaker,   Set({Water}),                     Set({WaterSugar}),                          WaterSugar,   Solution, Mix, Out},
    {Beaker,   Set({Water}),                     Set({Ethanol, WaterEthanol}),               WaterEthanol, Liquid,   In,  Out},
    {Beaker,   Set({Ethanol}),                   Set({Empty, Ethanol}),                      Ethanol,      Liquid,   In,  Out},
    {Beaker,   Set({Ethanol}),                   Set({Water, WaterEthanol}),                 WaterEthanol, Liquid,   In,  Out},
    {Beaker,   Set({WaterEthanol}),              Set({Empty, Water, Ethanol, WaterEthanol}), WaterEthanol, Liquid,   In,  Out},
    {Beaker,   Set({WaterSalt}),                 Set({Empty, Water, WaterSalt}),             WaterSalt,    Solution, Mix, MixOut},
    {Beaker,   Set({WaterSugar}),                Set({Empty, Water, WaterSugar}),            WaterSugar,   Solution, Mix, MixOut},
    // Ethanol over salt or sugar: only the ethanol comes, the solid stays in the beaker.
    {Beaker,   Set({EthanolSalt, EthanolSugar}), Set({Empty, Ethanol}),                      Ethanol,      Liquid,   In,  MixOut},
    // Another cylinder.
    {Cylinder, Set({Water}),                     Set({Empty, Water}),                        Water,        Liquid,   In,  Out},
    {Cylinder, Set({Water}),                     Set({WaterSalt}),                           WaterSalt,    Solution, Mix, Out},
    {Cylinder, Set({Water}),                     Set({WaterSugar}),                          WaterSugar,   Solution, Mix, Out},
    {Cylinder, Set({Water}),                     Set({Ethanol, WaterEthanol}),               WaterEthanol, Liquid,   In,  Out},
    {Cylinder, Set({Ethanol}),                   Set({Empty, Ethanol}),                      Ethanol,      Liquid,   In,  Out},
    {Cylinder, Set({Ethanol}),                   Set({Water, WaterEthanol}),                 WaterEthanol, Liquid,   In,  Out},
    {Cylinder, Set({WaterEthanol}),              Set({Empty, Water, Ethanol, WaterEthanol}), WaterEthanol, Liquid,   In,  Out},
    {Cylinder, Set({WaterSalt}),                 Set({Empty, Water, WaterSalt}),             WaterSalt,    Solution, Mix, Out},
    {Cylinder, Set({WaterSugar}),                Set({Empty, Water, WaterSugar}),            WaterSugar,   Solution, Mix, Out},
}};
// clang-format on

} // namespace

const TCylinderDrop* CylinderDropFor(TSourceKind source, TMatterCode sourceCode, TMatterCode before) {
    for (const TCylinderDrop& drop : Drops)
        if (drop.Source == source && InSet(drop.SourceCodes, sourceCode) && InSet(drop.Before, before))
            return &drop;
    return nullptr;
}
