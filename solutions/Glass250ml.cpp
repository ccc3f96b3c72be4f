// The beaker on the bench: what it accepts, its tick, its sounds, its drawing, its density and the way it
// stands up again after pouring out.
#include "Glass250ml.h"

#include "ConcentrationMeter.h"
#include "Glass250mlDrawing.h"
#include "MassMeter.h"
#include "model/BeakerConstants.h"
#include "model/Composition.h"

#include "bench/NoteTaker.h"
#include "bench/StirPath.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr const char* LiquidSound = "pourliq.wav";
constexpr const char* SolidSound = "poursol.wav";

// A pour step every 100 ms. The pycnometer and the rod stand on the beaker's bottom, 5 pixels above its
// lower edge; the rod a little right of the centre line, so that the two do not hide each other.
constexpr TSolutionVessel::TTraits BeakerTraits{
    {{"Glass250ml_Up7", "Glass250ml_Down7", "Glass250ml"},
     {TSourceKind::Bottle, TSourceKind::Box, TSourceKind::Beaker, TSourceKind::Cylinder},
     Beaker::Capacity,
     100,
     {5, 12, &StirPaths::Beaker}},
    Beaker::EmptyMass,
    5};

} // namespace

TGlass250ml::TGlass250ml(TBench* owner) : TSolutionVesselOf(owner, BeakerTraits) {}

void TGlass250ml::SetTransferMode(TTransferMode mode) {
    FTransferMode = mode;
    if (!FPartner) return;
    if (mode == TTransferMode::SolidIn) PlaySound(SolidSound);
    if (mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
    if (mode == TTransferMode::Mixing && FSource) {
        // Salt or sugar tipped into liquid sounds like the solid, from a box or from a beaker that holds
        // nothing but dry solid; everything else poured in brings liquid with it.
        const TPourPartner source = SourceContents();
        const bool solidComesIn =
            source.Kind == TSourceKind::Box ||
            (source.Kind == TSourceKind::Beaker && source.Vessel && source.Vessel->Liquid() <= 0);
        PlaySound(solidComesIn ? SolidSound : LiquidSound);
    }
}

// What is poured must make one of the beaker's compositions with what is there.
bool TGlass250ml::AcceptsPouringFrom(TPourSource& source) const {
    return FContents.CanAccept(source.PouredCode());
}

// What a drop made of the contents is what more of the same source keeps.
bool TGlass250ml::KeepsPouring(TPourSource& source) const {
    const TComposition* incoming = CompositionWithCode(source.PouredCode());
    const TComposition* held = CompositionWithCode(FContents.Code());
    return incoming && held && CompositionOf(held->Components | incoming->Components) == held;
}

void TGlass250ml::Tick() {
    const TPourPartner source = SourceContents();
    const TBeakerTick tick = BeakerTick(FContents, FTransferMode, FSource ? &source : nullptr);
    if (tick.SourceTurnedSolid) {
        // The source holds dry solid now, so the mode's sound is the solid's.
        SetTransferMode(tick.Mode);
        FSource->SetPouringMode(TTransferMode::SolidOut);
    }
    // Dissolving ends each step that leaves solid the liquid cannot take, or none.
    if (tick.DissolvingDone) {
        const bool saturated = FContents.Undissolved() > 0;
        if (saturated && !FSaturated) NoteSaturation();
        FSaturated = saturated;
    }
    if (tick.Ended) EndTransfer();
    if (tick.DissolvingDone && !FPartner) StopTimer();
    if (FBalance) FBalance->ShowMass(FContents.Mass());
}

void TGlass250ml::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        return Glass250mlDrawing::DrawContents(
            canvas, Glass250mlDrawing::FrameOf(FContents, FTransferMode, Working() == 1, StreamFrame()));
    });
}

void TGlass250ml::NoteSaturation() {
    if (TNoteTaker* notes = NoteTakerOf(*this))
        notes->Note(TNotebook::EKind::Saturated, *this,
                    QCoreApplication::translate("TGlass250ml", "κορεσμένο διάλυμα (%1)")
                        .arg(QCoreApplication::translate("Lab", FContents.Hint().c_str())),
                    qQNaN(), {});
}

// The box is noted as it is shown: the notebook keeps what the pupil saw.
void TGlass250ml::DblClick() {
    const QString shown = QLocale().toString(static_cast<double>(FContents.Density()), 'g', 15);
    if (TNoteTaker* notes = NoteTakerOf(*this))
        notes->Note(TNotebook::EKind::Density, *this,
                    QCoreApplication::translate("TGlass250ml", "πυκνότητα %1 g/ml").arg(shown),
                    QLocale().toDouble(shown), QStringLiteral("g/ml"));
    ShowMessage(shown);
}

// The mode goes back first, so that the upright picture SetWorking draws shows the contents by their
// state rather than the lying beaker's fan rows; one frame is drawn either way.
void TGlass250ml::StandUpright() {
    FTransferMode = TTransferMode::Idle;
    if (!FLook.SetWorking(0)) Redraw();
}
