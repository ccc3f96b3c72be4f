// The beaker on the bench: what it accepts, the drop, the timer tick that drives every transfer into it,
// the end of a transfer, its own side as a source, the mouse and the return message.
#include "Glass250ml.h"

#include "ConcentrationMeter.h"
#include "Glass250mlDrawing.h"
#include "MassMeter.h"
#include "VesselReport.h"
#include "model/BeakerConstants.h"

#include "bench/ItemReport.h"
#include "bench/StirPath.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

#include <QLocale>

namespace {

constexpr const char* LiquidSound = "pourliq.wav";
constexpr const char* SolidSound = "poursol.wav";

// The pycnometer and the rod stand on the beaker's bottom, 5 pixels above its lower edge; the rod a
// little right of the centre line, so that the two do not hide each other.
constexpr int StandingLift = 5;
constexpr int RodOffset = 12;

TBenchItem* AsItem(TGraphicControl* control) {
    return dynamic_cast<TBenchItem*>(control);
}

} // namespace

TGlass250ml::TGlass250ml(TBench* owner)
    : TBenchItem(owner), FLook(*this, {QStringLiteral("Glass250ml_Up7"), QStringLiteral("Glass250ml_Down7"),
                                       QStringLiteral("Glass250ml image not loaded")}) {
    FContents.OnRedraw = [this] { Redraw(); };
    FContents.OnShowHint = [this](bool shown) { SetShowHint(shown); };
    FContents.OnHintText = [this](const std::string& text) { SetHint(QString::fromStdString(text)); };
    FContents.OnConcentration = [this](long double value) {
        if (FPycnometer) FPycnometer->ShowValue(value);
    };
}

// The timer goes with the beaker; nothing it refers to is told, since the bench only destroys a beaker
// that is free or is being cleared with everything on it.
TGlass250ml::~TGlass250ml() = default;

void TGlass250ml::SetTransferMode(TTransferMode mode) {
    FTransferMode = mode;
    if (!FPartner) return;
    if (mode == TTransferMode::SolidIn) PlaySound(SolidSound);
    if (mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
    if (mode == TTransferMode::Mixing && FSource) {
        // Salt or sugar tipped into liquid sounds like the solid, from a box or from a beaker that holds
        // nothing but dry solid; everything else poured in brings liquid with it.
        const bool solidComesIn = FSource->PourKind() == TSourceKind::Box ||
                                  (FSource->PourKind() == TSourceKind::Beaker && FSourceContents.Vessel &&
                                   FSourceContents.Vessel->Liquid() <= 0);
        PlaySound(solidComesIn ? SolidSound : LiquidSound);
    }
}

bool TGlass250ml::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || item == this || FContents.Total() >= Beaker::Capacity) return false;
    if (TPourSource* source = item->AsPourSource()) return AcceptsPouringFrom(*source);
    switch (item->Kind()) {
    case TItemKind::Pycnometer:
        return !item->StandsInVessel() && !FPycnometer && FContents.Liquid() > 0;
    case TItemKind::Rod:
        return !FRod && FContents.Total() > 0 && !item->StandsInVessel();
    default:
        return false;
    }
}

// Every kind of source the beaker takes from must be free and hold something, and what it pours must
// make one of the beaker's compositions with what is there.
bool TGlass250ml::AcceptsPouringFrom(TPourSource& source) const {
    if (!source.FreeToPour() || !source.HasContents()) return false;
    switch (source.PourKind()) {
    case TSourceKind::Bottle:
    case TSourceKind::Box:
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        return FContents.CanAccept(source.PouredCode());
    case TSourceKind::SmallCylinder:
        return false;
    }
    return false;
}

