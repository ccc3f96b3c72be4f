// What a transfer into a vessel of the solutions lab deals in, for the beaker and the 100 ml cylinder
// alike: the source pouring in, what a drop decided and what one pour step did.
#pragma once

#include "core/SourceKind.h"
#include "core/TransferMode.h"

class TAmountSource;
class TVesselSource;

// The source pouring in, as the contents arithmetic sees it: its kind and what it holds, an amount
// (bottle, box) or a vessel's contents (beaker, cylinder).
struct TPourPartner {
    TSourceKind Kind = TSourceKind::Bottle;
    TAmountSource* Amount = nullptr;
    TVesselSource* Vessel = nullptr;
};

enum class TPourResult {
    Idle, // no step ran: nothing for this mode and partner
    GoesOn,
    Ended,
    // A source beaker's liquid is gone and its undissolved solid is left as dry solid. A receiving beaker
    // goes on with the solid step (the item switches the modes and the sound); a cylinder takes no solid,
    // so for it the transfer is over.
    SourceTurnedDrySolid,
};

// What a drop decided: the receiving vessel's transfer mode and the mode a source vessel gets (nothing
// for bottles and boxes).
struct TDropOutcome {
    bool Accepted = false;
    TTransferMode TransferMode = TTransferMode::Idle;
    TTransferMode SourceTransferMode = TTransferMode::Idle;
};
