// The accepted cells, read off the beaker's compositions, the 100 ml cylinder's drop rows, the tube's
// transitions and the 10 ml cylinder's one-liquid rule.
#include "DropCells.h"

#include "Coverage.h"

#include "dissolving/model/TubeComposition.h"
#include "solutions/model/Composition.h"
#include "solutions/model/CylinderDrops.h"

namespace {

using Codes = std::vector<TMatterCode>;

// Indexed by substance code, so an entry's position is also its bit number in a substance set.
// Index 0 stands for no substance and is never printed, since Join starts at 1. Moving an entry
// changes both what a code is called and the order in the joined name.
const char* const Substances[] = {"",     "water", "ethanol",        "iodine",
                                  "salt", "sugar", "copper sulfate", "chalk"};

// In the order a report's composition names them.
std::string Join(unsigned substances) {
    std::string out;
    // A plus sign goes in only once something has been written. Bits 1 and 4, the set 18, give
    // "water+salt".
    for (unsigned code = 1; code < 8; ++code)
        if (substances & (1u << code)) out += (out.empty() ? "" : "+") + std::string(Substances[code]);
    return out.empty() ? "empty" : out;
}

// Component flags have their own numbering, so each is moved to the bit of its substance code
// before joining. Codes 3, 6 and 7 are never set here. The 100 ml cylinder's contents are named
// this way too.
std::string BeakerHolds(TMatterCode code) {
    const unsigned parts = ComponentsOf(code);
    unsigned substances = 0;
    if (parts & Component::Water) substances |= 1u << 1;
    if (parts & Component::Ethanol) substances |= 1u << 2;
    if (parts & Component::Salt) substances |= 1u << 4;
    if (parts & Component::Sugar) substances |= 1u << 5;
    return Join(substances);
}

// A tube's composition holds a substance exactly when more of it keeps the composition what it is.
std::string TubeHolds(TMatterCode code) {
    if (code == TubeCode::Empty) return "empty";
    unsigned substances = 0;
    for (unsigned s = 1; s < 8; ++s) {
        // A missing row means the tube refuses the substance, so it is not counted as held. If
        // water and salt each lead from WaterSalt back to WaterSalt, bits 1 and 4 are set and the
        // name is "water+salt".
        const TTubeTransition* more = FindTransition(TMatterCode(s), code);
        if (more && more->After == code) substances |= 1u << s;
    }
    return Join(substances);
}

// What each vessel can hold, empty first.
const Codes BeakerCodes = {BeakerCode::Empty,       BeakerCode::Water,        BeakerCode::Ethanol,
                           BeakerCode::Salt,        BeakerCode::Sugar,        BeakerCode::WaterSalt,
                           BeakerCode::EthanolSalt, BeakerCode::WaterEthanol, BeakerCode::WaterSugar,
                           BeakerCode::EthanolSugar};
// Written in beaker codes so that BeakerHolds can name them. Unlike the beaker's list, it has no
// dry solid and no solid in ethanol.
const Codes CylinderCodes = {BeakerCode::Empty,        BeakerCode::Water,     BeakerCode::Ethanol,
                             BeakerCode::WaterEthanol, BeakerCode::WaterSalt, BeakerCode::WaterSugar};
// The seven single substances, then each of the five solids with water and with ethanol. No entry
// has both liquids.
const Codes TubeCodes = {TubeCode::Empty,
                         TubeCode::Water,
                         TubeCode::Ethanol,
                         TubeCode::Iodine,
                         TubeCode::Salt,
                         TubeCode::Sugar,
                         TubeCode::CopperSulfate,
                         TubeCode::Chalk,
                         TubeCode::WaterSalt,
                         TubeCode::EthanolSalt,
                         TubeCode::WaterSugar,
                         TubeCode::EthanolSugar,
                         TubeCode::WaterIodine,
                         TubeCode::EthanolIodine,
                         TubeCode::WaterCopperSulfate,
                         TubeCode::EthanolCopperSulfate,
                         TubeCode::WaterChalk,
                         TubeCode::EthanolChalk};

void SolutionsDrops(std::vector<std::string>& cells) {
    using namespace BeakerCode;
    const Codes& beaker = BeakerCodes;
    const Codes& cylinder = CylinderCodes;
    struct TSource {
        TItemKind Kind;
        TSourceKind Pours;
        Codes Holds;
    };
    // Kind names the source in the entry, while Pours picks the cylinder's drop row. The beaker
    // and cylinder lists include Empty, which the loop below skips because an empty source has
    // nothing to pour.
    const TSource sources[] = {
        {TItemKind::WaterBottle, TSourceKind::Bottle, {Water, Ethanol}},
        {TItemKind::NaClBox, TSourceKind::Box, {Salt, Sugar}},
        {TItemKind::Glass250ml, TSourceKind::Beaker, beaker},
        {TItemKind::Cylinder100ml, TSourceKind::Cylinder, cylinder},
    };
    for (const TSource& source : sources)
        for (TMatterCode code : source.Holds) {
            if (code == Empty) continue;
            // An empty beaker takes any contents without a lookup. Otherwise the components of
            // both sides together must form a composition: water onto WaterSalt still makes just
            // water and salt.
            for (TMatterCode before : beaker)
                if (before == Empty || CompositionOf(ComponentsOf(before) | ComponentsOf(code)))
                    cells.push_back(TCoverage::DropEntry(source.Kind, BeakerHolds(code),
                                                         TItemKind::Glass250ml, BeakerHolds(before), true));
            // The lookup takes the kind of source as well as both contents, so the same substance
            // can be accepted from one source and not from another.
            for (TMatterCode before : cylinder)
                if (CylinderDropFor(source.Pours, code, before))
                    cells.push_back(TCoverage::DropEntry(
                        source.Kind, BeakerHolds(code), TItemKind::Cylinder100ml, BeakerHolds(before), true));
        }
}

void DissolvingDrops(std::vector<std::string>& cells) {
    using namespace TubeCode;
    const Codes& tube = TubeCodes;
    for (TMatterCode incoming : {Water, Ethanol, Iodine, Salt, Sugar, CopperSulfate, Chalk}) {
        const bool liquid = incoming == Water || incoming == Ethanol;
        for (TMatterCode before : tube) {
            if (!FindTransition(incoming, before)) continue;
            // A liquid comes from the bottle or the 10 ml cylinder, a solid only from the box.
            // Each accepted tube state therefore gives two cells for water and one for salt.
            for (TItemKind source :
                 {liquid ? TItemKind::WaterBottle : TItemKind::NaClBox, TItemKind::Cylinder10ml})
                if (liquid || source != TItemKind::Cylinder10ml)
                    cells.push_back(TCoverage::DropEntry(source, TubeHolds(incoming), TItemKind::Tube,
                                                         TubeHolds(before), true));
        }
        if (!liquid) continue;
        // The cylinder must be empty or already hold the same liquid. With two sources, that makes
        // four cells for water and four for ethanol.
        for (TMatterCode before : {Empty, Water, Ethanol})
            if (before == Empty || before == incoming)
                for (TItemKind source : {TItemKind::WaterBottle, TItemKind::Cylinder10ml})
                    cells.push_back(TCoverage::DropEntry(source, TubeHolds(incoming), TItemKind::Cylinder10ml,
                                                         TubeHolds(before), true));
    }
}

} // namespace

std::vector<std::string> HeldCompositions(TLab lab) {
    std::vector<std::string> entries;
    // Each code list must be passed with the function that reads its kind of code. Empty is left
    // out, so the solutions lab gets 9 beaker and 5 cylinder entries, 14 in all.
    const auto add = [&](TItemKind vessel, const Codes& codes, std::string (*holds)(TMatterCode)) {
        for (TMatterCode code : codes)
            if (code != TMatterCode::Empty)
                entries.push_back(TCoverage::CompositionEntry(vessel, holds(code)));
    };
    if (lab == TLab::Solutions) {
        add(TItemKind::Glass250ml, BeakerCodes, BeakerHolds);
        add(TItemKind::Cylinder100ml, CylinderCodes, BeakerHolds);
    } else {
        add(TItemKind::Tube, TubeCodes, TubeHolds);
        add(TItemKind::Cylinder10ml, {TubeCode::Water, TubeCode::Ethanol}, TubeHolds);
    }
    return entries;
}

std::vector<std::string> AcceptedDrops(TLab lab) {
    std::vector<std::string> cells;
    if (lab == TLab::Solutions)
        SolutionsDrops(cells);
    else
        DissolvingDrops(cells);
    return cells;
}
