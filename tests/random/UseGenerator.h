// TUseGenerator: random events for a lab window, seeded, weighted towards what makes things happen: many
// ticks, drags between items, and new items while the bench is thin.
#pragma once

#include "UseEvent.h"

#include <cstdint>

class TLabDriver;

class TUseGenerator {
public:
    explicit TUseGenerator(std::uint64_t seed) : FState(seed) {}

    // The next event for the bench as the driver has it now.
    TUseEvent Next(const TLabDriver& driver);

private:
    std::uint64_t Draw();
    int Below(int n); // 0 to n - 1

    std::uint64_t FState;
};
