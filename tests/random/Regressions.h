// The event lists that once broke a bench rule, shrunk by the random use test, each named after the
// fault it showed; replayed on every run.
#pragma once

#include "UseEvent.h"

#include "bench/LabNaming.h"

#include <vector>

struct TRegression {
    const char* Name;
    TLab Lab;
    std::vector<TUseEvent> Events;
};

inline const std::vector<TRegression>& Regressions() {
    static const std::vector<TRegression> cases = {};
    return cases;
}
