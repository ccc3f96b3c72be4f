// The test tube's contents arithmetic: acceptance, the drop, the pour step and dissolving.
#include "TubeContents.h"

#include "TubeComposition.h"
#include "TubeConstants.h"

#include "core/AmountSource.h"
#include "core/RecordCheck.h"

using namespace Tube;

void TTubeContents::ApplyHintRule() {
    FHintShown = FHeld.Total > 0;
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
    if (FHeld.Total >= Capacity) return false;
    return FindTransition(incoming, FHeld.Total > 0 ? Code() : TubeCode::Empty) != nullptr;
}

bool TTubeContents::TakesRod() const {
    return FHeld.Total > 0 && FHeld.Total < Capacity;
}

bool TTubeContents::AddMaterial(TMatterCode incoming) {
    const TTubeTransition* t = FindTransition(incoming, FHeld.Total > 0 ? Code() : TubeCode::Empty);
    if (!t) return false;
    FHeld.Code = t->After;
    // A mixture's colours come from its code when it is drawn.
    if (t->Mode != TTransferMode::Mixing) FHeld.Color = PureColorOf(t->After);
    FHeld.Mode = t->Mode;
    // Every addition to a mixture that dissolves may let more of its solid go, whether it brings more
    // liquid or more solid; dissolving then runs until it has caught up.
    if (SolubilityOf(t->After)) FHeld.DissolvingDone = false;
    FHeld.Hint = t->Hint;
    if (OnHintText) OnHintText(FHeld.Hint);
    return true;
}

TPourMove TTubeContents::PourStep(TSourceKind kind, TAmountSource& source) {
    const long double available = source.Amount();
    const TPourMove move =
        DecidePour(FHeld.Total, Capacity, StepOf(kind), available, TFullStep::AtLeastAStep);
    source.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : available - move.Volume);
    FHeld.Total = move.Case == TPourCase::VesselFills ? Capacity : FHeld.Total + move.Volume;
    if (kind == TSourceKind::Box) {
        FHeld.Undissolved += move.Volume;
        FHeld.SolidAdded += move.Volume;
    } else {
        FHeld.Liquid += move.Volume;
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
    return solubility && FHeld.Undissolved > UndissolvedFloor(FHeld.Liquid, FHeld.SolidAdded, *solubility);
}

void TTubeContents::DissolveStep() {
    const TSolubility* solubility = SolubilityOf(Code());
    if (!solubility) return;
    const long double stays = UndissolvedFloor(FHeld.Liquid, FHeld.SolidAdded, *solubility);
    if (FHeld.Undissolved <= stays) {
        FHeld.DissolvingDone = true;
        return;
    }
    const long double before = FHeld.Undissolved;
    FHeld.Undissolved -= DissolvePortion;
    if (FHeld.Undissolved > stays) {
        FHeld.Total -= DissolvePortion;
        FHeld.DissolvingDone = false;
    } else {
        // The last portion: Total loses only what was really left above what stays.
        FHeld.Undissolved = stays;
        FHeld.Total -= before - stays;
        FHeld.DissolvingDone = true;
    }
    ApplyHintRule();
    Redraw();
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
    FHeld = r;
    if (OnHintText) OnHintText(FHeld.Hint);
    ApplyHintRule();
    Redraw();
}
