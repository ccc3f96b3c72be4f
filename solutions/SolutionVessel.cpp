// The bench side the beaker and the 100 ml cylinder share: acceptance of what is not poured, the drop,
// the timer, the end of a transfer, the click order, what stands in the vessel and the waste bin.
#include "SolutionVessel.h"

#include "ConcentrationMeter.h"
#include "MassMeter.h"
#include "VesselReport.h"

#include "bench/ItemReport.h"
#include "bench/ReceivingVessel.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"
#include "platform/Sound.h"

using ReceivingVessel::AsItem;

TSolutionVessel::TSolutionVessel(TBench* owner, TItemPictures::Names pictures, TTraits traits)
    : TBenchItem(owner), FLook(*this, std::move(pictures)), FTraits(traits) {}

TSolutionVessel::~TSolutionVessel() = default;

bool TSolutionVessel::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || item == this || Held().Total() >= FTraits.Capacity) return false;
    // Whatever the vessel, a source must be free and hold something before its own rules are asked.
    if (TPourSource* source = item->AsPourSource())
        return source->FreeToPour() && source->HasContents() && AcceptsPouringFrom(*source);
    switch (item->Kind()) {
    case TItemKind::Pycnometer:
        return !item->StandsInVessel() && !FPycnometer && Held().Liquid() > 0;
    case TItemKind::Rod:
        return !FRod && Held().Total() > 0 && !item->StandsInVessel();
    default:
        return false;
    }
}

bool TSolutionVessel::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TSolutionVessel::DragDrop(TGraphicControl* control, int, int) {
    TBenchItem* item = AsItem(control);
    if (!item) return;
    if (TPourSource* source = item->AsPourSource()) {
        if (!FPartner) TakeSource(item, *source);
        return;
    }
    if (item->Kind() == TItemKind::Pycnometer && !FPycnometer)
        StandPycnometer(static_cast<TConcentrationMeter*>(item));
    if (item->Kind() == TItemKind::Rod && !FRod) StandRod(static_cast<TStirringRod*>(item));
}

void TSolutionVessel::TakeSource(TBenchItem* item, TPourSource& source) {
    FPartner = item;
    FSource = &source;
    const TDropOutcome outcome = AddMaterial(source.PourKind(), source.PouredCode());
    SetTransferMode(outcome.TransferMode);
    source.SetPouringMode(outcome.SourceTransferMode);

    ReceivingVessel::PlaceOverMouth(*this, *item, source);

    StartTimer();
    source.BecomeBusyWith(this);
}

void TSolutionVessel::StandPycnometer(TConcentrationMeter* pycnometer) {
    FPycnometer = pycnometer;
    PlaceStandingItems();
    pycnometer->SendToBack();
    pycnometer->SetVessel(this);
    pycnometer->ShowValue(HeldConcentration());
}

void TSolutionVessel::StandRod(TStirringRod* rod) {
    FRod = rod;
    PlaceStandingItems();
    rod->SendToBack();
    rod->StirOn(FTraits.RodPath);
    rod->SetVessel(this);
}

void TSolutionVessel::PlaceStandingItems() {
    if (FPycnometer)
        FPycnometer->SetBounds(Left() + (Width() - FPycnometer->Width()) / 2,
                               Top() + Height() - FPycnometer->Height() - FTraits.PycnometerLift,
                               FPycnometer->Width(), FPycnometer->Height());
    if (FRod)
        FRod->SetBounds(Left() + (Width() - FRod->Width()) / 2 + FTraits.RodOffset,
                        Top() + Height() - FRod->Height() - FTraits.RodLift, FRod->Width(), FRod->Height());
}

void TSolutionVessel::StartTimer() {
    if (FTimer) return;
    FTimer = CreateItemTimer(TimerInterval, [this] { Tick(); });
}

void TSolutionVessel::StopTimer() {
    if (!FTimer) return;
    FTimer.reset();
    PlaySound(nullptr);
}

TPourPartner TSolutionVessel::SourceContents() const {
    if (!FSource) return {};
    return {FSource->PourKind(), FSource->AmountSource(), FSource->VesselSource()};
}

// TransferMode is kept: the vessel goes on drawing in it until the next drop.
void TSolutionVessel::EndTransfer() {
    // The transfer is over before the source hears of it: its return message may show a message box,
    // whose event loop must not find this transfer still running.
    TBenchItem* source = FPartner;
    FPartner = nullptr;
    FSource = nullptr;
    StopTimer();
    // Also when the timer was refused: nothing pours any more, so nothing may sound.
    PlaySound(nullptr);
    source->Perform(WM_USER, 0, 0);
}

void TSolutionVessel::InterruptTransfer() {
    if (Working() == 0 && FSource) EndTransfer();
}

void TSolutionVessel::ReturnMessage() {
    // A source still pouring in goes back too, so nothing is left tilted over a vessel that has left.
    if (FSource) EndTransfer();
    StandUpright();
    GoToRestPosition();
    PlaceStandingItems();
    // Nothing pours into it any more, so its timer stops as at every end of a transfer.
    StopTimer();
    PlaySound(nullptr);
    FPartner = nullptr;
}

bool TSolutionVessel::Inspect(TItemReport& report) const {
    ReportVesselContents(Held(), FTraits.Capacity, FTraits.EmptyMass, report);
    report.Name(FPartner);
    report.Name(FPycnometer);
    report.Name(FRod);
    report.Name(FBalance);
    report.Busy = Working() == 1;
    report.Pouring = FSource != nullptr;
    report.HasTimer = FTimer != nullptr;
    return true;
}

void TSolutionVessel::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 1) return;
    if (button == TMouseButton::mbLeft) {
        if (FPartner) {
            // What has been poured in so far stays.
            EndTransfer();
            return;
        }
        if (!FPycnometer && !FRod && !FBalance) {
            StartMove(x, y);
            return;
        }
        ReleaseOneHeldItem();
    } else if (button == TMouseButton::mbRight) {
        // A vessel on a balance would leave the balance's pan if it could be dragged to another target.
        if (FPartner || FBalance) return;
        SaveRestPosition();
        StartActDrag();
    }
}

// One click releases one thing: first the balance it stands on, then the pycnometer, then the rod. The
// reference goes before the released item hears of it.
void TSolutionVessel::ReleaseOneHeldItem() {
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
    }
}

void TSolutionVessel::MouseMove(TShiftState, int x, int y) {
    if (Working() == 0) FollowPointer(x, y);
}

void TSolutionVessel::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

void TSolutionVessel::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}
