// The cylinder's tick: which pour step runs and what its result means.
#include "CylinderTransfer.h"

namespace {

TPourResult RunPourStep(TCylinderContents& cylinder, const TPourPartner& partner) {
    switch (partner.Kind) {
    case TSourceKind::Bottle:
        return partner.Amount ? cylinder.PourFromBottle(*partner.Amount) : TPourResult::Idle;
    case TSourceKind::Beaker:
    case TSourceKind::Cylinder:
        return partner.Vessel ? cylinder.PourLiquidFrom(*partner.Vessel) : TPourResult::Idle;
    // No row of the drop tables has these kinds as its source, so they pour nothing and the tick
    // stays Idle.
    case TSourceKind::Box:
    case TSourceKind::SmallCylinder:
        break;
    }
    return TPourResult::Idle;
}

} // namespace

TCylinderTick CylinderTick(TCylinderContents& cylinder, TTransferMode mode, const TPourPartner* partner) {
    TCylinderTick tick;
    if (!partner || (mode != TTransferMode::LiquidIn && mode != TTransferMode::Mixing)) return tick;
    const TPourResult result = RunPourStep(cylinder, *partner);
    tick.Moved = result != TPourResult::Idle;
    // Testing for Ended alone is enough: PourLiquidFrom has already turned SourceTurnedDrySolid
    // into Ended, so a beaker left with only its dry solid also finishes the transfer here.
    tick.Ended = result == TPourResult::Ended;
    return tick;
}
