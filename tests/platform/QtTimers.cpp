// The test's view of Qt's timers: every timer the main thread's event dispatcher runs, and time let pass
// by handing each its event when it comes due.
#include "QtTimers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Ids above this are not looked for; a program with a few dozen timers uses the first few dozen ids.
constexpr int HighestTimerId = 4096;

QString NameOf(const QObject* o) {
    QString name = QString::fromLatin1(o->metaObject()->className());
    if (!o->objectName().isEmpty()) name += QStringLiteral("(%1)").arg(o->objectName());
    return name;
}

QString OwnerNameOf(const QObject* o) {
    if (o->parent() && qobject_cast<const QTimer*>(o))
        return NameOf(o) + QStringLiteral(" in ") + NameOf(o->parent());
    return NameOf(o);
}

// Every object a timer of the window's or of Qt's public side can belong to.
std::vector<QObject*> ReachableObjects() {
    std::vector<QObject*> roots{QCoreApplication::instance(), QApplication::style()};
    for (QWidget* w : QApplication::allWidgets())
        roots.push_back(w);
    for (QWindow* w : QGuiApplication::allWindows())
        roots.push_back(w);
    std::vector<QObject*> all;
    for (QObject* root : roots) {
        all.push_back(root);
        for (QObject* child : root->findChildren<QObject*>())
            all.push_back(child);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Every timer event the application delivers, handed here by the test or fired by the clock (a step
// slow enough under the sanitizers), as "receiver (interval)".
class TTimerLog : public QObject {
public:
    QStringList Fired;

    QStringList Take() { return std::exchange(Fired, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            const int id = static_cast<QTimerEvent*>(event)->timerId();
            int interval = -1;
            for (const auto& info : QAbstractEventDispatcher::instance()->registeredTimers(watched))
                if (info.timerId == id) interval = info.interval;
            Fired << QStringLiteral("%1 (%2 ms)").arg(OwnerNameOf(watched)).arg(interval);
        }
        return QObject::eventFilter(watched, event);
    }
};

TTimerLog& TimerLog() {
    static TTimerLog* log = [] {
        auto* made = new TTimerLog;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *log;
}

} // namespace

std::vector<TRunningTimer> RunningTimers() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::map<int, TRunningTimer> owners;
    for (QObject* o : ReachableObjects())
        for (const QAbstractEventDispatcher::TimerInfo& info : dispatcher->registeredTimers(o))
            owners[info.timerId] = {info.timerId, 0, info.interval, o, OwnerNameOf(o)};
    std::vector<TRunningTimer> running;
    for (int id = 1; id <= HighestTimerId; ++id) {
        const int remaining = dispatcher->remainingTime(id);
        if (remaining < 0) continue;
        TRunningTimer timer = owners.count(id) ? owners[id] : TRunningTimer{id, 0, -1, nullptr, "unknown"};
        // A coarse timer may be told as due a little after its interval (by up to 5 %); it is taken as due
        // at its interval at the latest, so that letting the interval pass fires it.
        timer.RemainingMs = timer.IntervalMs >= 0 ? std::min(remaining, timer.IntervalMs) : remaining;
        running.push_back(timer);
    }
    return running;
}

QString Describe(const std::vector<TRunningTimer>& timers) {
    QStringList parts;
    for (const TRunningTimer& t : timers)
        parts << QStringLiteral("%1 (id %2, %3, due in %4 ms)")
                     .arg(t.OwnerName)
                     .arg(t.Id)
                     .arg(t.IntervalMs < 0 ? QStringLiteral("interval unknown")
                                           : QStringLiteral("every %1 ms").arg(t.IntervalMs))
                     .arg(t.RemainingMs);
    return parts.join(QStringLiteral(", "));
}

void ForgetFiredTimers() {
    TimerLog().Take();
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList LetTimePass(int ms) {
    TimerLog(); // watching from the first time on
    long long now = 0;
    // Due times in the passing time, by timer id, with the owner they were taken for.
    std::map<int, std::pair<long long, QObject*>> due;
    for (;;) {
        Settle();
        const std::vector<TRunningTimer> running = RunningTimers();
        std::map<int, std::pair<long long, QObject*>> next;
        const TRunningTimer* first = nullptr;
        for (const TRunningTimer& t : running) {
            const auto known = due.find(t.Id);
            const long long at = known != due.end() && known->second.second == t.Owner ? known->second.first
                                                                                       : now + t.RemainingMs;
            next[t.Id] = {at, t.Owner};
            if (at <= ms && (!first || at < next[first->Id].first)) first = &t;
        }
        due = next;
        if (!first) return TimerLog().Take();
        now = due[first->Id].first;
        if (!first->Owner) {
            TimerLog().Fired << QStringLiteral("unknown (id %1)").arg(first->Id);
            due[first->Id].first = ms + 1; // listed once
            continue;
        }
        const int id = first->Id;
        QPointer<QObject> owner = first->Owner;
        const int interval = first->IntervalMs;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(owner, &event);
        // Still running after its event: a repeating timer, due again an interval later.
        if (owner && QAbstractEventDispatcher::instance()->remainingTime(id) >= 0)
            due[id] = {now + std::max(interval, 1), owner};
        else
            due.erase(id);
    }
}
