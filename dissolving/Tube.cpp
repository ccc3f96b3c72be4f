// The test tube on the bench: what it accepts, the drop, the timer tick that drives pouring in and
// dissolving, the end of a transfer, the rod, the mouse and the return message.
#include "Tube.h"

#include "TubeDrawing.h"

#include "model/TubeComposition.h"
#include "model/TubeConstants.h"
#include "model/TubeTransfer.h"

#include "bench/ItemReport.h"
#include "bench/PourSource.h"
#include "bench/ReceivingVessel.h"
#include "bench/StirPath.h"
#include "bench/StirringRod.h"
#include "platform/Sound.h"

#include "core/Densities.h"

namespace {

constexpr const char* LiquidSound = "pourliq.wav";
constexpr const char* SolidSound = "poursol.wav";

// The rod stands a little right of the tube's middle, its lower end 5 pixels above the picture's bottom.
constexpr int RodOffset = 3;
constexpr int StandingLift = 5;

} // namespace

using ReceivingVessel::AsItem;
using ReceivingVessel::PlaceOverMouth;

TTube::TTube(TBench* owner)
    : TBenchItem(owner),
      FLook(*this, {QStringLiteral("Tube_Up"), QString(), QStringLiteral("Tube image not loaded")}) {
    FContents.OnRedraw = [this] { Redraw(); };
    FContents.OnShowHint = [this](bool shown) { SetShowHint(shown); };
    FContents.OnHintText = [this](const std::string& text) { SetHint(QString::fromStdString(text)); };
    SetShowHint(false);
}

// The timer goes with the tube; nothing it refers to is told, since the bench only destroys a tube that
// is free or is being cleared with everything on it.
TTube::~TTube() = default;

bool TTube::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || item == this) return false;
    if (TPourSource* source = item->AsPourSource()) return AcceptsPouringFrom(*source);
    if (item->Kind() == TItemKind::Rod) return FContents.TakesRod() && !item->StandsInVessel();
    return false;
}

// Bottles, boxes and the 10 ml cylinder pour into a tube, when free and not empty, and only what makes one
// of the tube's compositions with what it holds.
bool TTube::AcceptsPouringFrom(TPourSource& source) const {
    if (!source.FreeToPour() || !source.HasContents()) return false;
    switch (source.PourKind()) {
    case TSourceKind::Bottle:
    case TSourceKind::Box:
    case TSourceKind::SmallCylinder:
        return FContents.Accepts(source.PouredCode());
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        return false;
    }
    return false;
}

bool TTube::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TTube::DragDrop(TGraphicControl* control, int, int) {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || !CanAccept(item)) return;
    if (TPourSource* source = item->AsPourSource())
        TakeSource(item, *source);
    else if (item->Kind() == TItemKind::Rod)
        StandRod(static_cast<TStirringRod*>(item));
}

void TTube::TakeSource(TBenchItem* item, TPourSource& source) {
    if (!FContents.AddMaterial(source.PouredCode())) return;
    FPartner = item;
    FSource = &source;
    PlayPouringSound();
    // A 10 ml cylinder draws itself pouring out; bottles and boxes have no such mode and only tilt.
    source.SetPouringMode(TTransferMode::LiquidOut);
    PlaceOverMouth(*this, *item, source);
    StartTimer();
    source.BecomeBusyWith(this);
    Redraw();
}

// Dry solid sounds like solid; liquid, also poured onto solid, like liquid; solid tipped into liquid like
// the solid it is.
void TTube::PlayPouringSound() {
    if (!FSource) return;
    switch (FContents.TransferMode()) {
    case TTransferMode::SolidIn:
        PlaySound(SolidSound);
        break;
    case TTransferMode::LiquidIn:
        PlaySound(LiquidSound);
        break;
    case TTransferMode::Mixing:
        PlaySound(FSource->PourKind() == TSourceKind::Box ? SolidSound : LiquidSound);
        break;
    default:
        break;
    }
}

// The rod starts no timer and changes nothing in the tube; it stirs until the tube is clicked.
void TTube::StandRod(TStirringRod* rod) {
    FPartner = rod;
    rod->SetBounds(Left() + (Width() - rod->Width()) / 2 + RodOffset,
                   Top() + Height() - rod->Height() - StandingLift, rod->Width(), rod->Height());
    rod->SendToBack();
    rod->StirOn(StirPaths::Tube);
    rod->SetVessel(this);
}

void TTube::StartTimer() {
    if (FTimer) return;
    FTimer = CreateItemTimer(TimerInterval, [this] { Tick(); });
}

void TTube::StopTimer() {
    if (!FTimer) return;
    // Nothing left that the liquid can take ends the dissolving too. Asked of the contents, not of
    // DissolvingDone: a drop stopped before its first step leaves the flag still promising work.
    if (!FContents.CanDissolve()) FTimer.reset();
    PlaySound(nullptr);
}

void TTube::Tick() {
    TTubePartner pouring;
    if (FSource) pouring = {FSource->PourKind(), FSource->AmountSource()};
    const TTubeTick tick = TubeTick(FContents, FSource ? &pouring : nullptr);
    if (tick.Ended) EndTransfer();
    // Dissolving that outlived its transfer has finished: a bench at rest does no work. The sound is not
    // the tube's any more; it stopped with the transfer and may now belong to another vessel.
    if (!FSource && tick.DissolvingDone) FTimer.reset();
}

// TransferMode is kept: the tube goes on drawing in it until the next drop.
void TTube::EndTransfer() {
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

// A click ends what the partner is doing: a source goes back with what it still holds, the rod goes back
// and stops stirring.
void TTube::ReleasePartner() {
    if (FSource) {
        EndTransfer();
        return;
    }
    TBenchItem* rod = FPartner;
    FPartner = nullptr;
    rod->Perform(WM_USER, 0, 0);
}

namespace {

// A composition holds a substance exactly when more of that substance keeps it what it is.
bool Holds(TMatterCode code, TMatterCode substance) {
    const TTubeTransition* more = FindTransition(substance, code);
    return more && more->After == code;
}

} // namespace

bool TTube::Inspect(TItemReport& report) const {
    const TTubeContents& c = FContents;
    const TMatterCode code = c.Code();
    for (const TSubstance& s : Substances)
        if (Holds(code, s.Code))
            report.Add(s.Code, (s.State == TMatterState::Liquid ? c.Liquid() : c.SolidAdded()) * s.Density);
    report.HasVolumes = true;
    report.Capacity = Tube::Capacity;
    report.Total = c.Total();
    report.Liquid = c.Liquid();
    report.Undissolved = c.Undissolved();
    report.Solid = c.SolidAdded();
    if (Holds(code, TMatterCode::Ethanol)) report.Ethanol = c.Liquid();
    report.Name(FPartner);
    report.Pouring = FSource != nullptr;
    report.Dissolving = c.CanDissolve();
    report.HasTimer = FTimer != nullptr;
    return true;
}

void TTube::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        TubeDrawing::DrawContents(canvas, TubeDrawing::FrameOf(FContents));
        return false;
    });
}

void TTube::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        if (FPartner)
            ReleasePartner();
        else
            StartMove(x, y);
    } else if (button == TMouseButton::mbRight && !FPartner) {
        SaveRestPosition();
        StartActDrag();
    }
}

void TTube::MouseMove(TShiftState, int x, int y) {
    FollowPointer(x, y);
}

void TTube::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

// No item takes the tube as its source, so nothing sends this; it only puts the tube back at rest.
void TTube::ReturnMessage() {
    if (FPartner) ReleasePartner();
    GoToRestPosition();
}
