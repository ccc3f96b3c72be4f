// The timer services: the shared beat on a Qt timer for the programs, and the manual clock for tests and
// benchmarks.
#include "Timers.h"

#include "BeatTimers.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The shared beat on one Qt timer, armed for the next moment a timer is due and idle while none runs.
class TQtBeat {
public:
    TQtBeat() : FBeat([this] { return FClock.elapsed(); }, [this](long long due) { WakeAt(due); }) {
        FClock.start();
    }
    TTimerService& Service() { return FBeat; }

private:
    void WakeAt(long long due) {
        if (due < 0) {
            if (FWake) FWake->stop();
            return;
        }
        // Parented to the application, which may be gone before this service is.
        if (!FWake && QCoreApplication::instance()) {
            FWake = new QTimer(QCoreApplication::instance());
            FWake->setSingleShot(true);
            FWake->setTimerType(Qt::PreciseTimer);
            QObject::connect(FWake, &QTimer::timeout, [this] { FBeat.RunDue(); });
        }
        if (FWake) FWake->start(static_cast<int>(std::max(0LL, due - FClock.elapsed())));
    }

    QElapsedTimer FClock;
    QPointer<QTimer> FWake;
    TBeatTimers FBeat;
};

// A timer that fires on its own Qt timer; destroyed from its own callback, the Qt timer goes once the
// signal is over. Parented to the application, it goes with it at the latest.
class TOwnTimer : public TTimer {
public:
    TOwnTimer(int intervalMs, std::function<void()> onTimer)
        : FTimer(new QTimer(QCoreApplication::instance())) {
        FTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(FTimer, &QTimer::timeout, std::move(onTimer));
        FTimer->start(intervalMs);
    }
    ~TOwnTimer() override {
        if (!FTimer) return;
        FTimer->stop();
        FTimer->disconnect();
        FTimer->deleteLater();
    }
    int Interval() const override { return FTimer ? FTimer->interval() : 0; }

private:
    QPointer<QTimer> FTimer;
};

class TOwnTimers : public TTimerService {
public:
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTimer) override {
        return std::make_unique<TOwnTimer>(intervalMs, std::move(onTimer));
    }
    long long Now() const override { return FClock.elapsed(); }

private:
    QElapsedTimer FClock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
};

TTimerService*& Current() {
    static TTimerService* current = nullptr;
    return current;
}

} // namespace

TTimerService& Timers() {
    static TQtBeat beat;
    return Current() ? *Current() : beat.Service();
}

TTimerService& OwnTimers() {
    static TOwnTimers timers;
    return timers;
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

std::unique_ptr<TTimer> CreateItemTimer(int intervalMs, std::function<void()> onTimer) {
    std::unique_ptr<TTimer> timer = Timers().CreateTimer(intervalMs, std::move(onTimer));
    if (!timer) ShowMessage(QStringLiteral("No more Timers"));
    return timer;
}
