// One 100 ms tick of a beaker: the pour step its mode and partner call for, then dissolving. The beaker
// item and the model tests drive the same step; the item turns what happened into return messages,
// sounds and its timer.
#pragma once

#include "BeakerContents.h"
#include "VesselTransfer.h"

#include "core/SourceKind.h"
#include "core/TransferMode.h"

class TAmountSource;
class TVesselSource;

struct TBeakerTick {
    bool Moved = false; // a pour step ran
    bool Ended = false; // the source ran dry or the beaker filled: the transfer is over
    // A source beaker's liquid is gone and its undissolved solid goes on as dry solid: this beaker is
    // now in Mixing and the source pours in SolidOut.
    bool SourceTurnedSolid = false;
    bool DissolvingDone = false;              // the last portion that can dissolve has just dissolved
    TTransferMode Mode = TTransferMode::Idle; // the beaker's mode after the tick
};

// No partner (null) runs no pour step; dissolving runs in Mixing either way.
TBeakerTick BeakerTick(TBeakerContents& beaker, TTransferMode mode, const TPourPartner* partner);
