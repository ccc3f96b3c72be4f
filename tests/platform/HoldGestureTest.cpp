// The gesture tracker without Qt events: scripts of a finger's downs, moves, ups, waits and cancels, and
// the mouse calls they make: tap, double tap, move, hold, the hold timer's life, and cancelling; and the
// hold's time on the programs' shared beat.
#include "platform/HoldGesture.h"
#include "platform/BeatTimers.h"

#include <QtTest>

namespace {

// Logs every call; can cancel the gesture from inside the next press, as a handler's modal box does.
class TLogSink : public TGestureSink {
public:
    QStringList Log;
    THoldGesture* CancelOnPress = nullptr;

    void GesturePress(TMouseButton button, TPoint p, bool doubleClick) override {
        Log << QStringLiteral("press %1%2 %3 %4")
                   .arg(Name(button), doubleClick ? QStringLiteral("2") : QString())
                   .arg(p.x)
                   .arg(p.y);
        if (THoldGesture* gesture = std::exchange(CancelOnPress, nullptr)) gesture->Cancel();
    }
    void GestureMove(TPoint p) override { Log << QStringLiteral("move %1 %2").arg(p.x).arg(p.y); }
    void GestureRelease(TMouseButton button, TPoint p) override {
        Log << QStringLiteral("release %1 %2 %3").arg(Name(button)).arg(p.x).arg(p.y);
    }
    void GestureLost() override { Log << QStringLiteral("lost"); }

private:
    static QString Name(TMouseButton button) {
        return button == TMouseButton::mbLeft ? QStringLiteral("L") : QStringLiteral("R");
    }
};

} // namespace

class HoldGestureTest : public QObject {
    Q_OBJECT

    TManualClock clock;

private slots:
    void init() { SetTimerService(&clock); }
    void cleanup() { SetTimerService(nullptr); }

