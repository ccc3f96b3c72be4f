// The dissolving lab's title, sizes, waste bin and materials menu; its reagents are those the substance
// table offers in it.
#include "MiscibilityForm.h"

#include "core/Substances.h"
#include "core/Translatable.h"

#include "Cylinder10ml.h"
#include "Tube.h"

#include "bench/Reagents.h"
#include "bench/Rod.h"

#include <algorithm>

namespace {

// What the dissolving lab's bin takes: free containers and vessels, and a rod that stands in no vessel.
TBinRules BinRules() {
    TBinRules rules = ReagentBinRules(TLab::Dissolving);
    rules.insert({
        {TItemKind::Cylinder10ml, TBinRule::WhenFree},
        {TItemKind::Tube, TBinRule::WhenFree},
        {TItemKind::Rod, TBinRule::WhenNotInVessel},
    });
    return rules;
}

// The solids the lab offers, in the menu's order.
std::vector<TMatterCode> OfferedSolids() {
    std::vector<const TSubstance*> solids;
    for (const TSubstance& s : Substances)
        if (s.State == TMatterState::Solid && s.Dissolving.Place > 0) solids.push_back(&s);
    std::sort(solids.begin(), solids.end(), [](const TSubstance* a, const TSubstance* b) {
        return a->Dissolving.Place < b->Dissolving.Place;
    });
    std::vector<TMatterCode> codes;
    for (const TSubstance* s : solids)
        codes.push_back(s->Code);
    return codes;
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
    };
    for (TMenuEntry& entry : ReagentMenuEntries(TLab::Dissolving))
        setup.Menu.push_back(std::move(entry));
    setup.TableRows = OfferedSolids();
    setup.TableColumns = {TMatterCode::Water, TMatterCode::Ethanol};
    return setup;
}
