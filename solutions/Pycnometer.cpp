// The pycnometer on the bench: its unit by the vessel's composition, the mouse while it is free, the
// return message that takes it out of its vessel, and its drawing.
#include "Pycnometer.h"

#include "MeasuredVessel.h"
#include "PycnometerDrawing.h"
#include "model/Composition.h"

#include "bench/ItemReport.h"
#include "bench/ItemState.h"
#include "bench/NoteTaker.h"

#include "core/RecordCheck.h"

#include <QCoreApplication>

namespace {

// Ethanol's share is by volume and the solids' share in water by weight, so a liquid with ethanol in it
// reads "%v/v" and water without it "%w/v"; dry solid names no unit.
QString UnitOf(TMatterCode code) {
    const unsigned components = ComponentsOf(code);
    if (components & Component::Ethanol) return QStringLiteral("%v/v");
    if (components & Component::Water) return QStringLiteral("%w/v");
    return QString();
}

} // namespace

TPycnometer::TPycnometer(TBench* owner)
    : TConcentrationMeter(owner), FPictures(*this, {QStringLiteral("Pycnometer7"), QString(),
                                                    QStringLiteral("Pycnometer image not loaded"), false}) {
    FPictures.Load(false);
}

// Pushed at every step of the vessel: the display is drawn again only when it would show something else.
void TPycnometer::ShowValue(long double value) {
    QString unit = FUnit;
    if (FVessel) {
        const QString vesselUnit = UnitOf(FVessel->CompositionCode());
        if (!vesselUnit.isEmpty()) unit = vesselUnit;
    }
    if (value == FReading && unit == FUnit) return;
    FReading = value;
    FUnit = unit;
    Repaint();
}

void TPycnometer::ShowSettledValue(long double value) {
    ShowValue(value);
    TNoteTaker* notes = NoteTakerOf(*this);
    if (!notes || !FVessel) return;
    const QString reading = PycnometerDrawing::ReadingText(FReading);
    const QString shown = FUnit.isEmpty() ? reading : reading + QLatin1Char(' ') + FUnit;
    const QString text = QCoreApplication::translate("TPycnometer", "%1 στο %2: %3")
                             .arg(notes->NameOf(*this), notes->NameOf(FVessel->VesselItem()), shown);
    notes->Write(TNotebook::EKind::Probe, this, text, TNoteTaker::ShownValue(reading), FUnit);
}

// Free, it first goes back to where it was last put down, then follows the pointer.
void TPycnometer::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (FVessel) return;
    if (button == TMouseButton::mbLeft) {
        StartMove(x, y);
        GoToRestPosition();
    } else if (button == TMouseButton::mbRight) {
        StartActDrag();
    }
}

void TPycnometer::MouseMove(TShiftState, int x, int y) {
    if (!FVessel) FollowPointer(x, y);
}

void TPycnometer::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (!FVessel && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

bool TPycnometer::Inspect(TItemReport& report) const {
    if (FVessel) report.Name(&FVessel->VesselItem());
    report.Busy = FVessel != nullptr;
    report.HasDisplay = true;
    report.Display = PycnometerDrawing::ReadingText(FReading);
    if (!FUnit.isEmpty()) report.Display += QLatin1Char(' ') + FUnit;
    return true;
}

void TPycnometer::Save(TItemState& state) const {
    TBenchItem::Save(state);
    state.Quantities["reading"] = FReading;
    state.Texts["unit"] = FUnit.toStdString();
}

const char* TPycnometer::Restore(const TItemState& state) {
    const QString unit = QString::fromStdString(state.Text("unit"));
    if (!unit.isEmpty() && unit != UnitOf(TMatterCode::Water) && unit != UnitOf(TMatterCode::Ethanol))
        return RecordCheck::UnknownValue;
    FReading = state.Quantity("reading");
    FUnit = unit;
    Repaint();
    return TBenchItem::Restore(state);
}

// Sent by the vessel clicked to take it out.
void TPycnometer::ReturnMessage() {
    GoToRestPosition();
    FVessel = nullptr;
    FUnit.clear();
    ShowValue(0);
}

void TPycnometer::Paint() {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    PycnometerDrawing::ComposeProbe(FDisplay, FPictures.Picture(), FReading, FUnit);
    FDisplay.Transparent = true;
    Canvas.Draw(0, 0, FDisplay);
}
