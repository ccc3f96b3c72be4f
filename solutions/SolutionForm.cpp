// The solutions lab's title, sizes, waste bin and materials menu; its reagents are those the substance
// table offers in it.
#include "SolutionForm.h"

#include "core/Translatable.h"

#include "Balance.h"
#include "BalanceDrawing.h"
#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "Pycnometer.h"
#include "PycnometerDrawing.h"

#include "bench/Reagents.h"
#include "bench/Rod.h"

namespace {

// What the solutions lab's bin takes: free containers and vessels, a pycnometer that stands in no
// vessel, and the balance and the rod at any time.
TBinRules BinRules() {
    TBinRules rules = ReagentBinRules(TLab::Solutions);
    rules.insert({
        {TItemKind::Glass250ml, TBinRule::WhenFree},
        {TItemKind::Cylinder100ml, TBinRule::WhenFree},
        {TItemKind::Pycnometer, TBinRule::WhenNotInVessel},
        {TItemKind::Balance, TBinRule::Always},
        {TItemKind::Rod, TBinRule::Always},
    });
    return rules;
}

} // namespace

TLabSetup SolutionLabSetup() {
    TLabSetup setup;
    setup.Lab = TLab::Solutions;
    setup.Title = QStringLiteral(LAB_TEXT("Lab", "Διαλύματα"));
    setup.OuterSize = QSize(580, 373);
    setup.StripWidth = 36;
    setup.BinPicture = QStringLiteral("WASTEBOX7");
    setup.BinRules = BinRules();
    setup.Menu = {
        {QStringLiteral("CMGlass250ml"), QStringLiteral(LAB_TEXT("Lab", "Ποτήρι 250 ml")),
         [](TBench* bench) -> TBenchItem* { return new TGlass250ml(bench); }},
        {QStringLiteral("CMCylinder"), QStringLiteral(LAB_TEXT("Lab", "Ογκομετρικός κύλινδρος 100 ml")),
         [](TBench* bench) -> TBenchItem* { return new TCylinder100ml(bench); }},
        {QStringLiteral("CMBalance"), QStringLiteral(LAB_TEXT("Lab", "Ηλεκτρονικός ζυγός")),
         [](TBench* bench) -> TBenchItem* { return new TBalance(bench); }},
        {QStringLiteral("CMPycnometer"), QStringLiteral(LAB_TEXT("Lab", "Ηλεκτρονικό πυκνόμετρο")),
         [](TBench* bench) -> TBenchItem* { return new TPycnometer(bench); }},
        {QStringLiteral("CMRod"), QStringLiteral(LAB_TEXT("Lab", "Γυάλινη ράβδος")), NewRod, true},
    };
    for (TMenuEntry& entry : ReagentMenuEntries(TLab::Solutions))
        setup.Menu.push_back(std::move(entry));
    setup.ReadingFaces = {QLatin1String(BalanceDrawing::Face), QLatin1String(PycnometerDrawing::Face)};
    return setup;
}
