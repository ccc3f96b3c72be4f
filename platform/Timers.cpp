// The timer services: Qt timers for the programs and the manual clock for tests and benchmarks.
#include "Timers.h"

#include <QTimer>

#include <algorithm>

namespace {

class TQtTimer : public TTimer {
public:
    TQtTimer(int intervalMs, std::function<void()> onTimer) : FTimer(std::make_unique<QTimer>()) {
        FTimer->setInterval(intervalMs);
        QObject::connect(FTimer.get(), &QTimer::timeout, std::move(onTimer));
        FTimer->start();
    }
    // Stopped at once, freed once control is back in the event loop: a tick may destroy its own timer.
    ~TQtTimer() override {
        FTimer->stop();
        FTimer.release()->deleteLater();
    }
    int Interval() const override { return FTimer->interval(); }

private:
    std::unique_ptr<QTimer> FTimer;
};

class TQtTimerService : public TTimerService {
public:
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTimer) override {
        return std::make_unique<TQtTimer>(intervalMs, std::move(onTimer));
    }
};

TTimerService*& Current() {
    static TTimerService* current = nullptr;
    return current;
}

} // namespace

TTimerService& Timers() {
    static TQtTimerService qtTimers;
    return Current() ? *Current() : qtTimers;
}

void SetTimerService(TTimerService* service) {
    Current() = service;
}

struct TManualClock::Entry {
    unsigned long long Id = 0;
    int Interval = 1;
    long long Due = 0;
    std::function<void()> OnTimer;
};

// Leaves the clock's list when destroyed; the entry itself lives on while its callback is running.
class TManualClock::Timer : public TTimer {
public:
    Timer(std::weak_ptr<std::vector<std::shared_ptr<Entry>>> entries, std::shared_ptr<Entry> entry)
        : FEntries(std::move(entries)), FEntry(std::move(entry)) {}
    ~Timer() override {
        if (const auto entries = FEntries.lock())
            entries->erase(std::remove(entries->begin(), entries->end(), FEntry), entries->end());
    }
    int Interval() const override { return FEntry->Interval; }

private:
    std::weak_ptr<std::vector<std::shared_ptr<Entry>>> FEntries;
    std::shared_ptr<Entry> FEntry;
};

TManualClock::TManualClock() : FEntries(std::make_shared<std::vector<std::shared_ptr<Entry>>>()) {}

TManualClock::~TManualClock() = default;

std::unique_ptr<TTimer> TManualClock::CreateTimer(int intervalMs, std::function<void()> onTimer) {
    if (RefuseTimers) return nullptr;
    auto entry = std::make_shared<Entry>();
    entry->Id = FNextId++;
    // A zero interval would fire without end within one step of the clock.
    entry->Interval = std::max(intervalMs, 1);
    entry->Due = FNow + entry->Interval;
    entry->OnTimer = std::move(onTimer);
    FEntries->push_back(entry);
    return std::make_unique<Timer>(FEntries, entry);
}

void TManualClock::Advance(int ms) {
    const long long end = FNow + std::max(ms, 0);
    for (;;) {
        std::shared_ptr<Entry> next;
        for (const auto& e : *FEntries)
            if (e->Due <= end && (!next || e->Due < next->Due || (e->Due == next->Due && e->Id < next->Id)))
                next = e;
        if (!next) break;
        FNow = next->Due;
        next->Due += next->Interval;
        // Held here, the entry outlives its timer if the callback destroys it.
        const std::shared_ptr<Entry> running = next;
        running->OnTimer();
    }
    FNow = end;
}

int TManualClock::RunningTimers() const {
    return static_cast<int>(FEntries->size());
}
