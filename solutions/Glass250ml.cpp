// The beaker on the bench: what it accepts, the drop, the timer tick that drives every transfer into it,
// the end of a transfer, its own side as a source, the mouse and the return message.
#include "Glass250ml.h"

#include "ConcentrationMeter.h"
#include "CylinderVessel.h"
#include "Glass250mlDrawing.h"
#include "MassMeter.h"
#include "ReagentAmountSource.h"
#include "model/BeakerConstants.h"
#include "model/TransferModes.h"

#include "bench/ReagentContainer.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

#include <QLocale>

#include <optional>

namespace {

constexpr const char* LiquidSound = "pourliq.wav";
constexpr const char* SolidSound = "poursol.wav";

// The pycnometer and the rod stand on the beaker's bottom, 5 pixels above its lower edge; the rod a
// little right of the centre line, so that the two do not hide each other.
constexpr int StandingLift = 5;
constexpr int RodOffset = 12;

// What a partner is as far as the contents arithmetic cares; none for items that pour nothing.
std::optional<TSourceKind> PourSourceKind(const TBenchItem& item) {
    switch (item.Kind()) {
    case TItemKind::WaterBottle:
    case TItemKind::EthanolBottle:
        return TSourceKind::Bottle;
    case TItemKind::NaClBox:
    case TItemKind::SugarBox:
        return TSourceKind::Box;
    case TItemKind::Glass250ml:
        return TSourceKind::Beaker;
    case TItemKind::Cylinder100ml:
        return TSourceKind::Cylinder;
    default:
        return std::nullopt;
    }
}

// A free reagent container that still has something to give.
bool ContainerCanGive(const TReagentContainer* container) {
    return container && !container->PourTarget() && container->Amount() > 0;
}

} // namespace

