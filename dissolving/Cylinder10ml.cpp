// The 10 ml cylinder on the bench: what it accepts, the drop, the filling tick, the end of a transfer,
// its own side as a source, the mouse and the return message.
#include "Cylinder10ml.h"

#include "Cylinder10mlDrawing.h"

#include "bench/ItemReport.h"
#include "bench/ReceivingVessel.h"
#include "platform/Sound.h"

#include "core/Densities.h"

namespace {

constexpr const char* LiquidSound = "pourliq.wav";

} // namespace

using ReceivingVessel::AsItem;
using ReceivingVessel::PlaceOverMouth;

TCylinder10ml::TCylinder10ml(TBench* owner)
    : TBenchItem(owner), FLook(*this, {QStringLiteral("Cylinder10ml_Up"), QStringLiteral("Cylinder10ml_Down"),
                                       QStringLiteral("Cylinder10ml image not loaded")}) {
    FContents.OnRedraw = [this] { Redraw(); };
    FContents.OnShowHint = [this](bool shown) { SetShowHint(shown); };
    FContents.OnHintText = [this](const std::string& text) { SetHint(QString::fromStdString(text)); };
}

// The timer goes with the cylinder; nothing it refers to is told, since the bench only destroys a
// cylinder that is free or is being cleared with everything on it.
TCylinder10ml::~TCylinder10ml() = default;

void TCylinder10ml::SetTransferMode(TTransferMode mode) {
    FContents.SetTransferMode(mode);
    if (FPartner && mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
}

bool TCylinder10ml::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || FPartner || item == this) return false;
    TPourSource* source = item->AsPourSource();
    return source && AcceptsPouringFrom(*source);
}

// It takes liquid from a free bottle or another free 10 ml cylinder that holds some, and only the liquid
// it already holds unless it is empty.
bool TCylinder10ml::AcceptsPouringFrom(TPourSource& source) const {
    if (!source.FreeToPour() || !source.HasContents()) return false;
    switch (source.PourKind()) {
    case TSourceKind::Bottle:
    case TSourceKind::SmallCylinder:
        return FContents.CanAccept(source.PouredCode());
    case TSourceKind::Box:
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        return false;
    }
    return false;
}

bool TCylinder10ml::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TCylinder10ml::DragDrop(TGraphicControl* control, int, int) {
    TBenchItem* item = AsItem(control);
    TPourSource* source = item ? item->AsPourSource() : nullptr;
    if (!source || FPartner) return;
    TakeSource(item, *source);
}

void TCylinder10ml::TakeSource(TBenchItem* item, TPourSource& source) {
    FPartner = item;
    FSource = &source;
    const TTransferMode mode = FContents.TakeFrom(source.PourKind(), source.PouredMaterial());
    // A source cylinder draws itself pouring from the frame its tilt draws; a bottle has no such mode.
    source.SetPouringMode(TTransferMode::LiquidOut);
    PlaceOverMouth(*this, *item, source);
    SetTransferMode(mode);
    StartTimer();
    source.BecomeBusyWith(this);
}

void TCylinder10ml::StartTimer() {
    if (FTimer) return;
    FTimer = CreateItemTimer(TimerInterval, [this] { Tick(); });
}

void TCylinder10ml::StopTimer() {
    if (!FTimer) return;
    FTimer.reset();
    PlaySound(nullptr);
}

void TCylinder10ml::Tick() {
    TAmountSource* amount = FSource ? FSource->AmountSource() : nullptr;
    if (amount && FContents.FillTick(*amount) == TFillTick::Ended) EndTransfer();
}

// TransferMode stays LiquidIn, which draws the same column as at rest.
void TCylinder10ml::EndTransfer() {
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

void TCylinder10ml::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        return Cylinder10mlDrawing::DrawContents(
            canvas, Cylinder10mlDrawing::FrameOf(FContents, Working() == 1, StreamFrame()));
    });
}

void TCylinder10ml::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 1) return;
    if (button == TMouseButton::mbLeft) {
        // A click while it is being filled ends the filling; what has come in stays.
        if (FPartner)
            EndTransfer();
        else
            StartMove(x, y);
    } else if (button == TMouseButton::mbRight && !FPartner) {
        SaveRestPosition();
        StartActDrag();
    }
}

void TCylinder10ml::MouseMove(TShiftState, int x, int y) {
    if (Working() == 0) FollowPointer(x, y);
}

void TCylinder10ml::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

// One liquid at a time, by the record it took over.
bool TCylinder10ml::Inspect(TItemReport& report) const {
    const TMatterCode code = FContents.Code();
    report.Add(code, FContents.Volume() * SubstanceDensity(code));
    report.HasVolumes = true;
    report.Capacity = SmallCylinder::Capacity;
    report.Total = FContents.Volume();
    report.Liquid = FContents.Volume();
    if (code == TMatterCode::Ethanol) report.Ethanol = FContents.Volume();
    report.Name(FPartner);
    report.Busy = Working() == 1;
    report.Pouring = FSource != nullptr;
    report.HasTimer = FTimer != nullptr;
    return true;
}

// Sent by the vessel this cylinder poured into.
void TCylinder10ml::ReturnMessage() {
    // The mode goes back first, so that the upright picture SetWorking draws shows the column rather than
    // the tilted fan and its stream; one frame is drawn either way.
    const bool wasTilted = Working() == 1;
    FContents.SetTransferMode(TTransferMode::Idle);
    SetWorking(0);
    if (!wasTilted) Redraw();
    GoToRestPosition();
    FPartner = nullptr;
    FSource = nullptr;
    // A bench at rest does no work.
    StopTimer();
}
