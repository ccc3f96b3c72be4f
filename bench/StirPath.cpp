// The stirring paths of the three vessels and the walk along their runs.
#include "StirPath.h"

namespace {

// Every pass rises to the left, runs left, sinks, comes back sinking a little further, runs right and
// rises to where it began: its steps add up to nothing.
constexpr TStirRun BeakerRuns[] = {{3, -1, -1}, {20, -1, 0}, {2, -1, +1},
                                   {2, +1, +1}, {22, +1, 0}, {1, +1, -1}};
constexpr TStirRun Cylinder100mlRuns[] = {{1, -1, -1}, {3, -1, 0}, {1, -1, +1},
                                          {1, +1, +1}, {3, +1, 0}, {1, +1, -1}};
constexpr TStirRun TubeRuns[] = {{1, -1, -1}, {2, -1, 0}, {1, -1, +1}, {1, +1, +1}, {2, +1, 0}, {1, +1, -1}};

} // namespace

const TStirPath StirPaths::Beaker(BeakerRuns);
const TStirPath StirPaths::Cylinder100ml(Cylinder100mlRuns);
const TStirPath StirPaths::Tube(TubeRuns);

TPoint TStirPath::Step(int n) const {
    if (n < 1) return {};
    for (std::size_t i = 0; i < FRunCount; ++i) {
        if (n <= FRuns[i].Count) return {FRuns[i].Dx, FRuns[i].Dy};
        n -= FRuns[i].Count;
    }
    return {};
}
