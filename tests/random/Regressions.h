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
        // Salt settled at saturation read as still dissolving by rounding, after its timer had rightly
        // stopped.
        {"tube settled at saturation",
         TLab::Dissolving,
         {
             {TUse::Menu, 5, 12, 0},    {TUse::Menu, 9, 15, 0},     {TUse::Move, 12, 390, 234},
             {TUse::Menu, 0, 23, 0},    {TUse::Menu, 3, 25, 0},     {TUse::Move, 25, 190, 56},
             {TUse::Move, 23, 184, 95}, {TUse::Drag, 12, 25, 0},    {TUse::Drag, 0, 23, 4},
             {TUse::Tick, 50, 5, 0},    {TUse::Tick, 100, 1, 0},    {TUse::Drag, 25, 15, 2},
             {TUse::Tick, 50, 1, 0},    {TUse::Tick, 100, 85, 0},   {TUse::Move, 25, 187, 199},
             {TUse::Move, 25, 92, 15},  {TUse::Drag, 25, 23, 0},    {TUse::Tick, 100, 107, 0},
         }},
    };
    return cases;
}
// clang-format on
