// The balance on the bench: what it takes, the vessel on its pan, its switch, letting the vessel go, and
// its two-frame drawing.
#include "Balance.h"

#include "BalanceDrawing.h"
#include "ConcentrationMeter.h"
#include "MeasuredVessel.h"

#include "bench/ItemReport.h"
#include "bench/ItemState.h"
#include "bench/NoteTaker.h"
#include "bench/ReceivingVessel.h"
#include "bench/StirringRod.h"
#include "platform/Bench.h"

#include "core/RecordCheck.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Where a vessel stands on the pan, by its kind: its shift left of the pan's centre, and how far the
// pycnometer standing in it is lifted off its bottom. The rod stands on the vessel's centre line, 5 pixels
// up, whatever the vessel.
struct TPanPlace {
    TItemKind Kind;
    int Shift;
    int PycnometerLift;
};
constexpr TPanPlace PanPlaces[] = {
    {TItemKind::Glass250ml, 7, 5},
    {TItemKind::Cylinder100ml, 0, 60},
};
constexpr int RodLift = 5;

const TPanPlace* PanPlaceOf(TItemKind kind) {
    for (const TPanPlace& place : PanPlaces)
        if (place.Kind == kind) return &place;
    return nullptr;
}

TMeasuredVessel* VesselOf(TGraphicControl* control) {
    return dynamic_cast<TMeasuredVessel*>(control);
}

// Stands an item centred over the vessel, its lower edge `lift` pixels above the vessel's.
void StandIn(TBenchItem& item, const TBenchItem& vessel, int lift) {
    item.SetBounds(vessel.Left() + (vessel.Width() - item.Width()) / 2,
                   vessel.Top() + vessel.Height() - item.Height() - lift, item.Width(), item.Height());
}

} // namespace

TBalance::TBalance(TBench* owner)
    : TMassMeter(owner), FPictures(*this, {QStringLiteral("Balance7"), QString(),
                                           QStringLiteral("Balance image not loaded"), false, true}) {
    FPictures.Load(false);
}

void TBalance::SetSwitchedOn(int flag) {
    const int on = flag != 0 ? 1 : 0;
    if (on == FSwitchedOn) return;
    FSwitchedOn = on;
    Repaint();
    NoteReading();
}

// Pushed after every tick: the display is drawn again only when it would show something else.
void TBalance::ShowMass(long double mass) {
    if (mass == FReading) return;
    FReading = mass;
    if (FSwitchedOn == 1) Repaint();
}

void TBalance::ShowSettledMass(long double mass) {
    ShowMass(mass);
    NoteReading();
}

void TBalance::NoteReading() {
    if (FSwitchedOn != 1 || !FVessel || FVessel->Partner()) return;
    TNoteTaker* notes = NoteTakerOf(*this);
    if (!notes) return;
    const QString shown = BalanceDrawing::ReadingText(FReading);
    if (shown == FNoted) return;
    FNoted = shown;
    const QString text = QCoreApplication::translate("TBalance", "%1 με %2 στον δίσκο: %3")
                             .arg(notes->NameOf(*this), notes->NameOf(FVessel->VesselItem()), shown);
    notes->Write(TNotebook::EKind::Balance, this, text, TNoteTaker::ShownValue(shown), QStringLiteral("g"));
}

bool TBalance::CanAccept(TGraphicControl* source) const {
    if (FVessel || source == this) return false;
    TMeasuredVessel* vessel = VesselOf(source);
    return vessel && !vessel->Partner() && PanPlaceOf(vessel->VesselItem().Kind());
}

bool TBalance::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TBalance::DragDrop(TGraphicControl* source, int, int) {
    if (FVessel) return;
    if (TMeasuredVessel* vessel = VesselOf(source)) PutOnPan(*vessel);
}

