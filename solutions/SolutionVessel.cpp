// What the beaker and the 100 ml cylinder share beyond a receiving vessel: their contents as a source,
// the pycnometer, the balance, the click order that releases what they hold and the waste bin.
#include "SolutionVessel.h"

#include "ConcentrationMeter.h"
#include "MassMeter.h"
#include "VesselReport.h"

#include "bench/ItemReport.h"
#include "bench/ItemState.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"

#include "core/RecordCheck.h"

TSolutionVessel::TSolutionVessel(TBench* owner, TTraits traits)
    : TReceivingVessel(owner, traits.Vessel), FTraits(traits) {}

// FPartner is set on both sides of a transfer, so a vessel that is being filled or poured out
// takes no drop. A vessel filled exactly to its capacity is closed too.
bool TSolutionVessel::OpenToDrops() const {
    return !FPartner && Held().Total() < FTraits.Vessel.Capacity;
}

// The pycnometer needs liquid, the rod only some contents: a beaker of dry salt takes the rod but
// refuses the pycnometer. Neither is taken while it stands in a vessel, nor when this one already
// holds its like.
bool TSolutionVessel::AcceptsItem(const TBenchItem& item) const {
    switch (item.Kind()) {
    case TItemKind::Pycnometer:
        return !item.StandsInVessel() && !FPycnometer && Held().Liquid() > 0;
    case TItemKind::Rod:
        return !FRod && Held().Total() > 0 && !item.StandsInVessel();
    default:
        return false;
    }
}

// The casts rely on the kind alone, and a pycnometer or rod already held would be overwritten, so
// AcceptsItem has to agree first.
void TSolutionVessel::TakeItem(TBenchItem& item) {
    if (item.Kind() == TItemKind::Pycnometer) {
        auto& pycnometer = static_cast<TConcentrationMeter&>(item);
        // Set before PlaceStandingItems, which moves only what the fields name.
        FPycnometer = &pycnometer;
        PlaceStandingItems();
        pycnometer.SendToBack();
        pycnometer.SetVessel(this);
        pycnometer.ShowSettledValue(HeldConcentration());
    } else if (item.Kind() == TItemKind::Rod) {
        FRod = &static_cast<TStirringRod&>(item);
        StandRod(*FRod);
    }
}

// The contents decide first. A refused drop returns before either vessel's mode is touched; an
// accepted one gives this vessel and the source each its own mode from the same outcome.
bool TSolutionVessel::Receive(TPourSource& source) {
    const TDropOutcome outcome = AddMaterial(source.PourKind(), source.PouredCode());
    if (!outcome.Accepted) return false;
    SetTransferMode(outcome.TransferMode);
    source.SetPouringMode(outcome.SourceTransferMode);
    return true;
}

// During the pour the readings arrive through ShowConcentration as passing values; here the final
// concentration and mass are handed over as settled ones, after the base class has dealt with the
// end of the transfer.
void TSolutionVessel::TransferEnded(TBenchItem& source, TPourSource& poured) {
    TReceivingVessel::TransferEnded(source, poured);
    if (FPycnometer) FPycnometer->ShowSettledValue(HeldConcentration());
    if (FBalance) FBalance->ShowSettledMass(Mass());
}

void TSolutionVessel::PlaceStandingItems() {
    // Centred across the vessel, with the lower edge PycnometerLift pixels above the vessel's own:
    // in a vessel 100 pixels wide, a probe of 32 starts 34 pixels from the left.
    if (FPycnometer)
        FPycnometer->SetBounds(Left() + (Width() - FPycnometer->Width()) / 2,
                               Top() + Height() - FPycnometer->Height() - FTraits.PycnometerLift,
                               FPycnometer->Width(), FPycnometer->Height());
    if (FRod) PlaceRod(*FRod);
}

void TSolutionVessel::ShowConcentration(long double value) {
    if (FPycnometer) FPycnometer->ShowValue(value);
}

TPourPartner TSolutionVessel::SourceContents() const {
    // FPartner alone would not do as the test: it is also set while this vessel is poured into
    // another, when nothing flows in.
    if (!FSource) return {};
    return {FSource->PourKind(), FSource->AmountSource(), FSource->VesselSource()};
}

// Only the receiving side ends a transfer here, so a vessel that is tilted to pour (Working 1)
// leaves it alone.
void TSolutionVessel::InterruptTransfer() {
    if (Working() == 0 && FSource) EndTransfer();
}

bool TSolutionVessel::Inspect(TItemReport& report) const {
    ReportVesselContents(Held(), FTraits.Vessel.Capacity, FTraits.EmptyMass, report);
    InspectTransfer(report);
    report.Name(FPycnometer);
    report.Name(FRod);
    report.Name(FBalance);
    return true;
}

// One click releases one thing: first the balance it stands on, then the pycnometer, then the rod. The
// reference goes before the released item hears of it.
bool TSolutionVessel::ReleaseHeldItem() {
    if (FBalance) {
        // The standing items are placed from the vessel's Left and Top, so they follow only after
        // it has moved back.
        GoToRestPosition();
        PlaceStandingItems();
        TMassMeter* balance = FBalance;
        FBalance = nullptr;
        balance->Perform(WM_USER, 0, 0);
    } else if (FPycnometer) {
        TConcentrationMeter* pycnometer = FPycnometer;
        FPycnometer = nullptr;
        pycnometer->Perform(WM_USER, 0, 0);
    } else if (FRod) {
        TStirringRod* rod = FRod;
        FRod = nullptr;
        rod->Perform(WM_USER, 0, 0);
    } else {
        // False tells the caller that nothing was held, so the click released nothing.
        return false;
    }
    return true;
}

