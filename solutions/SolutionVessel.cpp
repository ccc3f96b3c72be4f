// What the beaker and the 100 ml cylinder share beyond a receiving vessel: their contents as a source,
// the pycnometer, the balance, the click order that releases what they hold and the waste bin.
#include "SolutionVessel.h"

#include "ConcentrationMeter.h"
#include "MassMeter.h"
#include "VesselReport.h"

#include "bench/ItemReport.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"

TSolutionVessel::TSolutionVessel(TBench* owner, TTraits traits)
    : TReceivingVessel(owner, traits.Vessel), FTraits(traits) {}

bool TSolutionVessel::OpenToDrops() const {
    return !FPartner && Held().Total() < FTraits.Vessel.Capacity;
}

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

void TSolutionVessel::TakeItem(TBenchItem& item) {
    if (item.Kind() == TItemKind::Pycnometer) {
        auto& pycnometer = static_cast<TConcentrationMeter&>(item);
        FPycnometer = &pycnometer;
        PlaceStandingItems();
        pycnometer.SendToBack();
        pycnometer.SetVessel(this);
        pycnometer.ShowValue(HeldConcentration());
    } else if (item.Kind() == TItemKind::Rod) {
        FRod = &static_cast<TStirringRod&>(item);
        StandRod(*FRod);
    }
}

bool TSolutionVessel::Receive(TPourSource& source) {
    const TDropOutcome outcome = AddMaterial(source.PourKind(), source.PouredCode());
    if (!outcome.Accepted) return false;
    SetTransferMode(outcome.TransferMode);
    source.SetPouringMode(outcome.SourceTransferMode);
    return true;
}

void TSolutionVessel::PlaceStandingItems() {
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
    if (!FSource) return {};
    return {FSource->PourKind(), FSource->AmountSource(), FSource->VesselSource()};
}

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
        return false;
    }
    return true;
}

void TSolutionVessel::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}
