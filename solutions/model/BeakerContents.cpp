// The beaker's contents arithmetic: setters, the drop, the pour variants, dissolving and concentration.
#include "BeakerContents.h"

#include "BeakerConstants.h"
#include "Composition.h"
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

void TBeakerContents::SetConcentration(long double value) {
    FConcentration = value;
    if (OnConcentration) OnConcentration(value);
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
    const bool ethanol = bottle.Code() == BeakerCode::Ethanol;
    bool ends = false;
    const long double x = TakeFrom(bottle, BottleStep, ends);
    FMass += x * (ethanol ? EthanolDensity : WaterDensity);
    SetLiquid(FLiquid + x);
    if (ethanol) FEthanol += x;
    UpdateConcentration();
    return ResultOf(ends);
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
    const long double L = source.Liquid();
    const long double U = source.Undissolved();
    const long double D = source.Solid() - U; // dissolved, so it travels with the liquid
    const long double E = source.Ethanol();
    const long double rho = source.Density();
    const TPourMove move = DecidePour(FTotal, Capacity, LiquidStep, L, TFullStep::MoreThanAStep);

    if (move.Case == TPourCase::SourceRunsShort) {
        FEthanol += E;
        source.SetEthanol(0);
        FMass += rho * L;
        source.SetMass(source.Mass() - rho * L);
        SetTotal(FTotal + L);
        SetLiquid(FLiquid + L);
        source.SetLiquid(0);
        if (U <= 0) {
            source.SetTotal(0);
            FSolid += source.Solid();
            source.BecomeEmpty();
            UpdateConcentration();
            return TPourResult::Ended;
        }
        FSolid += source.Solid() - U;
        source.SetTotal(U);
        source.SetSolid(U);
        source.BecomeDrySolid();
        UpdateConcentration();
        return TPourResult::SourceTurnedDrySolid;
    }

    // The dissolved solid and the ethanol go in proportion to the liquid that actually moves, also when
    // the beaker fills with less than a full step: otherwise pure ethanol would read over 100.
    const long double x = move.Volume;
    const long double c = D / L * x;
    if (D - c > 0) {
        FSolid += c;
        source.SetSolid(source.Solid() - c);
    } else {
        FSolid += D;
        source.SetSolid(U);
    }
    const long double e = E / L * x;
    const long double ethanolMoved = E - e > 0 ? e : E;
    FEthanol += ethanolMoved;
    source.SetEthanol(E - ethanolMoved);
    FMass += rho * x;
    source.SetMass(source.Mass() - rho * x);
    source.SetLiquid(L - x);
    source.SetTotal(source.Total() - x);
    SetTotal(move.Case == TPourCase::VesselFills ? Capacity : FTotal + x);
    SetLiquid(FLiquid + x);
    UpdateConcentration();
    return ResultOf(move.Ends());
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

void TBeakerContents::UpdateConcentration() {
    const unsigned parts = ComponentsOf(Code());
    if (parts & Component::Ethanol) {
        // Ethanol = Liquid also covers a beaker with no liquid at all.
        SetConcentration(FEthanol == FLiquid ? 100.0L : FEthanol / FLiquid * 100);
    } else if (parts & Component::Solids) {
        // From all the solid put in, so the cap is reached exactly at saturation; without liquid the cap.
        const bool salt = parts & Component::Salt;
        const long double K = salt ? SaltSaturation : SugarSaturation;
        const long double d = salt ? SaltDensity : SugarDensity;
        if (K * FLiquid / 100 <= d * FSolid)
            SetConcentration(K);
        else
            SetConcentration(d * FSolid * 100 / FLiquid);
    }
    // Water alone keeps its value, which is 0 since a beaker only reaches code 1 from empty.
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
