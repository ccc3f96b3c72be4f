// The four-case pour decision, written once for every pour variant.
#include "PourCase.h"

TPourMove DecidePour(long double total, long double capacity, long double step, long double available,
                     TFullStep rule) {
    const long double room = capacity - total;
    const bool fits = total + step <= capacity;
    const bool full = rule == TFullStep::AtLeastAStep ? available - step >= 0 : available - step > 0;
    if (fits && full) return {TPourCase::FullStep, step};
    if (fits) return {TPourCase::SourceRunsShort, available};
    if (full) return {TPourCase::VesselFills, room};
    // Both limits bite: whichever is smaller decides.
    if (available <= room) return {TPourCase::SourceRunsShort, available};
    return {TPourCase::VesselFills, room};
}
