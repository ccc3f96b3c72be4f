// The cylinder's drop tables, written once as data. A bottle brings water or ethanol; a vessel brings its
// liquid with any salt or sugar dissolved in it, and ethanol standing over a solid brings only itself.
#include "CylinderDrops.h"

#include "Composition.h"

#include <array>
#include <initializer_list>

namespace {

constexpr unsigned CodeSet(std::initializer_list<TMatterCode> codes) {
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
using TMode = TTransferMode;
constexpr TSourceKind Bottle = TSourceKind::Bottle;
constexpr TSourceKind Beaker = TSourceKind::Beaker;
constexpr TSourceKind Cylinder = TSourceKind::Cylinder;
constexpr TMatterState Liquid = TMatterState::Liquid;
// Salt or sugar water, as a vessel hands it on.
constexpr TMatterState Solution = TMatterState::LiquidWithSolid;

constexpr std::array<TCylinderDrop, 25> Drops{{
    // Water bottle.
    {Bottle, CodeSet({Water}), CodeSet({Empty, Water}), Water, Liquid, TMode::LiquidIn, TMode::Idle},
    {Bottle, CodeSet({Water}), CodeSet({Ethanol, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::Idle},
    {Bottle, CodeSet({Water}), CodeSet({WaterSalt}), WaterSalt, Liquid, TMode::Mixing, TMode::Idle},
    {Bottle, CodeSet({Water}), CodeSet({WaterSugar}), WaterSugar, Liquid, TMode::Mixing, TMode::Idle},
    // Ethanol bottle.
    {Bottle, CodeSet({Ethanol}), CodeSet({Empty, Ethanol}), Ethanol, Liquid, TMode::LiquidIn, TMode::Idle},
    {Bottle, CodeSet({Ethanol}), CodeSet({Water, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::Idle},
    // A beaker.
    {Beaker, CodeSet({Water}), CodeSet({Empty, Water}), Water, Liquid, TMode::LiquidIn, TMode::LiquidOut},
    {Beaker, CodeSet({Water}), CodeSet({WaterSalt}), WaterSalt, Solution, TMode::Mixing, TMode::LiquidOut},
    {Beaker, CodeSet({Water}), CodeSet({WaterSugar}), WaterSugar, Solution, TMode::Mixing, TMode::LiquidOut},
    {Beaker, CodeSet({Water}), CodeSet({Ethanol, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Beaker, CodeSet({Ethanol}), CodeSet({Empty, Ethanol}), Ethanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Beaker, CodeSet({Ethanol}), CodeSet({Water, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Beaker, CodeSet({WaterEthanol}), CodeSet({Empty, Water, Ethanol, WaterEthanol}), WaterEthanol, Liquid,
     TMode::LiquidIn, TMode::LiquidOut},
    {Beaker, CodeSet({WaterSalt}), CodeSet({Empty, Water, WaterSalt}), WaterSalt, Solution, TMode::Mixing,
     TMode::MixtureOut},
    {Beaker, CodeSet({WaterSugar}), CodeSet({Empty, Water, WaterSugar}), WaterSugar, Solution, TMode::Mixing,
     TMode::MixtureOut},
    // Ethanol over salt or sugar: only the ethanol comes, the solid stays in the beaker.
    {Beaker, CodeSet({EthanolSalt, EthanolSugar}), CodeSet({Empty, Ethanol}), Ethanol, Liquid,
     TMode::LiquidIn, TMode::MixtureOut},
    // Another cylinder.
    {Cylinder, CodeSet({Water}), CodeSet({Empty, Water}), Water, Liquid, TMode::LiquidIn, TMode::LiquidOut},
    {Cylinder, CodeSet({Water}), CodeSet({WaterSalt}), WaterSalt, Solution, TMode::Mixing, TMode::LiquidOut},
    {Cylinder, CodeSet({Water}), CodeSet({WaterSugar}), WaterSugar, Solution, TMode::Mixing,
     TMode::LiquidOut},
    {Cylinder, CodeSet({Water}), CodeSet({Ethanol, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Cylinder, CodeSet({Ethanol}), CodeSet({Empty, Ethanol}), Ethanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Cylinder, CodeSet({Ethanol}), CodeSet({Water, WaterEthanol}), WaterEthanol, Liquid, TMode::LiquidIn,
     TMode::LiquidOut},
    {Cylinder, CodeSet({WaterEthanol}), CodeSet({Empty, Water, Ethanol, WaterEthanol}), WaterEthanol, Liquid,
     TMode::LiquidIn, TMode::LiquidOut},
    {Cylinder, CodeSet({WaterSalt}), CodeSet({Empty, Water, WaterSalt}), WaterSalt, Solution, TMode::Mixing,
     TMode::LiquidOut},
    {Cylinder, CodeSet({WaterSugar}), CodeSet({Empty, Water, WaterSugar}), WaterSugar, Solution,
     TMode::Mixing, TMode::LiquidOut},
}};

} // namespace

const TCylinderDrop* CylinderDropFor(TSourceKind source, TMatterCode sourceCode, TMatterCode before) {
    for (const TCylinderDrop& drop : Drops)
        if (drop.Source == source && InSet(drop.SourceCodes, sourceCode) && InSet(drop.Before, before))
            return &drop;
    return nullptr;
}
