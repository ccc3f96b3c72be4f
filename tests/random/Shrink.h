// Shrinking a failing list of events to a short one that still fails, by halves (delta debugging).
#pragma once

#include "UseEvent.h"

#include <functional>
#include <vector>

// fails(events) tells whether a list still fails in the same way. At most budget lists are tried.
std::vector<TUseEvent> ShrinkEvents(std::vector<TUseEvent> events,
                                    const std::function<bool(const std::vector<TUseEvent>&)>& fails,
                                    int budget = 3000);