bool TGlass250ml::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TGlass250ml::DragDrop(TGraphicControl* control, int, int) {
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

void TGlass250ml::TakeSource(TBenchItem* item, TPourSource& source) {
    FPartner = item;
    FSource = &source;
    FSourceContents = {source.PourKind(), source.AmountSource(), source.VesselSource()};
    const TDropOutcome outcome = FContents.AddMaterial(source.PourKind(), source.PouredCode());
    SetTransferMode(outcome.TransferMode);
    source.SetPouringMode(outcome.SourceTransferMode);

    // The source tilts first, so that its working picture's height places it over the beaker's mouth.
    source.TiltToWork();
    item->SetBounds(Left() + Width() / 2 - 5, Top() - item->Height() - 1, item->Width(), item->Height());

    StartTimer();
    source.BecomeBusyWith(this);
}

void TGlass250ml::StandPycnometer(TConcentrationMeter* pycnometer) {
    FPycnometer = pycnometer;
    PlaceStandingItems();
    pycnometer->SendToBack();
    pycnometer->SetVessel(this);
    pycnometer->ShowValue(FContents.Concentration());
}

void TGlass250ml::StandRod(TStirringRod* rod) {
    FRod = rod;
    PlaceStandingItems();
    rod->SendToBack();
    rod->StirOn(StirPaths::Beaker);
    rod->SetVessel(this);
}

void TGlass250ml::PlaceStandingItems() {
    if (FPycnometer)
        FPycnometer->SetBounds(Left() + (Width() - FPycnometer->Width()) / 2,
                               Top() + Height() - FPycnometer->Height() - StandingLift, FPycnometer->Width(),
                               FPycnometer->Height());
    if (FRod)
        FRod->SetBounds(Left() + (Width() - FRod->Width()) / 2 + RodOffset,
                        Top() + Height() - FRod->Height() - StandingLift, FRod->Width(), FRod->Height());
}

void TGlass250ml::StartTimer() {
    if (FTimer) return;
    FTimer = Timers().CreateTimer(TimerInterval, [this] { Tick(); });
    if (!FTimer) ShowMessage(QStringLiteral("No more Timers"));
}

void TGlass250ml::StopTimer() {
    if (!FTimer) return;
    FTimer.reset();
    PlaySound(nullptr);
}

void TGlass250ml::Tick() {
    const TBeakerTick tick = BeakerTick(FContents, FTransferMode, FSource ? &FSourceContents : nullptr);
    if (tick.SourceTurnedSolid) {
        // The source holds dry solid now, so the mode's sound is the solid's.
        SetTransferMode(tick.Mode);
        FSource->SetPouringMode(TTransferMode::SolidOut);
    }
    if (tick.Ended) EndTransfer();
    if (tick.DissolvingDone && !FPartner) StopTimer();
    if (FBalance) FBalance->ShowMass(FContents.Mass());
}

// TransferMode is kept: the beaker goes on drawing in it until the next drop.
void TGlass250ml::EndTransfer() {
    // The transfer is over before the source hears of it: its return message may show a message box,
    // whose event loop must not find this transfer still running.
    TBenchItem* source = FPartner;
    FPartner = nullptr;
    FSource = nullptr;
    FSourceContents = {};
    StopTimer();
    // Also when the timer was refused: nothing pours any more, so nothing may sound.
    PlaySound(nullptr);
    source->Perform(WM_USER, 0, 0);
}

bool TGlass250ml::Inspect(TItemReport& report) const {
    ReportVesselContents(FContents, Beaker::Capacity, Beaker::EmptyMass, report);
    report.Name(FPartner);
    report.Name(FPycnometer);
    report.Name(FRod);
    report.Name(FBalance);
    report.Busy = Working() == 1;
    report.Pouring = FSource != nullptr;
    report.HasTimer = FTimer != nullptr;
    return true;
}

void TGlass250ml::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        return Glass250mlDrawing::DrawContents(
            canvas, Glass250mlDrawing::FrameOf(FContents, FTransferMode, Working() == 1, StreamFrame()));
    });
}

void TGlass250ml::MouseDown(TMouseButton button, TShiftState, int x, int y) {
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
        // A beaker on a balance would leave the balance's pan if it could be dragged to another target.
        if (FPartner || FBalance) return;
        SaveRestPosition();
        StartActDrag();
    }
}

void TGlass250ml::InterruptTransfer() {
    if (Working() == 0 && FPartner) EndTransfer();
}

// One click releases one thing: first the balance it stands on, then the pycnometer, then the rod.
void TGlass250ml::ReleaseOneHeldItem() {
    if (FBalance) {
        GoToRestPosition();
        PlaceStandingItems();
        TMassMeter* balance = FBalance;
        balance->Perform(WM_USER, 0, 0);
        FBalance = nullptr;
    } else if (FPycnometer) {
        TConcentrationMeter* pycnometer = FPycnometer;
        pycnometer->Perform(WM_USER, 0, 0);
        FPycnometer = nullptr;
    } else if (FRod) {
        TStirringRod* rod = FRod;
        rod->Perform(WM_USER, 0, 0);
        FRod = nullptr;
    }
}

void TGlass250ml::MouseMove(TShiftState, int x, int y) {
    if (Working() == 0) FollowPointer(x, y);
}

void TGlass250ml::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

void TGlass250ml::DblClick() {
    ShowMessage(QLocale().toString(static_cast<double>(FContents.Density()), 'g', 15));
}

// Sent by the vessel this beaker poured into, and by the balance that lets it go.
void TGlass250ml::ReturnMessage() {
    // The mode goes back first, so that the upright picture SetWorking draws shows the contents by their
    // state rather than the lying beaker's fan rows; one frame is drawn either way.
    FTransferMode = TTransferMode::Idle;
    if (!FLook.SetWorking(0)) Redraw();
    GoToRestPosition();
    PlaceStandingItems();
    // Nothing pours into it any more, so its timer stops as at every end of a transfer.
    StopTimer();
    PlaySound(nullptr);
    FPartner = nullptr;
    FSource = nullptr;
    FSourceContents = {};
}

void TGlass250ml::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}
