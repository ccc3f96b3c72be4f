// The dissolving lab's title, sizes, waste bin and materials menu.
#include "MiscibilityForm.h"

#include "bench/Reagents.h"

TLabSetup MiscibilityLabSetup() {
    TLabSetup setup;
    setup.Lab = TLab::Dissolving;
    setup.Title = QStringLiteral("Διαλυτότητα ουσιών");
    setup.OuterSize = QSize(544, 375);
    setup.StripWidth = 37;
    setup.BinPicture = QStringLiteral("WASTEBOX2");
    setup.BinRules = DissolvingBinRules();
    setup.Menu = {
        {QStringLiteral("CMTube"), QStringLiteral("Δοκιμαστικός σωλήνας"), {}},
        {QStringLiteral("CMCylinder10ml"), QStringLiteral("Ογκομετρικός κύλινδρος 10ml"), {}},
        {QStringLiteral("CMRod"), QStringLiteral("Ράβδος ανάδευσης"), {}, true},
        {QStringLiteral("CMWater"), QStringLiteral("Νερό"), NewWaterBottle},
        {QStringLiteral("CMEthanol"), QStringLiteral("Αιθανόλη (οινόπνευμα)"), NewEthanolBottle},
        {QStringLiteral("CMNaCl"), QStringLiteral("Χλωριούχο νάτριο (αλάτι)"), NewNaClBox},
        {QStringLiteral("CMSugar"), QStringLiteral("Ζάχαρη"), NewSugarBox},
        {QStringLiteral("CMIodine"), QStringLiteral("Ιώδιο"), NewIodineBox},
        {QStringLiteral("CMCuSO4"), QStringLiteral("Θειικός χαλκός (γαλαζόπετρα)"), NewCuSO4Box},
        {QStringLiteral("CMChalc"), QStringLiteral("Θρυμματισμένη κιμωλία"), NewChalcBox},
    };
    return setup;
}
