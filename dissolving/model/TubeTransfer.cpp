// The tube's tick: whether a pour step runs, what it means, and dissolving after it.
#include "TubeTransfer.h"

bool PoursInMode(TTransferMode mode, TSourceKind kind) {
    const bool solid = kind == TSourceKind::Box;
    const bool liquid = kind == TSourceKind::Bottle || kind == TSourceKind::SmallCylinder;
    switch (mode) {
    case TTransferMode::SolidIn:
        return solid;
    case TTransferMode::LiquidIn:
        return liquid;
    case TTransferMode::Mixing:
        return solid || liquid;
    default:
        return false;
    }
}

TTubeTick TubeTick(TTubeContents& tube, const TTubePartner* partner) {
    TTubeTick tick;
    tube.AsOneChange([&] {
        if (partner && partner->Source && PoursInMode(tube.TransferMode(), partner->Kind)) {
            tick.Moved = true;
            tick.Ended = tube.PourStep(partner->Kind, *partner->Source).Ends();
        }
        // Dissolving also runs in the tick that ends the transfer.
        if (tube.TransferMode() == TTransferMode::Mixing) tube.DissolveStep();
    });
    tick.DissolvingDone = tube.DissolvingDone();
    return tick;
}