// What stands in the vessel goes with it, and the fields are cleared so that no pointer to a
// destroyed item stays behind. The balance is not destroyed.
void TSolutionVessel::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}

void TSolutionVessel::Save(TItemState& state) const {
    TBenchItem::Save(state);
    const TVesselRecord r = ContentsRecord();
    state.Quantities = {{"total", r.Total},
                        {"liquid", r.Liquid},
                        {"undissolved", r.Undissolved},
                        {"solid", r.Solid},
                        {"ethanol", r.Ethanol},
                        {"mass", r.Mass},
                        {"density", r.Density},
                        {"concentration", r.Concentration}};
    state.Values = {{"code", static_cast<long long>(r.Code)},
                    {"state", static_cast<long long>(r.State)},
                    {"color", static_cast<long long>(r.Color)},
                    {"mode", static_cast<long long>(FTransferMode)}};
    state.Texts = {{"hint", r.Hint}};
    // The source is named only by the vessel it pours into. One that is being poured out has a
    // partner but no FSource, and writes none, so the link is stored from one side.
    state.Holds = {{"pycnometer", FPycnometer}, {"rod", FRod}, {"source", FSource ? FPartner : nullptr}};
}

// The record is read into a local and checked in full before the contents or the mode change, so a
// record refused by these checks leaves both as they were.
const char* TSolutionVessel::Restore(const TItemState& state) {
    TVesselRecord r;
    r.Total = state.Quantity("total");
    r.Liquid = state.Quantity("liquid");
    r.Undissolved = state.Quantity("undissolved");
    r.Solid = state.Quantity("solid");
    r.Ethanol = state.Quantity("ethanol");
    r.Mass = state.Quantity("mass");
    r.Density = state.Quantity("density");
    r.Concentration = state.Quantity("concentration");
    const long long code = state.Value("code");
    const long long matter = state.Value("state");
    const long long color = state.Value("color");
    const long long mode = state.Value("mode");
    // The ranges are tested while the numbers are still long long, before the casts below could
    // turn an out-of-range number into another one.
    if (code < 0 || code > 255) return RecordCheck::UnknownCode;
    if (matter < 0 || matter > 255) return RecordCheck::UnknownState;
    if (color < 0 || color > 0xFFFFFF) return RecordCheck::UnknownCode;
    if (mode < 0 || mode > 255 || !IsVesselMode(static_cast<TTransferMode>(mode)))
        return RecordCheck::UnknownMode;
    r.Code = static_cast<TMatterCode>(code);
    r.State = static_cast<TMatterState>(matter);
    r.Color = static_cast<TColor>(color);
    r.Hint = state.Text("hint");
    if (const char* problem = VesselRecordProblem(r, FTraits.Vessel.Capacity, FTraits.EmptyMass))
        return problem;
    // Contents that keep no undissolved solid have no place for such a volume, so anything but 0
    // is refused.
    if (!HoldsUndissolved() && r.Undissolved != 0) return RecordCheck::TotalNotParts;
    // Stored directly, not through SetTransferMode, which would also start the sound;
    // ResumeAfterOpen does that once the links are back.
    FTransferMode = static_cast<TTransferMode>(mode);
    RestoreContents(r);
    return TBenchItem::Restore(state);
}

// Each item where the file put it, the pycnometer showing what it last showed. A vessel pouring itself out
// (lying) holds no pycnometer and stands on no balance, whichever of the two the file names first.
const char* TSolutionVessel::RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) {
    if (TBenchItem* item = state.Linked("source", items)) {
        // A source need not be a solution vessel; for one that is not, the cast gives null and the
        // balance test is passed over.
        const auto* vessel = dynamic_cast<const TSolutionVessel*>(item);
        if (Working() == 1 || (vessel && vessel->Balance())) return RecordCheck::LinkTaken;
        if (const char* problem = TakeSourceFromFile(*item)) return problem;
    }
    if (TBenchItem* item = state.Linked("pycnometer", items)) {
        if (item->Kind() != TItemKind::Pycnometer) return RecordCheck::LinkWrongKind;
        if (Working() == 1) return RecordCheck::LinkTaken;
        // Since SetVessel below ties the probe to this vessel, a second vessel naming the same one
        // is refused.
        if (item->StandsInVessel()) return RecordCheck::LinkTaken;
        FPycnometer = static_cast<TConcentrationMeter*>(item);
        FPycnometer->SetVessel(this);
    }
    if (TBenchItem* item = state.Linked("rod", items)) {
        if (const char* problem = StandRodFromFile(*item)) return problem;
        FRod = static_cast<TStirringRod*>(item);
    }
    return nullptr;
}

// Passes the restored mode through the setter to get its effects as well, only where a source is
// pouring in.
void TSolutionVessel::ResumeAfterOpen() {
    if (FSource) SetTransferMode(FTransferMode);
}
