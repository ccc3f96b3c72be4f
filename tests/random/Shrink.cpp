// Delta debugging: split the list into n parts, keep a part or drop one while the failure stays, and
// split finer when neither helps, down to single events.
#include "Shrink.h"

#include <algorithm>
#include <chrono>

// The list passed in is taken to fail already and is not tested first. Each candidate that still
// fails replaces it, so whatever moment the search stops, the result is the smallest failing list
// reached, or the input unchanged.
std::vector<TUseEvent> ShrinkEvents(std::vector<TUseEvent> events,
                                    const std::function<bool(const std::vector<TUseEvent>&)>& fails,
                                    int budget, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Checked between candidates only; a call to fails that has begun runs to its end.
    const auto timeLeft = [&] { return budget > 0 && std::chrono::steady_clock::now() < deadline; };
    std::size_t n = 2;
    while (events.size() >= 2 && timeLeft()) {
        const std::size_t size = events.size();
        // Rounded up, so 10 events in 4 parts give 3, 3, 3 and 1.
        const std::size_t chunk = (size + n - 1) / n;
        bool reduced = false;
        // A part alone, then the list without a part.
        for (int pass = 0; pass < 2 && !reduced; ++pass) {
            for (std::size_t start = 0; start < size && timeLeft(); start += chunk) {
                const std::size_t end = std::min(size, start + chunk);
                std::vector<TUseEvent> candidate;
                if (pass == 0) {
                    candidate.assign(events.begin() + static_cast<long>(start),
                                     events.begin() + static_cast<long>(end));
                } else {
                    candidate.assign(events.begin(), events.begin() + static_cast<long>(start));
                    candidate.insert(candidate.end(), events.begin() + static_cast<long>(end), events.end());
                }
                if (candidate.size() == size || candidate.empty()) continue;
                --budget;
                if (fails(candidate)) {
                    events = std::move(candidate);
                    // A kept part starts again from halves. A dropped one lowers n to keep the
                    // part size: 100 events in 4 parts become 75 in 3, still 25 each.
                    n = pass == 0 ? 2 : std::max<std::size_t>(n - 1, 2);
                    reduced = true;
                    // The sizes and offsets belong to the replaced list, so both loops must end
                    // here.
                    break;
                }
            }
        }
        if (!reduced) {
            // Parts were already single events, so splitting finer is impossible.
            if (n >= size) break;
            n = std::min(n * 2, size);
        }
    }
    return events;
}
