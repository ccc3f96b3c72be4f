// The dissolving lab's title, sizes, waste bin and materials menu.
#include "MiscibilityForm.h"

#include "core/Translatable.h"

#include "Cylinder10ml.h"
#include "Tube.h"

#include "bench/Reagents.h"
#include "bench/Rod.h"

namespace {

// What the dissolving lab's bin takes: free containers and vessels, and a rod that stands in no vessel.
TBinRules BinRules() {
    return {
        {TItemKind::NaClBox, TBinRule::WhenFree},       {TItemKind::SugarBox, TBinRule::WhenFree},
        {TItemKind::IodineBox, TBinRule::WhenFree},     {TItemKind::CuSO4Box, TBinRule::WhenFree},
        {TItemKind::ChalcBox, TBinRule::WhenFree},      {TItemKind::WaterBottle, TBinRule::WhenFree},
        {TItemKind::EthanolBottle, TBinRule::WhenFree}, {TItemKind::Cylinder10ml, TBinRule::WhenFree},
        {TItemKind::Tube, TBinRule::WhenFree},          {TItemKind::Rod, TBinRule::WhenNotInVessel},
    };
}

} // namespace

TLabSetup MiscibilityLabSetup() {
    TLabSetup setup;
    setup.Lab = TLab::Dissolving;
    setup.Title = QStringLiteral(LAB_TEXT("Lab", "Διαλυτότητα ουσιών"));
    setup.OuterSize = QSize(544, 375);
    setup.StripWidth = 37;
    setup.BinPicture = QStringLiteral("WASTEBOX2");
    setup.BinRules = BinRules();
    setup.Menu = {
        {QStringLiteral("CMTube"), QStringLiteral(LAB_TEXT("Lab", "Δοκιμαστικός σωλήνας")),
         [](TBench* bench) -> TBenchItem* { return new TTube(bench); }},
        {QStringLiteral("CMCylinder10ml"), QStringLiteral(LAB_TEXT("Lab", "Ογκομετρικός κύλινδρος 10ml")),
         [](TBench* bench) -> TBenchItem* { return new TCylinder10ml(bench); }},
        {QStringLiteral("CMRod"), QStringLiteral(LAB_TEXT("Lab", "Ράβδος ανάδευσης")), NewRod, true},
        {QStringLiteral("CMWater"), QStringLiteral(LAB_TEXT("Lab", "Νερό")), NewWaterBottle},
        {QStringLiteral("CMEthanol"), QStringLiteral(LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)")),
         NewEthanolBottle},
        {QStringLiteral("CMNaCl"), QStringLiteral(LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)")), NewNaClBox},
        {QStringLiteral("CMSugar"), QStringLiteral(LAB_TEXT("Lab", "Ζάχαρη")), NewSugarBox},
        {QStringLiteral("CMIodine"), QStringLiteral(LAB_TEXT("Lab", "Ιώδιο")), NewIodineBox},
        {QStringLiteral("CMCuSO4"), QStringLiteral(LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)")),
         NewCuSO4Box},
        {QStringLiteral("CMChalc"), QStringLiteral(LAB_TEXT("Lab", "Θρυμματισμένη κιμωλία")), NewChalcBox},
    };
    return setup;
}
