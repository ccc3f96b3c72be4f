// What a drop onto the 100 ml cylinder makes of its contents: one row for each line of its drop tables,
// by the kind and code of the source and the cylinder's code before. A drop that no row covers is
// refused, so that whatever the cylinder accepts also pours.
#pragma once

#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

struct TCylinderDrop {
    TSourceKind Source;       // Bottle, Beaker or Cylinder
    unsigned SourceCodes;     // the codes of the source this row is for, as a set
    unsigned Before;          // the cylinder's codes before the drop, as a set; Empty for an empty one
    TMatterCode After;        // the cylinder's code after
    TMatterState State;       // and its state
    TTransferMode Mode;       // the cylinder's transfer mode
    TTransferMode SourceMode; // the mode a source beaker or cylinder pours in; Idle for a bottle
};

// The row for this drop, or none.
const TCylinderDrop* CylinderDropFor(TSourceKind source, TMatterCode sourceCode, TMatterCode before);
