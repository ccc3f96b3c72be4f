// The cylinder on the bench: what it accepts, its tick, its sound, its drawing and the way it stands up
// again after pouring out.
#include "Cylinder100ml.h"

#include "ConcentrationMeter.h"
#include "Cylinder100mlDrawing.h"
#include "MassMeter.h"
#include "model/CylinderConstants.h"
#include "model/CylinderDrops.h"
#include "model/CylinderTransfer.h"

#include "bench/StirPath.h"
#include "platform/Sound.h"

namespace {

constexpr const char* LiquidSound = "pourliq.wav";

// A pour step every 100 ms. The pycnometer stands 60 pixels above the cylinder's lower edge, where its
// display clears the scale; the rod stands on the bottom, a little right of the centre line.
constexpr TSolutionVessel::TTraits CylinderTraits{
    {{"Cylinder100ml_Up7", "Cylinder100ml_Down7", "Cylinder100ml"},
     {TSourceKind::Bottle, TSourceKind::Beaker, TSourceKind::Cylinder},
     Cylinder::Sizes.Capacity,
     100,
     {5, 3, &StirPaths::Cylinder100ml}},
    Cylinder::Sizes.EmptyMass,
    60};

} // namespace

TCylinder100ml::TCylinder100ml(TBench* owner) : TSolutionVesselOf(owner, CylinderTraits, Cylinder::Sizes) {}

void TCylinder100ml::SetTransferMode(TTransferMode mode) {
    FTransferMode = mode;
    if (FPartner && mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
}

// A drop must be one the cylinder's drop tables cover, so that whatever is accepted also pours.
bool TCylinder100ml::AcceptsPouringFrom(TPourSource& source) const {
    return FContents.CanAccept(source.PourKind(), source.PouredCode());
}

bool TCylinder100ml::KeepsPouring(TPourSource& source) const {
    const TCylinderDrop* drop = CylinderDropFor(source.PourKind(), source.PouredCode(), FContents.Code());
    return drop && drop->After == FContents.Code();
}

void TCylinder100ml::Tick() {
    const TPourPartner source = SourceContents();
    const TCylinderTick tick = CylinderTick(FContents, FTransferMode, FSource ? &source : nullptr);
    if (tick.Ended) EndTransfer();
    if (FBalance) FBalance->ShowMass(FContents.Mass());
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

// Still in its pouring mode, the upright picture shows the liquid without a stream; then it falls idle.
void TCylinder100ml::StandUpright() {
    FLook.SetWorking(0);
    FTransferMode = TTransferMode::Idle;
}
