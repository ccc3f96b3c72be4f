// TStirPath: the closed path a stirring rod swings along in one kind of vessel, written as runs of equal
// one-pixel steps, and the paths of the beaker, the 100 ml cylinder and the test tube.
#pragma once

#include "platform/Types.h"

#include <cstddef>

// Count steps of (Dx, Dy) in a row; x to the right, y downwards.
struct TStirRun {
    int Count;
    int Dx;
    int Dy;
};

class TStirPath {
public:
    template <std::size_t N>
    constexpr explicit TStirPath(const TStirRun (&runs)[N]) : FRuns(runs), FRunCount(N), FLength(0) {
        for (const TStirRun& run : runs)
            FLength += run.Count;
    }

    // Steps in one pass; the rod asks at every step, so it is added up once.
    int Length() const { return FLength; }
    // Step number n of a pass, counted from 1; none outside the pass.
    TPoint Step(int n) const;

private:
    const TStirRun* FRuns;
    std::size_t FRunCount;
    int FLength;
};

// Each vessel hands the rod its own path when it stands the rod inside itself.
namespace StirPaths {
// 25 pixels to the left and back, 3 above the start on the way out and 1 below it on the way back.
extern const TStirPath Beaker;
// 5 pixels, 1 above and 1 below.
extern const TStirPath Cylinder100ml;
// 4 pixels, 1 above and 1 below.
extern const TStirPath Tube;
} // namespace StirPaths