    // Steps separated by ';': "d X Y T" down at time T, "m X Y", "u X Y", "w MS" the clock advanced,
    // "c" cancel, "t" logs the timers running, "x" the next press cancels the gesture, "refuse" the clock
    // refuses timers. Held still means within 10 in x and in y; a hold takes 600 ms; a double tap's
    // second press comes within 400 ms and 5 in x and in y.
    void scripts_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("a tap clicks where it came down")
            << "t; d 10 10 0; t; m 20 0; u 20 0; t"
            << QStringList{"timers 0", "timers 1", "press L 10 10", "release L 10 10", "timers 0"};
        QTest::addRow("a press that moves first is the left button's move")
            << "d 10 10 0; m 21 10; t; m 40 10; w 1000; u 40 12"
            << QStringList{"press L 10 10", "move 21 10", "timers 0", "move 40 10", "release L 40 12"};
        QTest::addRow("a press held still becomes the right button's, pressed where it came down")
            << "d 10 10 0; w 599; m 12 8; w 1; t; m 50 60; u 50 60"
            << QStringList{"press R 10 10", "timers 0", "move 50 60", "release R 50 60"};
        QTest::addRow("a hold lifted where it began")
            << "d 10 10 0; w 600; u 10 10" << QStringList{"press R 10 10", "release R 10 10"};
        QTest::addRow("a second tap soon and near is a double click, a third a click again")
            << "d 10 10 0; u 10 10; d 15 5 399; u 15 5; d 15 5 500; u 15 5"
            << QStringList{"press L 10 10",  "release L 10 10", "press L2 15 5",
                           "release L 15 5", "press L 15 5",    "release L 15 5"};
        QTest::addRow("a second tap too late")
            << "d 10 10 0; u 10 10; d 10 10 400; u 10 10"
            << QStringList{"press L 10 10", "release L 10 10", "press L 10 10", "release L 10 10"};
        QTest::addRow("a second tap too far")
            << "d 10 10 0; u 10 10; d 10 16 100; u 10 16"
            << QStringList{"press L 10 10", "release L 10 10", "press L 10 16", "release L 10 16"};
        QTest::addRow("a move between two taps")
            << "d 10 10 0; u 10 10; d 10 10 100; m 40 10; u 40 10; d 40 10 200; u 40 10"
            << QStringList{"press L 10 10",   "release L 10 10", "press L 10 10",  "move 40 10",
                           "release L 40 10", "press L 40 10",   "release L 40 10"};
        QTest::addRow("cancelled before anything was decided")
            << "d 10 10 0; c; t; w 1000; u 10 10" << QStringList{"timers 0"};
        QTest::addRow("cancelled while holding or moving")
            << "d 10 10 0; w 600; c; u 10 10; d 10 10 2000; m 40 10; c; m 50 10"
            << QStringList{"press R 10 10", "lost", "press L 10 10", "move 40 10", "lost"};
        QTest::addRow("a tap's press that ends the gesture is not released")
            << "d 10 10 0; x; u 10 10" << QStringList{"press L 10 10", "lost"};
        QTest::addRow("without a timer there is no hold, and taps and moves work")
            << "refuse; d 10 10 0; w 1000; u 10 10; d 50 50 2000; m 70 50; u 70 50"
            << QStringList{"press L 10 10", "release L 10 10", "press L 50 50", "move 70 50",
                           "release L 70 50"};
    }

    void scripts() {
        QFETCH(QString, script);
        QFETCH(QStringList, calls);
        TLogSink sink;
        THoldGesture gesture(sink, THoldGesture::TSettings{600, 10, 400, 5});
        for (const QString& raw : script.split(QLatin1Char(';'))) {
            const QStringList w = raw.trimmed().split(QLatin1Char(' '));
            const auto at = [&] { return TPoint{w[1].toInt(), w[2].toInt()}; };
            if (w[0] == QLatin1String("d"))
                gesture.Down(at(), w[3].toULongLong());
            else if (w[0] == QLatin1String("m"))
                gesture.Move(at());
            else if (w[0] == QLatin1String("u"))
                gesture.Up(at());
            else if (w[0] == QLatin1String("w"))
                clock.Advance(w[1].toInt());
            else if (w[0] == QLatin1String("c"))
                gesture.Cancel();
            else if (w[0] == QLatin1String("t"))
                sink.Log << QStringLiteral("timers %1").arg(clock.RunningTimers());
            else if (w[0] == QLatin1String("x"))
                sink.CancelOnPress = &gesture;
            else if (w[0] == QLatin1String("refuse"))
                clock.RefuseTimers = true;
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + raw));
        }
        QCOMPARE(sink.Log, calls);
        QCOMPARE(clock.RunningTimers(), 0);
    }

    // On the shared beat, whatever the platform asks for and wherever between two beats the press comes,
    // the hold comes between half a second and 0.8 s after it.
    void theHoldKeepsItsTimeOnTheBeat_data() {
        QTest::addColumn<int>("holdMs");
        QTest::addRow("none") << 0;
        QTest::addRow("half a second") << 500;
        QTest::addRow("0.8 s") << 800;
        QTest::addRow("two seconds") << 2000;
    }
    void theHoldKeepsItsTimeOnTheBeat() {
        QFETCH(int, holdMs);
        long long now = 0;
        long long wake = -1;
        TBeatTimers beat([&] { return now; }, [&](long long at) { wake = at; });
        SetTimerService(&beat);
        for (int phase = 0; phase < 100; phase += 3) {
            const long long down = 10000 + phase;
            now = down;
            TLogSink sink;
            THoldGesture gesture(sink, THoldGesture::TSettings{holdMs, 10, 400, 5});
            gesture.Down(TPoint{0, 0}, 0);
            while (sink.Log.isEmpty() && wake >= 0) {
                now = wake;
                beat.RunDue();
            }
            QCOMPARE(sink.Log, QStringList{"press R 0 0"});
            QVERIFY2(now - down >= 500 && now - down <= 800, qPrintable(QString::number(now - down)));
            gesture.Up(TPoint{0, 0});
        }
        QCOMPARE(beat.RunningTimers(), 0);
    }
};

QTEST_GUILESS_MAIN(HoldGestureTest)
#include "HoldGestureTest.moc"