void TBalance::PutOnPan(TMeasuredVessel& vessel) {
    TBenchItem& item = vessel.VesselItem();
    const TPanPlace* place = PanPlaceOf(item.Kind());
    if (!place) return;
    FVessel = &vessel;
    item.SetBounds(Left() + (Width() - item.Width()) / 2 - place->Shift, Top() - item.Height(), item.Width(),
                   item.Height());
    if (TConcentrationMeter* pycnometer = vessel.Pycnometer())
        StandIn(*pycnometer, item, place->PycnometerLift);
    if (TStirringRod* rod = vessel.Rod()) StandIn(*rod, item, RodLift);
    // A loaded balance cannot move, so this is where it goes back to when it lets the vessel go, also when
    // it has never been moved before.
    SaveRestPosition();
    FReading = vessel.Mass();
    vessel.SetBalance(this);
    Repaint();
    NoteReading();
}

void TBalance::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (button == TMouseButton::mbLeft) {
        if (BalanceDrawing::Switch.Contains(TPoint{x, y})) {
            SetSwitchedOn(1 - FSwitchedOn);
            return;
        }
        if (FVessel) {
            LetVesselGo();
            return;
        }
        StartMove(x, y);
    } else if (button == TMouseButton::mbRight) {
        // Dragged away, a loaded balance would leave its vessel standing in the air.
        if (FVessel) return;
        SaveRestPosition();
        StartActDrag();
    }
}

// The vessel goes back to where its drag onto the pan began; what was poured into it stays.
void TBalance::LetVesselGo() {
    TMeasuredVessel* vessel = FVessel;
    vessel->InterruptTransfer();
    vessel->SetBalance(nullptr);
    FVessel = nullptr;
    FNoted.clear();
    vessel->VesselItem().Perform(WM_USER, 0, 0);
    ShowMass(0);
    GoToRestPosition();
}

void TBalance::MouseMove(TShiftState, int x, int y) {
    Cursor = BalanceDrawing::Switch.Contains(TPoint{x, y}) ? TCursor::crHandPoint : TCursor::crDefault;
    FollowPointer(x, y);
}

// Any button ends a move.
void TBalance::MouseUp(TMouseButton, TShiftState, int x, int y) {
    if (FinishMove(x, y)) SaveRestPosition();
}

// It is never busy: a click on it lets its vessel go.
bool TBalance::Inspect(TItemReport& report) const {
    if (FVessel) report.Name(&FVessel->VesselItem());
    report.HasDisplay = true;
    if (FSwitchedOn == 1) report.Display = BalanceDrawing::ReadingText(FReading);
    report.HasReading = true;
    report.Reading = FReading;
    return true;
}

void TBalance::Save(TItemState& state) const {
    TBenchItem::Save(state);
    state.Values["switchedOn"] = FSwitchedOn;
    state.Quantities["reading"] = FReading;
    state.Holds["vessel"] = FVessel ? &FVessel->VesselItem() : nullptr;
}

const char* TBalance::Restore(const TItemState& state) {
    const long long on = state.Value("switchedOn");
    if (on != 0 && on != 1) return RecordCheck::UnknownValue;
    FSwitchedOn = static_cast<int>(on);
    FReading = state.Quantity("reading");
    Repaint();
    return TBenchItem::Restore(state);
}

const char* TBalance::RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) {
    // It reads what stands on it, and nothing when nothing does.
    TBenchItem* item = state.Linked("vessel", items);
    if (!item) return FReading == 0 ? nullptr : RecordCheck::UnknownValue;
    TMeasuredVessel* vessel = VesselOf(item);
    if (!vessel || !PanPlaceOf(item->Kind())) return RecordCheck::LinkWrongKind;
    const auto* lying = dynamic_cast<const TReceivingVessel*>(item);
    if (vessel->Balance() || (lying && lying->Working() == 1)) return RecordCheck::LinkTaken;
    if (std::fabs(FReading - vessel->Mass()) > RecordCheck::GramTolerance) return RecordCheck::UnknownValue;
    FVessel = vessel;
    vessel->SetBalance(this);
    return nullptr;
}

// Sent by the vessel clicked off the pan.
void TBalance::ReturnMessage() {
    GoToRestPosition();
    FVessel = nullptr;
    FNoted.clear();
    FReading = 0;
    Repaint();
}

void TBalance::Paint() {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    BalanceDrawing::ComposeFrame(FFrame, FPictures.Picture(), FSwitchedOn == 1, FReading);
    FFrame.Transparent = true;
    Canvas.Draw(0, 0, FFrame);
}
