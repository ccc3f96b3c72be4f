// The test tube's contents arithmetic: acceptance, the drop, the pour step and dissolving.
#include "TubeContents.h"

#include "TubeComposition.h"
#include "TubeConstants.h"

#include "core/AmountSource.h"
#include "core/RecordCheck.h"

using namespace Tube;

void TTubeContents::ApplyHintRule() {
    FHintShown = FTotal > 0;
    if (OnShowHint) OnShowHint(FHintShown);
}

void TTubeContents::Redraw() {
    if (FHoldRedraw)
        FRedrawHeld = true;
    else if (OnRedraw)
        OnRedraw();
}

void TTubeContents::HoldRedraw() {
    FHoldRedraw = true;
    FRedrawHeld = false;
}

void TTubeContents::ReleaseRedraw() {
    FHoldRedraw = false;
    if (FRedrawHeld) Redraw();
}

bool TTubeContents::Accepts(TMatterCode incoming) const {
    if (FTotal >= Capacity) return false;
    return FindTransition(incoming, FTotal > 0 ? Code() : TubeCode::Empty) != nullptr;
}

bool TTubeContents::TakesRod() const {
    return FTotal > 0 && FTotal < Capacity;
}

bool TTubeContents::AddMaterial(TMatterCode incoming) {
    const TTubeTransition* t = FindTransition(incoming, FTotal > 0 ? Code() : TubeCode::Empty);
    if (!t) return false;
    FMaterial.Code = t->After;
    // A mixture's colours come from its code when it is drawn.
    if (t->Mode != TTransferMode::Mixing) FMaterial.Color = PureColorOf(t->After);
    FMode = t->Mode;
    // Every addition to a mixture that dissolves may let more of its solid go, whether it brings more
    // liquid or more solid; dissolving then runs until it has caught up.
    if (SolubilityOf(t->After)) FDissolvingDone = false;
    FHint = t->Hint;
    if (OnHintText) OnHintText(FHint);
    return true;
}

TPourMove TTubeContents::PourStep(TSourceKind kind, TAmountSource& source) {
    const long double available = source.Amount();
    const TPourMove move = DecidePour(FTotal, Capacity, StepOf(kind), available, TFullStep::AtLeastAStep);
    source.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : available - move.Volume);
    FTotal = move.Case == TPourCase::VesselFills ? Capacity : FTotal + move.Volume;
    if (kind == TSourceKind::Box) {
        FUndissolved += move.Volume;
        FSolidAdded += move.Volume;
    } else {
        FLiquid += move.Volume;
    }
    ApplyHintRule();
    Redraw();
    return move;
}

namespace {

// The volume of solid the liquid cannot take, which stays at the bottom: none below saturation, beyond it
// the excess as the volume dissolving settles on, so that a tube settled there has nothing left to do.
long double UndissolvedFloor(long double liquid, long double solidAdded, const TSolubility& solubility) {
    const long double d = solubility.Density;
    const long double canHold = liquid * LiquidDensity * solubility.Saturation / 100; // g
    const long double putIn = solidAdded * d;                                         // g
    return canHold > putIn ? 0 : (putIn - canHold) / d;
}

} // namespace

bool TTubeContents::CanDissolve() const {
    const TSolubility* solubility = SolubilityOf(Code());
    return solubility && FUndissolved > UndissolvedFloor(FLiquid, FSolidAdded, *solubility);
}

void TTubeContents::DissolveStep() {
    const TSolubility* solubility = SolubilityOf(Code());
    if (!solubility) return;
    const long double stays = UndissolvedFloor(FLiquid, FSolidAdded, *solubility);
    if (FUndissolved <= stays) {
        FDissolvingDone = true;
        return;
    }
    const long double before = FUndissolved;
    FUndissolved -= DissolvePortion;
    if (FUndissolved > stays) {
        FTotal -= DissolvePortion;
        FDissolvingDone = false;
    } else {
        // The last portion: Total loses only what was really left above what stays.
        FUndissolved = stays;
        FTotal -= before - stays;
        FDissolvingDone = true;
    }
    ApplyHintRule();
    Redraw();
}

TTubeRecord TTubeContents::Record() const {
    return {FTotal, FLiquid,        FUndissolved,    FSolidAdded, FDissolvingDone,
            FMode,  FMaterial.Code, FMaterial.Color, FHint};
}

const char* TTubeContents::RecordProblem(const TTubeRecord& r) {
    using namespace RecordCheck;
    if (!IsTubeCode(r.Code) || r.Color > 0xFFFFFFu) return UnknownCode;
    if (r.Mode != TTransferMode::Idle && r.Mode != TTransferMode::SolidIn &&
        r.Mode != TTransferMode::LiquidIn && r.Mode != TTransferMode::Mixing)
        return UnknownMode;
    if (!IsTubeHint(r.Hint)) return UnknownHint;
    if (r.Total > Capacity + VolumeTolerance) return OverCapacity;
    if (!Near(r.Total, r.Liquid + r.Undissolved, VolumeTolerance)) return TotalNotParts;
    if (r.Undissolved > r.SolidAdded + VolumeTolerance) return UndissolvedOverSolid;
    return nullptr;
}

void TTubeContents::Restore(const TTubeRecord& r) {
    FTotal = r.Total;
    FLiquid = r.Liquid;
    FUndissolved = r.Undissolved;
    FSolidAdded = r.SolidAdded;
    FDissolvingDone = r.DissolvingDone;
    FMode = r.Mode;
    FMaterial.Code = r.Code;
    FMaterial.Color = r.Color;
    FHint = r.Hint;
    if (OnHintText) OnHintText(FHint);
    ApplyHintRule();
    Redraw();
}
