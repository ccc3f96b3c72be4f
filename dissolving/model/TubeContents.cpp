// The test tube's contents arithmetic: acceptance, the drop, the pour step and dissolving.
#include "TubeContents.h"

#include "TubeComposition.h"
#include "TubeConstants.h"

#include "core/AmountSource.h"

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

bool TTubeContents::CanDissolve() const {
    const TSolubility* solubility = SolubilityOf(Code());
    if (!solubility) return false;
    const long double d = solubility->Density;
    const long double canHold = FLiquid * LiquidDensity * solubility->Saturation / 100; // g
    const long double putIn = FSolidAdded * d;                                          // g
    // Below saturation all of it may go; above it, only what lies beyond the excess. The excess is
    // compared as the volume the step settles on, so that a tube settled there has nothing left to do.
    return canHold > putIn ? FUndissolved > 0 : FUndissolved > (putIn - canHold) / d;
}

void TTubeContents::DissolveStep() {
    const TSolubility* solubility = SolubilityOf(Code());
    if (!solubility) return;
    if (!CanDissolve()) {
        FDissolvingDone = true;
        return;
    }
    const long double d = solubility->Density;
    const long double canHold = FLiquid * LiquidDensity * solubility->Saturation / 100; // g
    const long double putIn = FSolidAdded * d;                                          // g

    if (canHold > putIn) {
        // Everything put in can dissolve.
        const long double before = FUndissolved;
        FUndissolved -= DissolvePortion;
        if (FUndissolved > 0) {
            FTotal -= DissolvePortion;
            FDissolvingDone = false;
        } else {
            // The last portion: Total loses only what was really left.
            FUndissolved = 0;
            FTotal -= before;
            FDissolvingDone = true;
        }
    } else {
        // Saturated: what the liquid cannot hold stays at the bottom.
        const long double excess = putIn - canHold; // g
        const long double before = FUndissolved;
        FUndissolved -= DissolvePortion;
        if (FUndissolved > excess / d) {
            FTotal -= DissolvePortion;
            FDissolvingDone = false;
        } else {
            FUndissolved = excess / d;
            FTotal -= before - FUndissolved;
            FDissolvingDone = true;
        }
    }
    ApplyHintRule();
    Redraw();
}