TGlass250ml::TGlass250ml(TBench* owner)
    : TBenchItem(owner),
      FPictures(*this, {QStringLiteral("Glass250ml_Up7"), QStringLiteral("Glass250ml_Down7"),
                        QStringLiteral("Glass250ml image not loaded")}) {
    FPictures.Load(false);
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

void TGlass250ml::SetTransferMode(std::uint8_t mode) {
    FTransferMode = mode;
    if (!FPartner) return;
    if (mode == BeakerMode::SolidIn) PlaySound(SolidSound);
    if (mode == BeakerMode::LiquidIn) PlaySound(LiquidSound);
    if (mode == BeakerMode::Mixing) {
        // Salt or sugar tipped into liquid sounds like the solid, from a box or from a beaker that holds
        // nothing but dry solid; everything else poured in brings liquid with it.
        const auto* beaker = dynamic_cast<const TGlass250ml*>(FPartner);
        const bool solidComesIn =
            PourSourceKind(*FPartner) == TSourceKind::Box || (beaker && beaker->Contents().Liquid() <= 0);
        PlaySound(solidComesIn ? SolidSound : LiquidSound);
    }
}

void TGlass250ml::SetWorking(int flag) {
    const int working = flag != 0 ? 1 : 0;
    if (working == FWorking) return;
    FWorking = working;
    FPictures.Load(working == 1);
    Redraw();
}

bool TGlass250ml::CanAccept(TGraphicControl* sourceControl) const {
    const auto* source = dynamic_cast<const TBenchItem*>(sourceControl);
    if (!source || FPartner || source == this || FContents.Total() >= Beaker::Capacity) return false;
    switch (source->Kind()) {
    case TItemKind::WaterBottle:
    case TItemKind::EthanolBottle:
    case TItemKind::NaClBox:
    case TItemKind::SugarBox: {
        const auto* container = dynamic_cast<const TReagentContainer*>(source);
        return ContainerCanGive(container) && FContents.CanAccept(container->Material.Code);
    }
    case TItemKind::Glass250ml: {
        const auto* beaker = dynamic_cast<const TGlass250ml*>(source);
        return beaker && !beaker->Partner() && beaker->Contents().Total() > 0 && !beaker->Pycnometer() &&
               FContents.CanAccept(beaker->Contents().Code());
    }
    case TItemKind::Cylinder100ml: {
        auto* cylinder = dynamic_cast<TCylinderVessel*>(sourceControl);
        return cylinder && !cylinder->Partner() && cylinder->PouredContents().Total() > 0 &&
               !cylinder->Pycnometer() && FContents.CanAccept(cylinder->PouredContents().Code());
    }
    case TItemKind::Pycnometer:
        return !source->StandsInVessel() && !FPycnometer && FContents.Liquid() > 0;
    case TItemKind::Rod:
        return !FRod && FContents.Total() > 0 && !source->StandsInVessel();
    default:
        return false;
    }
}

bool TGlass250ml::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TGlass250ml::DragDrop(TGraphicControl* sourceControl, int, int) {
    auto* source = dynamic_cast<TBenchItem*>(sourceControl);
    if (!source) return;
    auto* pycnometer = dynamic_cast<TConcentrationMeter*>(source);
    auto* rod = dynamic_cast<TStirringRod*>(source);
    if (!FPartner && !pycnometer && !rod) TakeSource(source);
    if (!FPycnometer && pycnometer) StandPycnometer(pycnometer);
    if (!FRod && rod) StandRod(rod);
}

void TGlass250ml::TakeSource(TBenchItem* source) {
    const std::optional<TSourceKind> kind = PourSourceKind(*source);
    if (!kind) return;
    auto* container = dynamic_cast<TReagentContainer*>(source);
    auto* beaker = dynamic_cast<TGlass250ml*>(source);
    auto* cylinder = dynamic_cast<TCylinderVessel*>(source);

    FPartner = source;
    std::uint8_t sourceCode = 0;
    if (container) sourceCode = container->Material.Code;
    if (beaker) sourceCode = beaker->Contents().Code();
    if (cylinder) sourceCode = cylinder->PouredContents().Code();
    const TDropOutcome outcome = FContents.AddMaterial(*kind, sourceCode);
    SetTransferMode(outcome.TransferMode);
    if (beaker) beaker->SetTransferMode(outcome.SourceTransferMode);
    if (cylinder) cylinder->SetTransferMode(outcome.SourceTransferMode);

    // The source tilts first, so that its working picture's height places it over the beaker's mouth.
    if (container) container->SetWorking(1);
    if (beaker) beaker->SetWorking(1);
    if (cylinder) cylinder->SetWorking(1);
    source->SetBounds(Left() + Width() / 2 - 5, Top() - source->Height() - 1, source->Width(),
                      source->Height());

    StartTimer();

    if (container) container->SetPourTarget(this);
    if (beaker) beaker->SetPartner(this);
    if (cylinder) cylinder->SetPartner(this);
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
    rod->StirOn();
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
    if (FPartner) PourStep();
    // Dissolving also runs in the tick that ended the transfer, and only then stops with the timer.
    if (FTransferMode == BeakerMode::Mixing) {
        const bool lastPortion = FContents.DissolveStep();
        if (lastPortion && !FPartner) StopTimer();
    }
    if (FBalance) FBalance->ShowMass(FContents.Mass());
}

void TGlass250ml::PourStep() {
    const std::optional<TSourceKind> kind = PourSourceKind(*FPartner);
    if (!kind) return;
    auto* container = dynamic_cast<TReagentContainer*>(FPartner);
    auto* beaker = dynamic_cast<TGlass250ml*>(FPartner);
    auto* cylinder = dynamic_cast<TCylinderVessel*>(FPartner);

    TPourResult result = TPourResult::GoesOn;
    switch (ChoosePourVariant(FTransferMode, *kind, beaker ? &beaker->Contents() : nullptr)) {
    case TPourVariant::Bottle: {
        TReagentAmountSource bottle(*container);
        result = FContents.PourFromBottle(bottle);
        break;
    }
    case TPourVariant::Box: {
        TReagentAmountSource box(*container);
        result = FContents.PourFromBox(box);
        break;
    }
    case TPourVariant::LiquidFromBeaker:
        result = FContents.PourLiquidFrom(beaker->Contents());
        break;
    case TPourVariant::SolidFromBeaker:
        result = FContents.PourSolidFrom(beaker->Contents());
        break;
    case TPourVariant::LiquidFromCylinder:
        result = FContents.PourLiquidFrom(cylinder->PouredContents());
        break;
    case TPourVariant::None:
        return;
    }
    if (result == TPourResult::Ended) EndTransfer();
    if (result == TPourResult::SourceTurnedDrySolid) SwitchSourceToSolid(*beaker);
}

// TransferMode is kept: the beaker goes on drawing in it until the next drop.
void TGlass250ml::EndTransfer() {
    // The transfer is over before the source hears of it: its return message may show a message box,
    // whose event loop must not find this transfer still running.
    TBenchItem* source = FPartner;
    FPartner = nullptr;
    StopTimer();
    // Also when the timer was refused: nothing pours any more, so nothing may sound.
    PlaySound(nullptr);
    source->Perform(WM_USER, 0, 0);
}

// The source holds dry solid now, so the mode's sound is the solid's.
void TGlass250ml::SwitchSourceToSolid(TGlass250ml& source) {
    SetTransferMode(BeakerMode::Mixing);
    source.SetTransferMode(BeakerMode::SolidOut);
}

void TGlass250ml::Paint() {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    FPictures.ClearOffscreen();
    const Glass250mlDrawing::TFrame frame =
        Glass250mlDrawing::FrameOf(FContents, FTransferMode, FWorking == 1, FStreamFrame);
    // The stream flickers because every frame that shows it shows the other of its two pictures.
    if (Glass250mlDrawing::DrawContents(FPictures.Offscreen().Canvas, frame)) FStreamFrame = 3 - FStreamFrame;
    FPictures.PresentOffscreen();
}

void TGlass250ml::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (FWorking == 1) return;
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
    if (FWorking == 0) FollowPointer(x, y);
}

void TGlass250ml::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (FWorking == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

void TGlass250ml::DblClick() {
    ShowMessage(QLocale().toString(static_cast<double>(FContents.Density()), 'g', 15));
}

// Sent by the vessel this beaker poured into, and by the balance that lets it go.
void TGlass250ml::ReturnMessage() {
    // The mode goes back first, so that the upright picture SetWorking draws shows the contents by their
    // state rather than the lying beaker's fan rows; one frame is drawn either way.
    const bool wasLying = FWorking == 1;
    FTransferMode = BeakerMode::Idle;
    SetWorking(0);
    if (!wasLying) Redraw();
    GoToRestPosition();
    PlaceStandingItems();
    PlaySound(nullptr);
    FPartner = nullptr;
}

void TGlass250ml::ThrownAway() {
    if (FPycnometer) Bench()->Destroy(FPycnometer);
    if (FRod) Bench()->Destroy(FRod);
    FPycnometer = nullptr;
    FRod = nullptr;
}
