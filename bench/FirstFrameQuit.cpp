// The start-up timer's stop: quit as soon as the first frame has been painted.
#include "FirstFrameQuit.h"

#include <QCoreApplication>
#include <QEvent>

TFirstFrameQuit::TFirstFrameQuit(QObject* application) : QObject(application) {
    application->installEventFilter(this);
}

bool TFirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so the quit comes after the whole frame (every widget of it) is painted and flushed.
    if (event->type() == QEvent::Paint && !FPainted) {
        FPainted = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
