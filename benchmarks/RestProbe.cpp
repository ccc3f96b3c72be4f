// RestProbe: loaded into a Qt program with LD_PRELOAD by rest-wakeups, it writes every event the
// program's main thread delivers to the file named by REST_PROBE_LOG, one line each: the moment on the
// monotonic clock in milliseconds, the event's type and its receiver ("1234 Timer QApplication"), so
// that a wake-up at rest can be told by its cause. It arms no timer and changes nothing.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>

#include <chrono>
#include <cstdio>

namespace {

class TProbe : public QObject {
public:
    explicit TProbe(std::FILE* log) : FLog(log) {}
    ~TProbe() override { std::fclose(FLog); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        std::fprintf(FLog, "%lld %s %s", static_cast<long long>(now.count()), type ? type : "?",
                     watched->metaObject()->className());
        if (!watched->objectName().isEmpty())
            std::fprintf(FLog, "(%s)", watched->objectName().toUtf8().constData());
        if (watched->parent()) std::fprintf(FLog, " in %s", watched->parent()->metaObject()->className());
        std::fputc('\n', FLog);
        std::fflush(FLog);
        return false;
    }

private:
    std::FILE* FLog;
};

void Install() {
    const QByteArray path = qgetenv("REST_PROBE_LOG");
    if (path.isEmpty()) return;
    std::FILE* log = std::fopen(path.constData(), "w");
    if (!log) return;
    auto* probe = new TProbe(log);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
