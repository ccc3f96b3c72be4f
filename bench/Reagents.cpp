// The reagents' items, menu entries and bin rules, read from the substance table.
#include "Reagents.h"

#include "ReagentBottle.h"
#include "ReagentBox.h"

#include "core/Substances.h"

#include <algorithm>

namespace {

// Goes by the lab passed in, whereas ReagentMaterial goes by the current one.
const TSubstanceOffer& OfferIn(const TSubstance& substance, TLab lab) {
    return lab == TLab::Solutions ? substance.Solutions : substance.Dissolving;
}

// The substances the lab offers, in their places.
std::vector<const TSubstance*> Offered(TLab lab) {
    std::vector<const TSubstance*> offered;
    // A place of zero or less keeps a substance out of the lab. With places 3, 0 and 1, the third
    // substance comes first, then the first, and the second is left out.
    for (const TSubstance& s : Substances)
        if (OfferIn(s, lab).Place > 0) offered.push_back(&s);
    // Substances that share a place keep their order in the table.
    std::stable_sort(offered.begin(), offered.end(), [lab](const TSubstance* a, const TSubstance* b) {
        return OfferIn(*a, lab).Place < OfferIn(*b, lab).Place;
    });
    return offered;
}

} // namespace

TBenchItem* NewReagent(TBench* bench, TMatterCode code) {
    const TSubstance* substance = SubstanceOf(code);
    if (!substance) return nullptr;
    // Only the liquid state gives a bottle; any other state gives a box.
    if (substance->State == TMatterState::Liquid) return new TReagentBottle(bench, *substance);
    return new TReagentBox(bench, *substance);
}

// Like the named makers below, it passes on NewReagent's null when the table has no record for the
// code.
TBenchItem* NewWaterBottle(TBench* bench) {
    return NewReagent(bench, TMatterCode::Water);
}

TBenchItem* NewEthanolBottle(TBench* bench) {
    return NewReagent(bench, TMatterCode::Ethanol);
}

TBenchItem* NewNaClBox(TBench* bench) {
    return NewReagent(bench, TMatterCode::Salt);
}

TBenchItem* NewSugarBox(TBench* bench) {
    return NewReagent(bench, TMatterCode::Sugar);
}

TBenchItem* NewIodineBox(TBench* bench) {
    return NewReagent(bench, TMatterCode::Iodine);
}

TBenchItem* NewCuSO4Box(TBench* bench) {
    return NewReagent(bench, TMatterCode::CopperSulfate);
}

TBenchItem* NewChalcBox(TBench* bench) {
    return NewReagent(bench, TMatterCode::Chalk);
}

std::vector<TMenuEntry> ReagentMenuEntries(TLab lab) {
    std::vector<TMenuEntry> entries;
    for (const TSubstance* s : Offered(lab)) {
        const TSubstanceOffer& offer = OfferIn(*s, lab);
        // Copied so that the entry's function holds the code itself and looks the record up only
        // when it runs, after this loop has ended.
        const TMatterCode code = s->Code;
        entries.push_back({QString::fromUtf8(offer.MenuName), QString::fromUtf8(offer.MenuCaption),
                           [code](TBench* bench) { return NewReagent(bench, code); }});
    }
    return entries;
}

TBinRules ReagentBinRules(TLab lab) {
    TBinRules rules;
    // Built from the same list as the menu entries, so each substance on the lab's menu also has
    // its bin rule, and one without a place gets neither.
    for (const TSubstance* s : Offered(lab))
        rules.emplace(ReagentKind(s->Code), TBinRule::WhenFree);
    return rules;
}
