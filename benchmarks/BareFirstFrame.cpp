// The yardstick of the start-up benchmark: a bare Qt Widgets program whose plain window of a lab
// window's size tells when its first paint is out and quits, as the labs do under
// LABS_QUIT_AT_FIRST_FRAME. With --stay it stays open instead, the yardstick of the wake-ups at rest
// (rest-wakeups).
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class TFirstPaintWindow : public QWidget {
public:
    bool Stay = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (Stay) return;
        // Queued, as in the labs, so the frame is flushed before the moment is taken.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first frame %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

// bare_first_frame WIDTH HEIGHT [--stay]
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 580;
    const int height = argc > 2 ? std::atoi(argv[2]) : 373;
    TFirstPaintWindow window;
    window.Stay = argc > 3 && std::strcmp(argv[3], "--stay") == 0;
    window.resize(width, height);
    window.show();
    return app.exec();
}
