// Waiting for the first paint of any window of the application, then running one action.
#include "AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QObject* application, std::function<void()> action)
        : QObject(application), FAction(std::move(action)) {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued, so the action comes after the whole frame (every widget of it) is painted and flushed.
        if (event->type() == QEvent::Paint && FAction) {
            QMetaObject::invokeMethod(parent(), std::move(FAction), Qt::QueuedConnection);
            FAction = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAction;
};

} // namespace

void AfterFirstFrame(QObject* application, std::function<void()> action) {
    new TFirstFrameWatch(application, std::move(action));
}
