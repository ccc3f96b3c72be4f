// The cylinder on the bench: what it accepts, the drop, the timer tick that drives every transfer into
// it, the end of a transfer, its own side as a source, the mouse and the return message.
#include "Cylinder100ml.h"

#include "ConcentrationMeter.h"
#include "Cylinder100mlDrawing.h"
#include "MassMeter.h"
#include "VesselReport.h"
#include "model/CylinderConstants.h"
#include "model/CylinderTransfer.h"

#include "bench/ItemReport.h"
#include "bench/StirPath.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

namespace {

constexpr const char* LiquidSound = "pourliq.wav";

// The pycnometer stands 60 pixels above the cylinder's lower edge, where its display clears the scale;
// the rod stands on the bottom, a little right of the centre line.
constexpr int PycnometerLift = 60;
constexpr int RodLift = 5;
constexpr int RodOffset = 3;

TBenchItem* AsItem(TGraphicControl* control) {
    return dynamic_cast<TBenchItem*>(control);
}

} // namespace

TCylinder100ml::TCylinder100ml(TBench* owner)
    : TBenchItem(owner),
      FLook(*this, {QStringLiteral("Cylinder100ml_Up7"), QStringLiteral("Cylinder100ml_Down7"),
                    QStringLiteral("Cylinder100ml image not loaded")}) {
    FContents.OnRedraw = [this] { Redraw(); };
    FContents.OnShowHint = [this](bool shown) { SetShowHint(shown); };
    FContents.OnHintText = [this](const std::string& text) { SetHint(QString::fromStdString(text)); };
    FContents.OnConcentration = [this](long double value) {
        if (FPycnometer) FPycnometer->ShowValue(value);
    };
}

// The timer goes with the cylinder; nothing it refers to is told, since the bench only destroys a
// cylinder that is free or is being cleared with everything on it.
TCylinder100ml::~TCylinder100ml() = default;

void TCylinder100ml::SetTransferMode(TTransferMode mode) {
    FTransferMode = mode;
    if (FPartner && mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
}

bool TCylinder100ml::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || item == this || FContents.Total() >= Cylinder::Capacity) return false;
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

// A source must be free and hold something, and its drop must be one the cylinder's drop tables cover,
// so that whatever is accepted also pours.
bool TCylinder100ml::AcceptsPouringFrom(TPourSource& source) const {
    if (!source.FreeToPour() || !source.HasContents()) return false;
    switch (source.PourKind()) {
    case TSourceKind::Bottle:
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        return FContents.CanAccept(source.PourKind(), source.PouredCode());
    case TSourceKind::Box:
    case TSourceKind::SmallCylinder:
        return false;
    }
    return false;
}

