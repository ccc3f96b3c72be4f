// The beaker's tick: which pour variant runs, what its result means, and dissolving after it.
#include "BeakerTransfer.h"

#include "TransferModes.h"

#include "core/VesselSource.h"

namespace {

// The variant is chosen from the source's amounts as they stand before the step, and a partner
// without a vessel counts as 0 for both. A variant whose own pointer is null gives Idle, so
// nothing is poured and the transfer is not reported as ended.
TPourResult RunPourStep(TBeakerContents& beaker, TTransferMode mode, const TPourPartner& partner) {
    const long double liquid = partner.Vessel ? partner.Vessel->Liquid() : 0;
    const long double undissolved = partner.Vessel ? partner.Vessel->Undissolved() : 0;
    switch (ChoosePourVariant(mode, partner.Kind, liquid, undissolved)) {
    case TPourVariant::Bottle:
        return partner.Amount ? beaker.PourFromBottle(*partner.Amount) : TPourResult::Idle;
    case TPourVariant::Box:
        return partner.Amount ? beaker.PourFromBox(*partner.Amount) : TPourResult::Idle;
    case TPourVariant::LiquidFromVessel:
        return partner.Vessel ? beaker.PourLiquidFrom(*partner.Vessel) : TPourResult::Idle;
    case TPourVariant::SolidFromBeaker:
        return partner.Vessel ? beaker.PourSolidFrom(*partner.Vessel) : TPourResult::Idle;
    case TPourVariant::None:
        break;
    }
    return TPourResult::Idle;
}

} // namespace

TBeakerTick BeakerTick(TBeakerContents& beaker, TTransferMode mode, const TPourPartner* partner) {
    TBeakerTick tick;
    tick.Mode = mode;
    const TPourResult result = partner ? RunPourStep(beaker, mode, *partner) : TPourResult::Idle;
    tick.Moved = result != TPourResult::Idle;
    tick.Ended = result == TPourResult::Ended;
    // This result counts as Moved but not as Ended, since the solid still has to follow. Changing
    // tick.Mode here, before the test below, lets DissolveStep run in this same tick and hands the
    // caller Mixing as the mode to go on with.
    if (result == TPourResult::SourceTurnedDrySolid) {
        tick.SourceTurnedSolid = true;
        tick.Mode = TTransferMode::Mixing;
    }
    // Dissolving also runs in the tick that ended the transfer.
    if (tick.Mode == TTransferMode::Mixing) tick.DissolvingDone = beaker.DissolveStep();
    return tick;
}
