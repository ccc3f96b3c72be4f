// Waiting for the first paint of any window of the application, then running the actions given so far.
#include "AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace {

// One watch for all the actions given before a first paint: the application asks its event filters
// last-installed first, so a watch for each would run them in the reverse order.
class TFirstFrameWatch : public QObject {
public:
    explicit TFirstFrameWatch(QObject* application) : QObject(application) {
        setObjectName(QStringLiteral("FirstFrameWatch"));
        application->installEventFilter(this);
    }

    void Add(std::function<void()> action) { FActions.push_back(std::move(action)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued, so the actions come after the whole frame (every widget of it) is painted and flushed.
        if (event->type() == QEvent::Paint && !FActions.empty()) {
            QMetaObject::invokeMethod(
                parent(),
                [actions = std::move(FActions)] {
                    for (const std::function<void()>& action : actions)
                        action();
                },
                Qt::QueuedConnection);
            FActions.clear();
            // Actions given from now on wait for the next paint, in a watch of their own.
            setObjectName(QString());
            parent()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::function<void()>> FActions;
};

} // namespace

void AfterFirstFrame(QObject* application, std::function<void()> action) {
    auto* watch = application->findChild<TFirstFrameWatch*>(QStringLiteral("FirstFrameWatch"),
                                                            Qt::FindDirectChildrenOnly);
    if (!watch) watch = new TFirstFrameWatch(application);
    watch->Add(std::move(action));
}
