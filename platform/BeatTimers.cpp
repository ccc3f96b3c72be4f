// The shared beat: timers on the multiples of their intervals, ticked in creation order, one wake a beat.
#include "BeatTimers.h"

#include <algorithm>

namespace {

// A wake that comes this much late still finds the beat's timers due, and none of the next beat's.
constexpr long long Slack = 5; // ms

long long NextMultiple(long long after, int interval) {
    return (after / interval + 1) * interval;
}

} // namespace

struct TBeatTimers::Entry {
    int Interval = 1;
    long long Due = 0;
    std::function<void()> OnTimer;
    bool Cancelled = false;
};

struct TBeatTimers::State {
    // In order of creation.
    std::vector<std::shared_ptr<Entry>> Entries;
    // While a beat runs, destroyed timers are only marked: the beat still walks the list, and a tick that
    // destroys its own timer is still running its callback.
    bool Running = false;
    TBeatTimers* Service = nullptr;

    void Sweep() {
        Entries.erase(
            std::remove_if(Entries.begin(), Entries.end(), [](const auto& e) { return e->Cancelled; }),
            Entries.end());
    }
};

class TBeatTimers::Timer : public TTimer {
public:
    Timer(std::weak_ptr<State> state, std::shared_ptr<Entry> entry)
        : FState(std::move(state)), FEntry(std::move(entry)) {}
    ~Timer() override {
        FEntry->Cancelled = true;
        const auto state = FState.lock();
        if (!state || state->Running) return;
        state->Sweep();
        if (state->Service) state->Service->AskForWake();
    }
    int Interval() const override { return FEntry->Interval; }

private:
    std::weak_ptr<State> FState;
    std::shared_ptr<Entry> FEntry;
};

TBeatTimers::TBeatTimers(std::function<long long()> now, std::function<void(long long)> wakeAt)
    : FNow(std::move(now)), FWakeAt(std::move(wakeAt)), FState(std::make_shared<State>()) {
    FState->Service = this;
}

TBeatTimers::~TBeatTimers() {
    FState->Service = nullptr;
}

std::unique_ptr<TTimer> TBeatTimers::CreateTimer(int intervalMs, std::function<void()> onTimer) {
    auto entry = std::make_shared<Entry>();
    // A zero interval would tick without end within one beat.
    entry->Interval = std::max(intervalMs, 1);
    entry->Due = NextMultiple(FNow() + entry->Interval / 2, entry->Interval);
    entry->OnTimer = std::move(onTimer);
    FState->Entries.push_back(entry);
    if (!FState->Running) AskForWake();
    return std::make_unique<Timer>(FState, std::move(entry));
}

void TBeatTimers::RunDue() {
    // Held here, the list outlives a tick that somehow destroys the service.
    const std::shared_ptr<State> state = FState;
    const long long now = FNow();
    state->Running = true;
    // By index: a tick may add timers, which come due in a later beat.
    for (std::size_t i = 0; i < state->Entries.size(); ++i) {
        Entry& entry = *state->Entries[i];
        if (entry.Cancelled || entry.Due > now + Slack) continue;
        entry.Due += entry.Interval;
        // A beat that came very late does not make up for the ticks it missed.
        if (entry.Due <= now) entry.Due = NextMultiple(now, entry.Interval);
        entry.OnTimer();
    }
    state->Running = false;
    state->Sweep();
    if (state->Service) AskForWake();
}

int TBeatTimers::RunningTimers() const {
    return static_cast<int>(std::count_if(FState->Entries.begin(), FState->Entries.end(),
                                          [](const auto& e) { return !e->Cancelled; }));
}

void TBeatTimers::AskForWake() {
    long long next = -1;
    for (const auto& e : FState->Entries)
        if (!e->Cancelled && (next < 0 || e->Due < next)) next = e->Due;
    if (FWakeAt) FWakeAt(next);
}
