// The start-up timer's stop: tell when the first frame was painted, then quit.
#include "FirstFrameQuit.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

TFirstFrameQuit::TFirstFrameQuit(QObject* application) : QObject(application) {
    application->installEventFilter(this);
}

bool TFirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so the moment is taken after the whole frame (every widget of it) is painted and flushed.
    // It is printed on the monotonic clock, which the benchmark started the program by; what the program
    // does after it, tearing itself down, is no part of the start.
    if (event->type() == QEvent::Paint && !FPainted) {
        FPainted = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first frame %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
