// One 100 ms tick of the 100 ml cylinder: the pour step its mode and partner call for. The cylinder item
// and the model tests drive the same step; the item turns what happened into the return message, the
// end of its timer and sound, and the balance reading.
#pragma once

#include "CylinderContents.h"
#include "VesselTransfer.h"

#include "core/TransferMode.h"

struct TCylinderTick {
    bool Moved = false; // a pour step ran
    bool Ended = false; // the source ran dry or the cylinder filled: the transfer is over
};

// Steps run only while liquid comes in (LiquidIn, or Mixing for a salt or sugar solution) and a partner
// pours; anything else is a tick with nothing to do.
TCylinderTick CylinderTick(TCylinderContents& cylinder, TTransferMode mode, const TPourPartner* partner);
