// TBeatTimers: the programs' timer service. Every timer rides one shared beat: a timer ticks on the
// multiples of its interval, so all the 100 ms transfers tick together (and the 50 ms stirring with them
// every other time), the program wakes once a beat whatever the number of transfers, and the bench
// paints once after it. Within a beat the timers tick in the order in which they were created.
#pragma once

#include "Timers.h"

#include <functional>
#include <memory>
#include <vector>

class TBeatTimers : public TTimerService {
public:
    // now: milliseconds on a steady clock. wakeAt: call RunDue at that moment; -1 when nothing is due
    // any more, so that a bench at rest is never woken.
    TBeatTimers(std::function<long long()> now, std::function<void(long long)> wakeAt);
    ~TBeatTimers() override;
    TBeatTimers(const TBeatTimers&) = delete;
    TBeatTimers& operator=(const TBeatTimers&) = delete;

    // The first tick comes on the multiple of the interval nearest to one interval from now.
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTimer) override;

    // One beat: every timer that is due ticks once, in the order of creation; then the next wake is
    // asked for. A tick may destroy any timer, its own too, and create new ones.
    void RunDue();
    int RunningTimers() const;
    long long Now() const override { return FNow(); }

private:
    struct Entry;
    struct State;
    class Timer;
    void AskForWake();

    std::function<long long()> FNow;
    std::function<void(long long)> FWakeAt;
    std::shared_ptr<State> FState;
};
