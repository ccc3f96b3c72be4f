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

void TBeakerContents::SetTotal(long double value) {
    if (value != FTotal) {
        FTotal = value;
        if (OnRedraw) OnRedraw();
    }
    ApplyHintRule();
}

void TBeakerContents::SetLiquid(long double value) {
    FLiquid = value;
    ApplyHintRule();
    RecomputeDensity();
}

void TBeakerContents::SetUndissolved(long double value) {
    FUndissolved = value;
    ApplyHintRule();
    RecomputeDensity();
}

void TBeakerContents::ApplyHintRule() {
    FHintShown = FTotal > 0 || FUndissolved > 0 || FLiquid > 0;
    if (OnShowHint) OnShowHint(FHintShown);
}

// The density of the liquid alone: the undissolved solid's mass and the empty beaker are taken off, the
// dissolved solid stays in, which is why a solution is denser than water.
void TBeakerContents::RecomputeDensity() {
    if (FLiquid <= 0)
        FDensity = 0;
    else if (FUndissolved > 0)
        FDensity = (FMass - FUndissolved * SolidDensityOf(Code()) - EmptyMass) / FLiquid;
    else
        FDensity = (FMass - EmptyMass) / FLiquid;
}

unsigned TBeakerContents::HeldComponents() const {
    return FTotal > 0 ? ComponentsOf(Code()) : 0u;
}

bool TBeakerContents::CanAccept(TMatterCode sourceCode) const {
    if (FTotal <= 0) return true;
    const TComposition* incoming = CompositionWithCode(sourceCode);
    return incoming && CompositionOf(HeldComponents() | incoming->Components);
}

void TBeakerContents::SetComposition(TMatterCode code, TMatterState state, const std::string& hint) {
    FMaterial.Code = code;
    FMaterial.State = state;
    FMaterial.Color = clWhite;
    FHint = hint;
    if (OnHintText) OnHintText(FHint);
}

TDropOutcome TBeakerContents::AddMaterial(TSourceKind source, TMatterCode sourceCode) {
    const TComposition* incoming = CompositionWithCode(sourceCode);
    const TComposition* result = incoming ? CompositionOf(HeldComponents() | incoming->Components) : nullptr;
    if (!result) return {};

    const TMatterCode before = FTotal > 0 ? Code() : BeakerCode::Empty;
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

long double TBeakerContents::TakeFrom(TAmountSource& source, long double step, bool& ends) {
    const TPourMove move = DecidePour(FTotal, Capacity, step, source.Amount(), TFullStep::AtLeastAStep);
    ends = move.Ends();
    source.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : source.Amount() - move.Volume);
    SetTotal(move.Case == TPourCase::VesselFills ? Capacity : FTotal + move.Volume);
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
    FMass += x * SolidDensityOf(box.Code());
    SetUndissolved(FUndissolved + x);
    FSolid += x;
    UpdateConcentration();
    return ResultOf(ends);
}

TPourResult TBeakerContents::PourLiquidFrom(TVesselSource& source) {
    const TPourResult result = PourLiquidBetween(source, *this, Capacity, VesselStep);
    UpdateConcentration();
    return result;
}

TPourResult TBeakerContents::PourSolidFrom(TVesselSource& source) {
    const long double d = SolidDensityOf(source.Code());
    const TPourMove move = DecidePour(FTotal, Capacity, SolidStep, source.Total(), TFullStep::MoreThanAStep);
    const long double x = move.Volume;
    source.SetTotal(source.Total() - x);
    source.SetUndissolved(source.Total());
    source.SetSolid(source.Total());
    source.SetMass(EmptyMass + source.Total() * d);
    SetTotal(move.Case == TPourCase::VesselFills ? Capacity : FTotal + x);
    FMass += x * d;
    FSolid += x;
    SetUndissolved(FUndissolved + x);
    if (move.Case == TPourCase::SourceRunsShort) source.BecomeEmpty();
    UpdateConcentration();
    return ResultOf(move.Ends());
}

bool TBeakerContents::DissolveStep() {
    const TMatterCode code = Code();
    bool last = false;
    if ((code == BeakerCode::WaterSalt || code == BeakerCode::WaterSugar) && FUndissolved > 0) {
        const bool salt = code == BeakerCode::WaterSalt;
        const long double K = salt ? SaltSaturation : SugarSaturation;
        const long double d = salt ? SaltDensity : SugarDensity;
        const long double canHold = K * FLiquid / 100; // g
        const long double putIn = FSolid * d;          // g
        // What must stay undissolved: nothing below saturation, otherwise what the liquid cannot hold.
        const long double keep = canHold >= putIn ? 0.0L : FSolid - canHold / d;
        if (FUndissolved - DissolvePortion < keep) {
            if (FUndissolved > keep) SetTotal(FTotal - (FUndissolved - keep));
            SetUndissolved(keep);
            last = true;
        } else {
            SetUndissolved(FUndissolved - DissolvePortion);
            SetTotal(FTotal - DissolvePortion);
            last = FUndissolved == keep;
        }
    }
    if (OnRedraw) OnRedraw();
    return last;
}

// Water alone keeps its value, which is 0 since a beaker only reaches code 1 from empty.
void TBeakerContents::UpdateConcentration() {
    if (const auto value = ConcentrationOf(Code(), FLiquid, FEthanol, FSolid)) SetConcentration(*value);
}

void TBeakerContents::BecomeEmpty() {
    FMass = EmptyMass;
    FSolid = 0;
    FEthanol = 0;
    FMaterial.Code = BeakerCode::Empty;
    FMaterial.State = TMatterState::None;
    SetLiquid(0);
    SetUndissolved(0);
    SetTotal(0);
    SetConcentration(0);
}

void TBeakerContents::BecomeDrySolid() {
    const TComposition* dry = CompositionOf(ComponentsOf(Code()) & Component::Solids);
    if (dry && dry->Code != BeakerCode::Empty) SetComposition(dry->Code, dry->State, dry->Hint);
}

void TBeakerContents::Restore(const TVesselRecord& r) {
    TakeRecord(r);
    if (OnHintText) OnHintText(FHint);
    ApplyHintRule();
    if (OnRedraw) OnRedraw();
}
