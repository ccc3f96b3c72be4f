// The cylinder's contents arithmetic: setters, the drop by its tables, the bottle step, the vessel step
// and concentration.
#include "CylinderContents.h"

#include "BeakerConstants.h"
#include "Composition.h"
#include "Concentration.h"
#include "CylinderDrops.h"
#include "LiquidPour.h"

void TCylinderContents::SetTotal(long double value) {
    if (value != FHeld.Total) {
        FHeld.Total = value;
        if (OnRedraw) OnRedraw();
    }
    FHintShown = FHeld.Total > 0;
    if (OnShowHint) OnShowHint(FHintShown);
}

// Water and ethanol alone have their own densities; a mixture's comes from its mass, which every step
// raises before it sets the liquid, so that the density always includes the step just made.
void TCylinderContents::SetLiquid(long double value) {
    FHeld.Liquid = value;
    const TMatterCode code = Code();
    if (code == BeakerCode::Water)
        FHeld.Density = Beaker::WaterDensity;
    else if (code == BeakerCode::Ethanol)
        FHeld.Density = Beaker::EthanolDensity;
    else if (code == BeakerCode::WaterSalt || code == BeakerCode::WaterEthanol ||
             code == BeakerCode::WaterSugar)
        FHeld.Density = FHeld.Liquid > 0 ? (FHeld.Mass - FSizes.EmptyMass) / FHeld.Liquid : 0;
}

// A cylinder that holds nothing takes a drop as an empty one, whatever code it was left with.
TMatterCode TCylinderContents::CodeBefore() const {
    return FHeld.Total > 0 ? Code() : BeakerCode::Empty;
}

bool TCylinderContents::CanAccept(TSourceKind source, TMatterCode sourceCode) const {
    return CylinderDropFor(source, sourceCode, CodeBefore()) != nullptr;
}

TDropOutcome TCylinderContents::AddMaterial(TSourceKind source, TMatterCode sourceCode) {
    const TCylinderDrop* drop = CylinderDropFor(source, sourceCode, CodeBefore());
    if (!drop) return {};
    const TComposition* composition = CompositionWithCode(drop->After);
    FHeld.Code = drop->After;
    FHeld.State = drop->State;
    FHeld.Color = clWhite;
    FHeld.Hint = composition ? composition->Hint : "";
    if (OnHintText) OnHintText(FHeld.Hint);
    return {true, drop->Mode, drop->SourceMode};
}

TPourResult TCylinderContents::PourFromBottle(TAmountSource& bottle) {
    const TPourResult result = PourFromBottleInto(bottle, *this, FSizes.Capacity, FSizes.BottleStep);
    UpdateConcentration();
    return result;
}

// A beaker whose liquid runs out over undissolved solid keeps that solid: the cylinder takes none, so
// the transfer is over for it.
TPourResult TCylinderContents::PourLiquidFrom(TVesselSource& source) {
    const TPourResult result = PourLiquidBetween(source, *this, FSizes.Capacity, FSizes.VesselStep);
    UpdateConcentration();
    return result == TPourResult::SourceTurnedDrySolid ? TPourResult::Ended : result;
}

void TCylinderContents::UpdateConcentration() {
    if (const auto value = ConcentrationOf(Code(), FHeld.Liquid, FHeld.Ethanol, FHeld.Solid))
        SetConcentration(*value);
}

// Its mass comes back to the empty cylinder's; without liquid it has no density.
void TCylinderContents::BecomeEmpty() {
    FHeld.Mass = FSizes.EmptyMass;
    FHeld.Solid = 0;
    FHeld.Ethanol = 0;
    FHeld.Code = BeakerCode::Empty;
    FHeld.State = TMatterState::None;
    SetLiquid(0);
    FHeld.Density = 0;
    SetTotal(0);
    SetConcentration(0);
}

void TCylinderContents::Restore(const TVesselRecord& r) {
    FHeld = r;
    if (OnHintText) OnHintText(FHeld.Hint);
    FHintShown = FHeld.Total > 0;
    if (OnShowHint) OnShowHint(FHintShown);
    if (OnRedraw) OnRedraw();
}
