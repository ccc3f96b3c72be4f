// The four-case pour step every vessel uses: a full step, the source running short, the vessel filling,
// or both at once.
#pragma once

enum class TPourCase {
    FullStep,        // the step fits and the source can give it; the transfer goes on
    SourceRunsShort, // the source gives what it has left; the transfer ends
    VesselFills,     // the vessel takes exactly what fits; the transfer ends
};

// Whether a source that has exactly one step left can still give a full step: a bottle or a box can
// (it is then empty and the next tick ends with nothing moved), a vessel cannot (it hands over its last
// volume in the closing step, so its proportional shares never divide by a tiny remainder).
enum class TFullStep { AtLeastAStep, MoreThanAStep };

struct TPourMove {
    TPourCase Case;
    long double Volume; // what moves: the step, what the source has left, or the room left in the vessel
    bool Ends() const { return Case != TPourCase::FullStep; }
};

// One step of size step from a source holding available into a vessel holding total of capacity.
TPourMove DecidePour(long double total, long double capacity, long double step, long double available,
                     TFullStep rule);
