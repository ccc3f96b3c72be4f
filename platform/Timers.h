// Timers come from one service: the shared beat (BeatTimers.h) in the programs, a manual clock in tests
// and benchmarks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class TTimer {
public:
    virtual ~TTimer() = default;
    virtual int Interval() const = 0;
};

class TTimerService {
public:
    virtual ~TTimerService() = default;
    // A running timer that calls onTimer every intervalMs until it is destroyed; none when the service
    // refuses one. The callback may destroy its own timer.
    virtual std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTimer) = 0;
    // Milliseconds on the clock the timers run by, from an origin of the service's own.
    virtual long long Now() const = 0;
};

// The service in force; the shared beat on a Qt timer unless another one was set.
TTimerService& Timers();
// Sets the service in force (none: back to the shared beat). The caller keeps ownership.
void SetTimerService(TTimerService* service);

// Timers each on a Qt timer of their own, off the shared beat: for work that must never fall inside a
// beat of the bench's ticks (the autosave).
TTimerService& OwnTimers();

// A timer from the service in force for an item's work; when the service refuses one, the pupil is told
// "No more Timers" and none is returned, and the program carries on.
std::unique_ptr<TTimer> CreateItemTimer(int intervalMs, std::function<void()> onTimer);

// A clock that only moves when told: due timers fire in time order, those due at the same moment in the
// order they were created. It can also refuse to create timers.
class TManualClock : public TTimerService {
public:
    TManualClock();
    ~TManualClock() override;
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTimer) override;

    void Advance(int ms);
    long long Now() const override { return FNow; }
    int RunningTimers() const;
    bool RefuseTimers = false;

private:
    struct Entry;
    class Timer;
    long long FNow = 0;
    unsigned long long FNextId = 0;
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> FEntries;
};
