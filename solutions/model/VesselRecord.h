// TVesselRecord: every field of what a beaker or a graduated cylinder of the solutions lab holds, as a
// plain record, so that a bench can be written to a file and read back exactly; and the check of a record
// read from a file against the rules the contents keep.
#pragma once

#include "core/Color.h"
#include "core/Matterial.h"
#include "core/TransferMode.h"

#include <string>

struct TVesselRecord {
    long double Total = 0;       // ml
    long double Liquid = 0;      // ml
    long double Undissolved = 0; // ml
    long double Solid = 0;       // ml, dissolved and undissolved
    long double Ethanol = 0;     // ml
    long double Mass = 0;        // g, with the empty vessel's
    long double Density = 0;     // g/ml of the liquid
    long double Concentration = 0;
    TMatterCode Code = TMatterCode::Empty;
    TMatterState State = TMatterState::None;
    TColor Color = clBlack;
    std::string Hint;
};

// The first rule the record breaks for a vessel of this capacity and glass, as its Greek text; none when
// it keeps them all: a known code, state and hint, volumes within capacity that add up, no more ethanol
// than liquid nor undissolved solid than solid, and a mass that is the glass's and the contents'.
const char* VesselRecordProblem(const TVesselRecord& record, long double capacity, long double emptyMass);

// Whether the mode is one a vessel of the solutions lab takes.
bool IsVesselMode(TTransferMode mode);
