// The tube's transition and solubility tables, written once, and the look-ups over them.
#include "TubeComposition.h"

#include <array>

namespace {

using namespace TubeCode;
constexpr TTransferMode SolidIn = TTransferMode::SolidIn;
constexpr TTransferMode LiquidIn = TTransferMode::LiquidIn;
constexpr TTransferMode Mixing = TTransferMode::Mixing;

// A solid goes onto water, ethanol, the same dry solid or a mixture of that same solid; water and ethanol
// go onto themselves, any dry solid or a mixture with themselves. Chalk added again, or water onto the
// water-and-chalk mixture, is only called "Κιμωλία".
constexpr std::array<TTubeTransition, 54> Transitions{{
    {Salt, Empty, Salt, SolidIn, "Χλωριούχο νάτριο"},
    {Salt, Salt, Salt, SolidIn, "Χλωριούχο νάτριο"},
    {Salt, Water, WaterSalt, Mixing, "Νερό, Χλωριούχο νάτριο"},
    {Salt, WaterSalt, WaterSalt, Mixing, "Νερό, Χλωριούχο νάτριο"},
    {Salt, Ethanol, EthanolSalt, Mixing, "Αιθανόλη, Χλωριούχο νάτριο"},
    {Salt, EthanolSalt, EthanolSalt, Mixing, "Αιθανόλη, Χλωριούχο νάτριο"},

    {Sugar, Empty, Sugar, SolidIn, "Ζάχαρη"},
    {Sugar, Sugar, Sugar, SolidIn, "Ζάχαρη"},
    {Sugar, Water, WaterSugar, Mixing, "Νερό, Ζάχαρη"},
    {Sugar, WaterSugar, WaterSugar, Mixing, "Νερό, Ζάχαρη"},
    {Sugar, Ethanol, EthanolSugar, Mixing, "Αιθανόλη, Ζάχαρη"},
    {Sugar, EthanolSugar, EthanolSugar, Mixing, "Αιθανόλη, Ζάχαρη"},

    {Iodine, Empty, Iodine, SolidIn, "Ιώδιο"},
    {Iodine, Iodine, Iodine, SolidIn, "Ιώδιο"},
    {Iodine, Water, WaterIodine, Mixing, "Νερό, Ιώδιο"},
    {Iodine, WaterIodine, WaterIodine, Mixing, "Νερό, Ιώδιο"},
    {Iodine, Ethanol, EthanolIodine, Mixing, "Αιθανόλη, Ιώδιο"},
    {Iodine, EthanolIodine, EthanolIodine, Mixing, "Αιθανόλη, Ιώδιο"},

    {CopperSulfate, Empty, CopperSulfate, SolidIn, "Θειικός χαλκός"},
    {CopperSulfate, CopperSulfate, CopperSulfate, SolidIn, "Θειικός χαλκός"},
    {CopperSulfate, Water, WaterCopperSulfate, Mixing, "Νερό, Θειικός χαλκός"},
    {CopperSulfate, WaterCopperSulfate, WaterCopperSulfate, Mixing, "Νερό, Θειικός χαλκός"},
    {CopperSulfate, Ethanol, EthanolCopperSulfate, Mixing, "Αιθανόλη, Θειικός χαλκός"},
    {CopperSulfate, EthanolCopperSulfate, EthanolCopperSulfate, Mixing, "Αιθανόλη, Θειικός χαλκός"},

    {Chalk, Empty, Chalk, SolidIn, "Θρυμματισμένη κιμωλία"},
    {Chalk, Chalk, Chalk, SolidIn, "Θρυμματισμένη κιμωλία"},
    {Chalk, Water, WaterChalk, Mixing, "Νερό, Θρυμματισμένη κιμωλία"},
    {Chalk, WaterChalk, WaterChalk, Mixing, "Νερό, Κιμωλία"},
    {Chalk, Ethanol, EthanolChalk, Mixing, "Αιθανόλη, Θρυμματισμένη κιμωλία"},
    {Chalk, EthanolChalk, EthanolChalk, Mixing, "Αιθανόλη, Κιμωλία"},

    {Water, Empty, Water, LiquidIn, "Νερό"},
    {Water, Water, Water, LiquidIn, "Νερό"},
    {Water, Iodine, WaterIodine, Mixing, "Νερό, Ιώδιο"},
    {Water, WaterIodine, WaterIodine, Mixing, "Νερό, Ιώδιο"},
    {Water, Salt, WaterSalt, Mixing, "Νερό, Χλωριούχο νάτριο"},
    {Water, WaterSalt, WaterSalt, Mixing, "Νερό, Χλωριούχο νάτριο"},
    {Water, Sugar, WaterSugar, Mixing, "Νερό, Ζάχαρη"},
    {Water, WaterSugar, WaterSugar, Mixing, "Νερό, Ζάχαρη"},
    {Water, CopperSulfate, WaterCopperSulfate, Mixing, "Νερό, Θειικός χαλκός"},
    {Water, WaterCopperSulfate, WaterCopperSulfate, Mixing, "Νερό, Θειικός χαλκός"},
    {Water, Chalk, WaterChalk, Mixing, "Νερό, Θρυμματισμένη κιμωλία"},
    {Water, WaterChalk, WaterChalk, Mixing, "Νερό, Κιμωλία"},

    {Ethanol, Empty, Ethanol, LiquidIn, "Αιθανόλη"},
    {Ethanol, Ethanol, Ethanol, LiquidIn, "Αιθανόλη"},
    {Ethanol, Iodine, EthanolIodine, Mixing, "Αιθανόλη, Ιώδιο"},
    {Ethanol, EthanolIodine, EthanolIodine, Mixing, "Αιθανόλη, Ιώδιο"},
    {Ethanol, Salt, EthanolSalt, Mixing, "Αιθανόλη, Χλωριούχο νάτριο"},
    {Ethanol, EthanolSalt, EthanolSalt, Mixing, "Αιθανόλη, Χλωριούχο νάτριο"},
    {Ethanol, Sugar, EthanolSugar, Mixing, "Αιθανόλη, Ζάχαρη"},
    {Ethanol, EthanolSugar, EthanolSugar, Mixing, "Αιθανόλη, Ζάχαρη"},
    {Ethanol, CopperSulfate, EthanolCopperSulfate, Mixing, "Αιθανόλη, Θειικός χαλκός"},
    {Ethanol, EthanolCopperSulfate, EthanolCopperSulfate, Mixing, "Αιθανόλη, Θειικός χαλκός"},
    {Ethanol, Chalk, EthanolChalk, Mixing, "Αιθανόλη, Θρυμματισμένη κιμωλία"},
    {Ethanol, EthanolChalk, EthanolChalk, Mixing, "Αιθανόλη, Κιμωλία"},
}};

// The liquid is taken at 1 g/ml, so a saturation limit is grams per 100 ml of liquid either way.
constexpr std::array<TSolubility, 4> Solubilities{{
    {WaterSalt, 36.0L, 2.16L},
    {WaterSugar, 100.0L, 1.58L},
    {EthanolIodine, 20.0L, 4.9L},
    {WaterCopperSulfate, 32.0L, 2.3L},
}};

} // namespace

const TTubeTransition* FindTransition(TMatterCode incoming, TMatterCode before) {
    for (const TTubeTransition& t : Transitions)
        if (t.Incoming == incoming && t.Before == before) return &t;
    return nullptr;
}

const TSolubility* SolubilityOf(TMatterCode code) {
    for (const TSolubility& s : Solubilities)
        if (s.Code == code) return &s;
    return nullptr;
}

TColor PureColorOf(TMatterCode code) {
    if (code == TubeCode::Iodine) return RGB(80, 50, 50);
    if (code == TubeCode::CopperSulfate) return RGB(0, 0, 255);
    return clWhite;
}
