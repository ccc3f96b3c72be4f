// Shrinking a failing list of events to a short one that still fails, by halves (delta debugging).
#pragma once

#include "UseEvent.h"

#include <functional>
#include <vector>

// fails(events) tells whether a list still fails in the same way. At most budget lists are tried, for at
// most seconds; what is shortest by then is returned.
std::vector<TUseEvent> ShrinkEvents(std::vector<TUseEvent> events,
                                    const std::function<bool(const std::vector<TUseEvent>&)>& fails,
                                    int budget = 5000, double seconds = 120);
