// The dissolving lab's title, sizes, waste bin and materials menu.
#include "MiscibilityForm.h"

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
        {QStringLiteral("CMWater"), QStringLiteral("Νερό"), {}},
        {QStringLiteral("CMEthanol"), QStringLiteral("Αιθανόλη (οινόπνευμα)"), {}},
        {QStringLiteral("CMNaCl"), QStringLiteral("Χλωριούχο νάτριο (αλάτι)"), {}},
        {QStringLiteral("CMSugar"), QStringLiteral("Ζάχαρη"), {}},
        {QStringLiteral("CMIodine"), QStringLiteral("Ιώδιο"), {}},
        {QStringLiteral("CMCuSO4"), QStringLiteral("Θειικός χαλκός (γαλαζόπετρα)"), {}},
        {QStringLiteral("CMChalc"), QStringLiteral("Θρυμματισμένη κιμωλία"), {}},
    };
    return setup;
}
