// The tube's transition and solubility tables, written once, and the look-ups over them.
#include "TubeComposition.h"
#include "core/Densities.h"
#include "core/Substances.h"
#include "core/Translatable.h"

#include <array>

namespace {

using namespace TubeCode;
// Short names for the fourth column of the table below, whose rows read: what is poured, what the
// tube holds, what it then holds, the mode, the hint. Salt into an empty tube gives Salt with
// SolidIn; water onto that gives WaterSalt with Mixing, the same code that salt tipped into water
// reaches. The rows that end in the code they start from matter too: TTube reads from them which
// substances a mixture holds and whether a pour may go on.
constexpr TTransferMode SolidIn = TTransferMode::SolidIn;
constexpr TTransferMode LiquidIn = TTransferMode::LiquidIn;
constexpr TTransferMode Mixing = TTransferMode::Mixing;

// A solid goes onto water, ethanol, the same dry solid or a mixture of that same solid; water and ethanol
// go onto themselves, any dry solid or a mixture with themselves. Chalk added again, or water onto the
// water-and-chalk mixture, is only called "Κιμωλία".
constexpr std::array<TTubeTransition, 54> Transitions{{
    {Salt, Empty, Salt, SolidIn, LAB_TEXT("Lab", "Χλωριούχο νάτριο")},
    {Salt, Salt, Salt, SolidIn, LAB_TEXT("Lab", "Χλωριούχο νάτριο")},
    {Salt, Water, WaterSalt, Mixing, LAB_TEXT("Lab", "Νερό, Χλωριούχο νάτριο")},
    {Salt, WaterSalt, WaterSalt, Mixing, LAB_TEXT("Lab", "Νερό, Χλωριούχο νάτριο")},
    {Salt, Ethanol, EthanolSalt, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Χλωριούχο νάτριο")},
    {Salt, EthanolSalt, EthanolSalt, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Χλωριούχο νάτριο")},

    {Sugar, Empty, Sugar, SolidIn, LAB_TEXT("Lab", "Ζάχαρη")},
    {Sugar, Sugar, Sugar, SolidIn, LAB_TEXT("Lab", "Ζάχαρη")},
    {Sugar, Water, WaterSugar, Mixing, LAB_TEXT("Lab", "Νερό, Ζάχαρη")},
    {Sugar, WaterSugar, WaterSugar, Mixing, LAB_TEXT("Lab", "Νερό, Ζάχαρη")},
    {Sugar, Ethanol, EthanolSugar, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ζάχαρη")},
    {Sugar, EthanolSugar, EthanolSugar, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ζάχαρη")},

    {Iodine, Empty, Iodine, SolidIn, LAB_TEXT("Lab", "Ιώδιο")},
    {Iodine, Iodine, Iodine, SolidIn, LAB_TEXT("Lab", "Ιώδιο")},
    {Iodine, Water, WaterIodine, Mixing, LAB_TEXT("Lab", "Νερό, Ιώδιο")},
    {Iodine, WaterIodine, WaterIodine, Mixing, LAB_TEXT("Lab", "Νερό, Ιώδιο")},
    {Iodine, Ethanol, EthanolIodine, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ιώδιο")},
    {Iodine, EthanolIodine, EthanolIodine, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ιώδιο")},

    {CopperSulfate, Empty, CopperSulfate, SolidIn, LAB_TEXT("Lab", "Θειικός χαλκός")},
    {CopperSulfate, CopperSulfate, CopperSulfate, SolidIn, LAB_TEXT("Lab", "Θειικός χαλκός")},
    {CopperSulfate, Water, WaterCopperSulfate, Mixing, LAB_TEXT("Lab", "Νερό, Θειικός χαλκός")},
    {CopperSulfate, WaterCopperSulfate, WaterCopperSulfate, Mixing, LAB_TEXT("Lab", "Νερό, Θειικός χαλκός")},
    {CopperSulfate, Ethanol, EthanolCopperSulfate, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Θειικός χαλκός")},
    {CopperSulfate, EthanolCopperSulfate, EthanolCopperSulfate, Mixing,
     LAB_TEXT("Lab", "Αιθανόλη, Θειικός χαλκός")},

    {Chalk, Empty, Chalk, SolidIn, LAB_TEXT("Lab", "Θρυμματισμένη κιμωλία")},
    {Chalk, Chalk, Chalk, SolidIn, LAB_TEXT("Lab", "Θρυμματισμένη κιμωλία")},
    {Chalk, Water, WaterChalk, Mixing, LAB_TEXT("Lab", "Νερό, Θρυμματισμένη κιμωλία")},
    {Chalk, WaterChalk, WaterChalk, Mixing, LAB_TEXT("Lab", "Νερό, Κιμωλία")},
    {Chalk, Ethanol, EthanolChalk, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Θρυμματισμένη κιμωλία")},
    {Chalk, EthanolChalk, EthanolChalk, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Κιμωλία")},

    {Water, Empty, Water, LiquidIn, LAB_TEXT("Lab", "Νερό")},
    {Water, Water, Water, LiquidIn, LAB_TEXT("Lab", "Νερό")},
    {Water, Iodine, WaterIodine, Mixing, LAB_TEXT("Lab", "Νερό, Ιώδιο")},
    {Water, WaterIodine, WaterIodine, Mixing, LAB_TEXT("Lab", "Νερό, Ιώδιο")},
    {Water, Salt, WaterSalt, Mixing, LAB_TEXT("Lab", "Νερό, Χλωριούχο νάτριο")},
    {Water, WaterSalt, WaterSalt, Mixing, LAB_TEXT("Lab", "Νερό, Χλωριούχο νάτριο")},
    {Water, Sugar, WaterSugar, Mixing, LAB_TEXT("Lab", "Νερό, Ζάχαρη")},
    {Water, WaterSugar, WaterSugar, Mixing, LAB_TEXT("Lab", "Νερό, Ζάχαρη")},
    {Water, CopperSulfate, WaterCopperSulfate, Mixing, LAB_TEXT("Lab", "Νερό, Θειικός χαλκός")},
    {Water, WaterCopperSulfate, WaterCopperSulfate, Mixing, LAB_TEXT("Lab", "Νερό, Θειικός χαλκός")},
    {Water, Chalk, WaterChalk, Mixing, LAB_TEXT("Lab", "Νερό, Θρυμματισμένη κιμωλία")},
    {Water, WaterChalk, WaterChalk, Mixing, LAB_TEXT("Lab", "Νερό, Κιμωλία")},

    {Ethanol, Empty, Ethanol, LiquidIn, LAB_TEXT("Lab", "Αιθανόλη")},
    {Ethanol, Ethanol, Ethanol, LiquidIn, LAB_TEXT("Lab", "Αιθανόλη")},
    {Ethanol, Iodine, EthanolIodine, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ιώδιο")},
    {Ethanol, EthanolIodine, EthanolIodine, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ιώδιο")},
    {Ethanol, Salt, EthanolSalt, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Χλωριούχο νάτριο")},
    {Ethanol, EthanolSalt, EthanolSalt, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Χλωριούχο νάτριο")},
    {Ethanol, Sugar, EthanolSugar, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ζάχαρη")},
    {Ethanol, EthanolSugar, EthanolSugar, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Ζάχαρη")},
    {Ethanol, CopperSulfate, EthanolCopperSulfate, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Θειικός χαλκός")},
    {Ethanol, EthanolCopperSulfate, EthanolCopperSulfate, Mixing,
     LAB_TEXT("Lab", "Αιθανόλη, Θειικός χαλκός")},
    {Ethanol, Chalk, EthanolChalk, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Θρυμματισμένη κιμωλία")},
    {Ethanol, EthanolChalk, EthanolChalk, Mixing, LAB_TEXT("Lab", "Αιθανόλη, Κιμωλία")},
}};

// The liquid is taken at 1 g/ml, so a saturation limit is grams per 100 ml of liquid either way.
constexpr std::array<TSolubility, 4> Solubilities{{
    {WaterSalt, 36.0L, SubstanceDensity(TMatterCode::Salt)},
    {WaterSugar, 100.0L, SubstanceDensity(TMatterCode::Sugar)},
    {EthanolIodine, 20.0L, SubstanceDensity(TMatterCode::Iodine)},
    {WaterCopperSulfate, 32.0L, SubstanceDensity(TMatterCode::CopperSulfate)},
}};

} // namespace

// A null result is the refusal of a drop: sugar onto WaterSalt has no row, nor has ethanol onto
// Water. The first match wins, so each pair of incoming and before may stand in the table once; a
// second row for it would never be found. The pointer leads into the constant table, stays valid
// for the whole run and is not to be freed.
const TTubeTransition* FindTransition(TMatterCode incoming, TMatterCode before) {
    for (const TTubeTransition& t : Transitions)
        if (t.Incoming == incoming && t.Before == before) return &t;
    return nullptr;
}

// Looking at the results alone is enough, because each code a row starts from, apart from Empty,
// is also the result of some row. A new composition is therefore recognised as soon as a row leads
// to it.
bool IsTubeCode(TMatterCode code) {
    // No row ends in Empty, so the search below would refuse an empty tube.
    if (code == TubeCode::Empty) return true;
    for (const TTubeTransition& t : Transitions)
        if (t.After == code) return true;
    return false;
}

// Compares the text itself and asks only whether some row carries it, not whether it suits a given
// code. One code can have two hints: WaterChalk has one text when first mixed and another when
// more is added, so the hint cannot be worked out from the code.
bool IsTubeHint(const std::string& hint) {
    if (hint.empty()) return true;
    for (const TTubeTransition& t : Transitions)
        if (hint == t.Hint) return true;
    return false;
}

// Only four of the ten mixtures have a limit. Null comes back for the other six, such as
// EthanolSalt or WaterChalk, and equally for pure contents and an empty tube, so it must be
// checked before use. For WaterSalt the limit of 36 means that 10 ml of water takes 3.6 g of salt;
// the density in the row relates such grams to the millilitres in which the tube counts its solid.
const TSolubility* SolubilityOf(TMatterCode code) {
    for (const TSolubility& s : Solubilities)
        if (s.Code == code) return &s;
    return nullptr;
}

// Meant for a single substance; the colours of mixtures come from the table in TubeDrawing.cpp. A
// code that SubstanceOf does not find gives white instead of an error, so white alone does not
// show that the code was known.
TColor PureColorOf(TMatterCode code) {
    const TSubstance* substance = SubstanceOf(code);
    return substance ? substance->Color : clWhite;
}
