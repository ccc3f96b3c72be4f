// The beaker's contents arithmetic: setters, the drop, the pour variants, dissolving and concentration.
#include "BeakerContents.h"

#include "BeakerConstants.h"
#include "Composition.h"
#include "Concentration.h"
#include "LiquidPour.h"
#include "TransferModes.h"

#include "core/AmountSource.h"
#include "core/PourCase.h"

using namespace Beaker;

namespace {

TPourResult ResultOf(bool ends) {
    return ends ? TPourResult::Ended : TPourResult::GoesOn;
}

} // namespace

// The redraw is skipped for an unchanged total, but the hint rule still runs, as it also depends
// on the liquid and the undissolved solid.
void TBeakerContents::SetTotal(long double value) {
    if (value != FHeld.Total) {
        FHeld.Total = value;
        if (OnRedraw) OnRedraw();
    }
    ApplyHintRule();
}

// The density is worked out from FHeld.Mass, so callers have to bring the mass up to date before
// this setter or SetUndissolved.
void TBeakerContents::SetLiquid(long double value) {
    FHeld.Liquid = value;
    ApplyHintRule();
    RecomputeDensity();
}

void TBeakerContents::SetUndissolved(long double value) {
    FHeld.Undissolved = value;
    ApplyHintRule();
    RecomputeDensity();
}

void TBeakerContents::ApplyHintRule() {
    FHintShown = FHeld.Total > 0 || FHeld.Undissolved > 0 || FHeld.Liquid > 0;
    if (OnShowHint) OnShowHint(FHintShown);
}

// The density of the liquid alone: the undissolved solid's mass and the empty beaker are taken off, the
// dissolved solid stays in, which is why a solution is denser than water.
void TBeakerContents::RecomputeDensity() {
    // Without liquid there is nothing to divide by, and the density is 0. With 100 ml of liquid, a
    // mass of 210 g and nothing undissolved it is (210 - 100) / 100 = 1.1 g/ml.
    if (FHeld.Liquid <= 0)
        FHeld.Density = 0;
    else if (FHeld.Undissolved > 0)
        FHeld.Density = (FHeld.Mass - FHeld.Undissolved * SolidDensityOf(Code()) - EmptyMass) / FHeld.Liquid;
    else
        FHeld.Density = (FHeld.Mass - EmptyMass) / FHeld.Liquid;
}

// At a total of 0 a code left from earlier contents counts for nothing, so an emptied beaker
// starts afresh.
unsigned TBeakerContents::HeldComponents() const {
    return FHeld.Total > 0 ? ComponentsOf(Code()) : 0u;
}

bool TBeakerContents::CanAccept(TMatterCode sourceCode) const {
    if (FHeld.Total <= 0) return true;
    const TComposition* incoming = CompositionWithCode(sourceCode);
    return incoming && CompositionOf(HeldComponents() | incoming->Components);
}

void TBeakerContents::SetComposition(TMatterCode code, TMatterState state, const std::string& hint) {
    FHeld.Code = code;
    FHeld.State = state;
    FHeld.Color = clWhite;
    FHeld.Hint = hint;
    if (OnHintText) OnHintText(FHeld.Hint);
}

// Components are combined as bits: salt in the beaker and water from the source give the entry for
// both. A code or a mixture the table does not list returns an outcome that is not accepted, with
// the contents untouched.
TDropOutcome TBeakerContents::AddMaterial(TSourceKind source, TMatterCode sourceCode) {
    const TComposition* incoming = CompositionWithCode(sourceCode);
    const TComposition* result = incoming ? CompositionOf(HeldComponents() | incoming->Components) : nullptr;
    if (!result) return {};

    // Read before SetComposition overwrites the code; both the hint choice and the source beaker's
    // mode depend on what was there before.
    const TMatterCode before = FHeld.Total > 0 ? Code() : BeakerCode::Empty;
    std::string hint = result->Hint;
    if (result->Code == BeakerCode::EthanolSalt && source == TSourceKind::Bottle &&
        sourceCode == BeakerCode::Ethanol &&
        (before == BeakerCode::Salt || before == BeakerCode::EthanolSalt))
        hint = EthanolOnSaltHint;
    SetComposition(result->Code, result->State, hint);

    TDropOutcome outcome;
    outcome.Accepted = true;
    outcome.TransferMode = result->TransferMode;
    if (source == TSourceKind::Beaker) outcome.SourceTransferMode = SourceBeakerMode(sourceCode, before);
    if (source == TSourceKind::Cylinder) outcome.SourceTransferMode = TTransferMode::LiquidOut;
    return outcome;
}

// The move is decided once, before either side changes. At the two ends the exact 0 or Capacity is
// stored instead of a sum, so rounding leaves no trace in a source used up or a beaker filled.
long double TBeakerContents::TakeFrom(TAmountSource& source, long double step, bool& ends) {
    const TPourMove move = DecidePour(FHeld.Total, Capacity, step, source.Amount(), TFullStep::AtLeastAStep);
    ends = move.Ends();
    source.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : source.Amount() - move.Volume);
    SetTotal(move.Case == TPourCase::VesselFills ? Capacity : FHeld.Total + move.Volume);
    return move.Volume;
}

