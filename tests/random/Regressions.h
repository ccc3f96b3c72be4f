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

// clang-format off
inline const std::vector<TRegression>& Regressions() {
    static const std::vector<TRegression> cases = {
        // Water dropped on dry salt and stopped before its first step: the drop promised dissolving, the
        // timer outlived the transfer with nothing to dissolve.
        {"tube timer after a drop stopped at once",
         TLab::Dissolving,
         {
             {TUse::Menu, 0, 1, 0},       // item 1, the tube
             {TUse::Move, 1, 200, 200},   //
             {TUse::Menu, 5, 2, 0},       // item 2, the salt
             {TUse::Drag, 2, 1, 0},       //
             {TUse::Tick, 100, 5, 0},     //
             {TUse::Click, 1, 0, 0},      // the salt goes back
             {TUse::Menu, 3, 3, 0},       // item 3, the water
             {TUse::Drag, 3, 1, 0},       //
             {TUse::Click, 1, 0, 0},      // the water goes back before it pours
         }},
    };
    return cases;
}
// clang-format on
