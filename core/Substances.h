// The substances both labs hand out from their materials menus, one record each: what the substance is
// (code, state, density, colour), how its bottle or box looks (pictures, hint) and how each lab offers it
// (menu entry, names). The reagents, the densities, the tube's composition and the lab setups read it;
// nothing else writes these facts. The texts the pupil reads are Greek, marked for the translation tools
// (core/Translatable.h) and translated where they are shown.
#pragma once

#include "Matterial.h"
#include "Translatable.h"

#include <array>
#include <cstddef>

// How one lab offers a substance. A lab that does not offer it keeps the empty offer.
struct TSubstanceOffer {
    int Place = 0;                // among the lab's reagent menu entries, from 1; 0: not offered
    const char* MenuName = "";    // the entry's name, "CMSalt"; its 16 by 16 picture is "Menu_CMSalt"
    const char* MenuCaption = ""; // the entry's text
    const char* Name = "";        // the English name its material record carries, "NaCl"; or none
    const char* Caption = "";     // the Greek name its material record carries
};

struct TSubstance {
    TMatterCode Code;
    TMatterState State;  // Liquid: it comes in a bottle; Solid: in a box
    long double Density; // g/ml
    TColor Color;        // pure: in its bottle or box, and alone in a vessel
    // "NaClBox": its pictures are NaClBox_Up and NaClBox_Down, in the solutions lab NaClBox_Up7 and
    // NaClBox_Down7.
    const char* Pictures;
    const char* PictureFailure; // the message when they are missing
    const char* Hint;           // its bottle's or box's tooltip, in both labs
    TSubstanceOffer Solutions;
    TSubstanceOffer Dissolving;
};

// In code order.
inline constexpr std::array<TSubstance, 7> Substances{{
    {TMatterCode::Water,
     TMatterState::Liquid,
     1.0L,
     clWhite,
     "WaterBottle",
     "Water bottle image not loaded",
     LAB_TEXT("Lab", "Νερό"),
     {1, "CMWater", LAB_TEXT("Lab", "Νερό"), "Water", LAB_TEXT("Lab", "Νερό")},
     {1, "CMWater", LAB_TEXT("Lab", "Νερό"), "", LAB_TEXT("Lab", "Νερό")}},
    {TMatterCode::Ethanol,
     TMatterState::Liquid,
     0.79L,
     clWhite,
     "EthanolBottle",
     "Ethanol bottle image not loaded",
     LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)"),
     {2, "CMAlcohol", LAB_TEXT("Lab", "Οινόπνευμα"), "Ethanol", LAB_TEXT("Lab", "Οινόπνευμα")},
     {2, "CMEthanol", LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)"), "",
      LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)")}},
    {TMatterCode::Iodine,
     TMatterState::Solid,
     4.9L,
     RGB(80, 50, 50),
     "IodineBox",
     "Iodine box image not loaded",
     LAB_TEXT("Lab", "Ιώδιο"),
     {},
     {5, "CMIodine", LAB_TEXT("Lab", "Ιώδιο"), "", LAB_TEXT("Lab", "Ιώδιο")}},
    {TMatterCode::Salt,
     TMatterState::Solid,
     2.16L,
     clWhite,
     "NaClBox",
     "NaCl box image not loaded",
     LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)"),
     {4, "CMSalt", LAB_TEXT("Lab", "Αλάτι"), "NaCl", LAB_TEXT("Lab", "Αλάτι")},
     {3, "CMNaCl", LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)"), "",
      LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)")}},
    {TMatterCode::Sugar,
     TMatterState::Solid,
     1.58L,
     clWhite,
     "SugarBox",
     "Sugar box image not loaded",
     LAB_TEXT("Lab", "Ζάχαρη"),
     {3, "CMSugar", LAB_TEXT("Lab", "Ζάχαρη"), "Sugar", LAB_TEXT("Lab", "Ζάχαρη")},
     {4, "CMSugar", LAB_TEXT("Lab", "Ζάχαρη"), "", LAB_TEXT("Lab", "Ζάχαρη")}},
    {TMatterCode::CopperSulfate,
     TMatterState::Solid,
     2.3L,
     RGB(0, 0, 255),
     "CuSO4Box",
     "Copper Sulfate box image not loaded",
     LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)"),
     {},
     {6, "CMCuSO4", LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)"), "",
      LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)")}},
    // No rule weighs chalk, which never dissolves; its density is calcium carbonate's.
    {TMatterCode::Chalk,
     TMatterState::Solid,
     2.7L,
     clWhite,
     "ChalcBox",
     "Chalc box image not loaded",
     LAB_TEXT("Lab", "Κιμωλία (θρυμματισμένη)"),
     {},
     {7, "CMChalc", LAB_TEXT("Lab", "Θρυμματισμένη κιμωλία"), "", LAB_TEXT("Lab", "Κιμωλία")}},
}};

// None for the empty code and for every mixture code.
constexpr const TSubstance* SubstanceOf(TMatterCode code) {
    for (const TSubstance& s : Substances)
        if (s.Code == code) return &s;
    return nullptr;
}

// One past the highest substance code: the size of a table indexed by substance code.
constexpr std::size_t SubstanceCodeEnd = [] {
    std::size_t end = 1;
    for (const TSubstance& s : Substances)
        if (static_cast<std::size_t>(s.Code) + 1 > end) end = static_cast<std::size_t>(s.Code) + 1;
    return end;
}();