TPourResult TBeakerContents::PourFromBottle(TAmountSource& bottle) {
    const TPourResult result = PourFromBottleInto(bottle, *this, Capacity, BottleStep);
    UpdateConcentration();
    return result;
}

TPourResult TBeakerContents::PourFromBox(TAmountSource& box) {
    bool ends = false;
    const long double x = TakeFrom(box, BoxStep, ends);
    // The mass goes up before SetUndissolved recomputes the density. With the same solid, the
    // grams added here are taken off again there as undissolved, so the liquid's density stays the
    // same.
    FHeld.Mass += x * SolidDensityOf(box.Code());
    SetUndissolved(FHeld.Undissolved + x);
    FHeld.Solid += x;
    UpdateConcentration();
    return ResultOf(ends);
}

TPourResult TBeakerContents::PourLiquidFrom(TVesselSource& source) {
    const TPourResult result = PourLiquidBetween(source, *this, Capacity, VesselStep);
    UpdateConcentration();
    return result;
}

TPourResult TBeakerContents::PourSolidFrom(TVesselSource& source) {
    // Read while the source still has its code, which BecomeEmpty may clear further down.
    const long double d = SolidDensityOf(source.Code());
    const TPourMove move =
        DecidePour(FHeld.Total, Capacity, SolidStep, source.Total(), TFullStep::MoreThanAStep);
    const long double x = move.Volume;
    // In a dry solid the total, the undissolved and the solid volume are one number, so the later
    // lines read the total already reduced: 5 ml less 0.2 leaves 4.8 in all three, and the mass is
    // the glass plus 4.8 * d.
    source.SetTotal(source.Total() - x);
    source.SetUndissolved(source.Total());
    source.SetSolid(source.Total());
    source.SetMass(EmptyMass + source.Total() * d);
    SetTotal(move.Case == TPourCase::VesselFills ? Capacity : FHeld.Total + x);
    FHeld.Mass += x * d;
    FHeld.Solid += x;
    SetUndissolved(FHeld.Undissolved + x);
    if (move.Case == TPourCase::SourceRunsShort) source.BecomeEmpty();
    UpdateConcentration();
    return ResultOf(move.Ends());
}

bool TBeakerContents::DissolveStep() {
    const TMatterCode code = Code();
    bool last = false;
    if ((code == BeakerCode::WaterSalt || code == BeakerCode::WaterSugar) && FHeld.Undissolved > 0) {
        const bool salt = code == BeakerCode::WaterSalt;
        const long double K = salt ? SaltSaturation : SugarSaturation;
        const long double d = salt ? SaltDensity : SugarDensity;
        const long double canHold = K * FHeld.Liquid / 100; // g
        const long double putIn = FHeld.Solid * d;          // g
        // What must stay undissolved: nothing below saturation, otherwise what the liquid cannot hold.
        const long double keep = canHold >= putIn ? 0.0L : FHeld.Solid - canHold / d;
        // A full portion would go below what must stay, so only the difference leaves the total:
        // with 0.3 ml undissolved and keep at 0, the total drops by 0.3, not 0.5.
        if (FHeld.Undissolved - DissolvePortion < keep) {
            if (FHeld.Undissolved > keep) SetTotal(FHeld.Total - (FHeld.Undissolved - keep));
            SetUndissolved(keep);
            last = true;
        } else {
            SetUndissolved(FHeld.Undissolved - DissolvePortion);
            SetTotal(FHeld.Total - DissolvePortion);
            // Catches a portion that lands exactly on the limit, as 0.5 ml does with keep at 0;
            // otherwise the end would come one tick later.
            last = FHeld.Undissolved == keep;
        }
    }
    if (OnRedraw) OnRedraw();
    return last;
}

// Water alone keeps its value, which is 0 since a beaker only reaches code 1 from empty.
void TBeakerContents::UpdateConcentration() {
    if (const auto value = ConcentrationOf(Code(), FHeld.Liquid, FHeld.Ethanol, FHeld.Solid))
        SetConcentration(*value);
}

// The hint rule runs in each of the three setters and looks at all three volumes, so the hint goes
// off only once the last of them is 0.
void TBeakerContents::BecomeEmpty() {
    FHeld.Mass = EmptyMass;
    FHeld.Solid = 0;
    FHeld.Ethanol = 0;
    FHeld.Code = BeakerCode::Empty;
    FHeld.State = TMatterState::None;
    SetLiquid(0);
    SetUndissolved(0);
    SetTotal(0);
    SetConcentration(0);
}

// Keeps only the solid part of the composition, so salt water becomes dry salt. Without a solid
// nothing changes, and the volumes and mass are left as they are.
void TBeakerContents::BecomeDrySolid() {
    const TComposition* dry = CompositionOf(ComponentsOf(Code()) & Component::Solids);
    if (dry && dry->Code != BeakerCode::Empty) SetComposition(dry->Code, dry->State, dry->Hint);
}

void TBeakerContents::Restore(const TVesselRecord& r) {
    // Taken over whole, without the setters, so the recorded density is kept rather than worked
    // out again.
    FHeld = r;
    if (OnHintText) OnHintText(FHeld.Hint);
    ApplyHintRule();
    if (OnRedraw) OnRedraw();
}
