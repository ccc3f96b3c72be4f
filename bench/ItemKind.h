// Every kind of bench item of both labs, so that shared items can tell partners apart without the labs'
// headers.
#pragma once

#include "core/Substances.h"

enum class TItemKind {
    WastesBox,
    Rod,
    Glass250ml,
    Cylinder100ml,
    Balance,
    Pycnometer,
    Tube,
    Cylinder10ml,
    // A reagent's bottle or box is of its substance's kind, ReagentKind(code), so that a new substance
    // brings its kind with it; this value itself is no item's. Those of the present substances are named.
    Reagent = 0x100,
    WaterBottle = Reagent + static_cast<int>(TMatterCode::Water),
    EthanolBottle = Reagent + static_cast<int>(TMatterCode::Ethanol),
    IodineBox = Reagent + static_cast<int>(TMatterCode::Iodine),
    NaClBox = Reagent + static_cast<int>(TMatterCode::Salt),
    SugarBox = Reagent + static_cast<int>(TMatterCode::Sugar),
    CuSO4Box = Reagent + static_cast<int>(TMatterCode::CopperSulfate),
    ChalcBox = Reagent + static_cast<int>(TMatterCode::Chalk),
};

// The kind of the substance's bottle or box.
constexpr TItemKind ReagentKind(TMatterCode code) {
    return static_cast<TItemKind>(static_cast<int>(TItemKind::Reagent) + static_cast<int>(code));
}

// The substance whose bottle or box is of this kind; none for every other kind.
constexpr const TSubstance* SubstanceOfKind(TItemKind k) {
    const int code = static_cast<int>(k) - static_cast<int>(TItemKind::Reagent);
    return code > 0 && code < static_cast<int>(SubstanceCodeEnd) ? SubstanceOf(static_cast<TMatterCode>(code))
                                                                 : nullptr;
}
