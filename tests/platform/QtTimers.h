// The test's view of Qt's timers: every timer the main thread's event dispatcher runs, whoever owns it,
// and time let pass without waiting by handing each its event when it comes due, as the event loop would.
// Timer ids are small numbers from one pool, so asking each id for its remaining time finds every running
// timer, those of Qt's private objects that no test can reach too (the pixmap cache's), which are told
// as unknown.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

struct TRunningTimer {
    int Id = 0;
    int RemainingMs = 0;
    int IntervalMs = -1; // -1: the owner is not known
    QObject* Owner = nullptr;
    QString OwnerName; // "QApplication", "QTimer in QApplication", "unknown"
};

std::vector<TRunningTimer> RunningTimers();
QString Describe(const std::vector<TRunningTimer>& timers);

// Delivers the events posted so far, and the deferred deletions.
void Settle();

// Lets ms pass: every running timer due within it gets its event, earliest first, and one it starts or
// restarts comes due its interval later. Returns the timer events delivered since the last time it was
// asked (or ForgetFiredTimers), as "receiver (interval)", those the clock fired itself in a slow step
// too; a timer of an unknown owner cannot be handed its event and is listed as "unknown" once when due.
QStringList LetTimePass(int ms);
void ForgetFiredTimers();