bool TCylinder100ml::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TCylinder100ml::DragDrop(TGraphicControl* control, int, int) {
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

void TCylinder100ml::TakeSource(TBenchItem* item, TPourSource& source) {
    FPartner = item;
    FSource = &source;
    FSourceContents = {source.PourKind(), source.AmountSource(), source.VesselSource()};
    const TDropOutcome outcome = FContents.AddMaterial(source.PourKind(), source.PouredCode());
    SetTransferMode(outcome.TransferMode);
    source.SetPouringMode(outcome.SourceTransferMode);

    // The source tilts first, so that its working picture's height places it over the cylinder's mouth.
    source.TiltToWork();
    item->SetBounds(Left() + Width() / 2 - 5, Top() - item->Height() - 1, item->Width(), item->Height());

    StartTimer();
    source.BecomeBusyWith(this);
}

void TCylinder100ml::StandPycnometer(TConcentrationMeter* pycnometer) {
    FPycnometer = pycnometer;
    PlaceStandingItems();
    pycnometer->SendToBack();
    pycnometer->SetVessel(this);
    pycnometer->ShowValue(FContents.Concentration());
}

void TCylinder100ml::StandRod(TStirringRod* rod) {
    FRod = rod;
    PlaceStandingItems();
    rod->SendToBack();
    rod->StirOn(StirPaths::Cylinder100ml);
    rod->SetVessel(this);
}

void TCylinder100ml::PlaceStandingItems() {
    if (FPycnometer)
        FPycnometer->SetBounds(Left() + (Width() - FPycnometer->Width()) / 2,
                               Top() + Height() - FPycnometer->Height() - PycnometerLift,
                               FPycnometer->Width(), FPycnometer->Height());
    if (FRod)
        FRod->SetBounds(Left() + (Width() - FRod->Width()) / 2 + RodOffset,
                        Top() + Height() - FRod->Height() - RodLift, FRod->Width(), FRod->Height());
}

void TCylinder100ml::StartTimer() {
    if (FTimer) return;
    FTimer = Timers().CreateTimer(TimerInterval, [this] { Tick(); });
    if (!FTimer) ShowMessage(QStringLiteral("No more Timers"));
}

void TCylinder100ml::StopTimer() {
    if (!FTimer) return;
    FTimer.reset();
    PlaySound(nullptr);
}

void TCylinder100ml::Tick() {
    const TCylinderTick tick = CylinderTick(FContents, FTransferMode, FSource ? &FSourceContents : nullptr);
    if (tick.Ended) EndTransfer();
    if (FBalance) FBalance->ShowMass(FContents.Mass());
}

// TransferMode is kept: the cylinder goes on drawing in it until the next drop or return message.
void TCylinder100ml::EndTransfer() {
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

void TCylinder100ml::InterruptTransfer() {
    if (Working() == 0 && FSource) EndTransfer();
}

bool TCylinder100ml::Inspect(TItemReport& report) const {
    ReportVesselContents(FContents, Cylinder::Capacity, Cylinder::EmptyMass, report);
    report.Name(FPartner);
    report.Name(FPycnometer);
    report.Name(FRod);
    report.Name(FBalance);
    report.Busy = Working() == 1;
    report.Pouring = FSource != nullptr;
    report.HasTimer = FTimer != nullptr;
    return true;
}

void TCylinder100ml::Paint() {
    using namespace Cylinder100mlDrawing;
    const TFrame frame = FrameOf(FContents, FTransferMode, Working() == 1, StreamFrame());
    switch (RedrawOf(frame)) {
    case TRedraw::Afresh:
        FLook.Paint([&frame](TCanvas& canvas) { return DrawContents(canvas, frame); });
        break;
    case TRedraw::OverLastFrame:
        FLook.PaintOverLastFrame();
        break;
    case TRedraw::Nothing:
        break;
    }
}

void TCylinder100ml::MouseDown(TMouseButton button, TShiftState, int x, int y) {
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
        // A cylinder on a balance would leave the balance's pan if it could be dragged to another target.
        if (FPartner || FBalance) return;
        SaveRestPosition();
        StartActDrag();
    }
}

// One click releases one thing: first the balance it stands on, then the pycnometer, then the rod.
void TCylinder100ml::ReleaseOneHeldItem() {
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

void TCylinder100ml::MouseMove(TShiftState, int x, int y) {
    if (Working() == 0) FollowPointer(x, y);
}

void TCylinder100ml::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

// Sent by the vessel this cylinder poured into, and by the balance that lets it go.
void TCylinder100ml::ReturnMessage() {
    // A source still pouring in goes back too, so nothing is left tilted over a cylinder that has left.
    if (FSource) EndTransfer();
    // Still in its pouring mode, the upright picture shows the liquid without a stream; then it falls idle.
    FLook.SetWorking(0);
    GoToRestPosition();
    PlaceStandingItems();
    FTransferMode = TTransferMode::Idle;
    PlaySound(nullptr);
    FPartner = nullptr;
    FSource = nullptr;
    FSourceContents = {};
}

void TCylinder100ml::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}
