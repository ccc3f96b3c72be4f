// Benchmarks of a bench that scales, each beside a bare Qt window doing the same-size blit: one transfer
// tick, one beat of 250 transfers among 1,000 items, the wake-ups and paints of ten pours on the
// programs' own timers, and the memory of a lab window with 50 items. Run under an X server.
#include "BareBlitWindow.h"
#include "Timing.h"

#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/LabNaming.h"
#include "bench/Reagents.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "solutions/Glass250ml.h"
#include "solutions/SolutionForm.h"
#include "tests/support/Gestures.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int TickMs = 100;
constexpr char MemoryProbeVariable[] = "LAB_BENCHMARK_MEMORY_PROBE";

// A water bottle pouring into a beaker; the bottle stands over the beaker's mouth once it pours.
struct TPour {
    TGlass250ml* Beaker = nullptr;
    TBenchItem* Bottle = nullptr;
};

// Items take a drop only in view, so the bench is scrolled to the place first, and back afterwards.
TPour StartPour(TChildForm& form, int left, int top) {
    TBench& bench = *form.Bench();
    TPour pour;
    pour.Beaker = new TGlass250ml(&bench);
    pour.Beaker->SetBounds(left, top + 110, pour.Beaker->Width(), pour.Beaker->Height());
    pour.Bottle = NewWaterBottle(&bench);
    pour.Bottle->SetBounds(left + 120, top + 110, pour.Bottle->Width(), pour.Bottle->Height());
    TBenchView* view = form.BenchView();
    view->ensureVisible(left + 120, top + 200, 0, 0);
    view->ensureVisible(left, top + 110, 0, 0);
    Gestures::RightDragToPoint(bench, pour.Bottle, Gestures::Centre(pour.Beaker), false);
    view->ensureVisible(0, 0, 0, 0);
    if (!pour.Beaker->Partner()) qWarning("a pour did not start");
    return pour;
}

// A pour that has ended starts again in the same place, so that every run measures a running transfer.
void KeepPouring(TChildForm& form, TPour& pour, int left, int top) {
    if (pour.Beaker->Partner()) return;
    delete pour.Bottle;
    delete pour.Beaker;
    pour = StartPour(form, left, top);
}

// QBENCHMARK runs its test function again until it has timed enough iterations; the ratio is measured
// and printed by the first run only.
bool FirstRun(const char* benchmark) {
    static QSet<QByteArray> measured;
    if (measured.contains(benchmark)) return false;
    measured.insert(benchmark);
    return true;
}

QRect QRectOf(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

std::unique_ptr<TChildForm> OpenSolutionsLab() {
    auto form = std::make_unique<TChildForm>(SolutionLabSetup());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the lab window was not shown");
    QCoreApplication::processEvents();
    return form;
}

std::unique_ptr<TBareBlitWindow> OpenBareWindow(QSize size, std::vector<QRect> rects) {
    auto bare = std::make_unique<TBareBlitWindow>(size, std::move(rects));
    bare->show();
    if (!QTest::qWaitForWindowExposed(bare.get())) qWarning("the bare window was not shown");
    QCoreApplication::processEvents();
    return bare;
}

// Every item the lab's menu builds, in turn.
std::vector<int> BuiltEntries(const TChildForm& form) {
    std::vector<int> entries;
    for (std::size_t i = 0; i < form.Setup().Menu.size(); ++i)
        if (form.Setup().Menu[i].Create) entries.push_back(static_cast<int>(i));
    return entries;
}

// The child's side of the memory benchmark: a bare window, the lab window alone, or the lab with 50
// items, painted, then its resident memory on stdout.
int MemoryProbe(const QByteArray& kind) {
    SetCurrentLab(TLab::Solutions);
    TRecordedServices services;
    std::unique_ptr<QWidget> window;
    if (kind == "bare") {
        window = std::make_unique<QWidget>();
        window->resize(580, 373);
        window->show();
    } else {
        auto form = std::make_unique<TChildForm>(SolutionLabSetup());
        form->show();
        QCoreApplication::processEvents();
        const std::vector<int> entries = BuiltEntries(*form);
        for (int i = 0; i < (kind == "empty" ? 0 : 50); ++i) {
            TBenchItem* item = form->ChooseMenuEntry(entries[static_cast<std::size_t>(i) % entries.size()]);
            item->SetBounds((i % 10) * 60, (i / 10) * 80, item->Width(), item->Height());
        }
        window = std::move(form);
    }
    if (!QTest::qWaitForWindowExposed(window.get())) return 2;
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    window->repaint();
    std::printf("%ld\n", ResidentKilobytes());
    return 0;
}

long ProbeMemory(const char* kind) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(MemoryProbeVariable), QLatin1String(kind));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

class ScalingBenchmarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentLab(TLab::Solutions); }

    // One tick of water pouring into a beaker, painted, against a bare window repainting two images of
    // the beaker's and the tipped bottle's sizes.
    void oneTransferTick() {
        TRecordedServices services;
        auto form = OpenSolutionsLab();
        TPour pour = StartPour(*form, 40, 40);
        const auto tick = [&] {
            KeepPouring(*form, pour, 40, 40);
            services.clock.Advance(TickMs);
            QCoreApplication::processEvents();
        };
        if (FirstRun("tick")) {
            const double micros = MedianMicros(tick, 400, 50);
            const QWidget* surface = form->BenchView()->Surface();
            auto bare = OpenBareWindow(
                surface->size(), {QRectOf(pour.Beaker->BoundsRect()), QRectOf(pour.Bottle->BoundsRect())});
            const double bareMicros = MedianMicros([&] { bare->Blit(); }, 400, 50);
            PrintRatio("one transfer tick (limit 1.5 x)", micros, bareMicros);
        }
        QBENCHMARK {
            tick();
        }
    }

    // 250 water bottles pouring into 250 beakers among 500 more items from the menu, on the lab's own
    // window; the beat advances all of them and paints what is in view.
    void oneBeatOf250TransfersAmong1000Items() {
        TRecordedServices services;
        auto form = OpenSolutionsLab();
        constexpr int Pours = 250;
        constexpr int Columns = 10;
        std::vector<TPour> pours;
        std::vector<TPoint> places;
        for (int i = 0; i < Pours; ++i) {
            places.push_back(TPoint{(i % Columns) * 220, (i / Columns) * 260});
            pours.push_back(StartPour(*form, places.back().x, places.back().y));
        }
        const std::vector<int> entries = BuiltEntries(*form);
        const int idleTop = (Pours / Columns + 1) * 260;
        for (int i = 0; i < 1000 - 2 * Pours; ++i) {
            TBenchItem* item = form->ChooseMenuEntry(entries[static_cast<std::size_t>(i) % entries.size()]);
            item->SetBounds((i % 20) * 110, idleTop + (i / 20) * 150, item->Width(), item->Height());
        }
        QCoreApplication::processEvents();
        const auto beat = [&] {
            for (std::size_t i = 0; i < pours.size(); ++i)
                KeepPouring(*form, pours[i], places[i].x, places[i].y);
            services.clock.Advance(TickMs);
            QCoreApplication::processEvents();
        };
        if (FirstRun("beat")) {
            const double micros = MedianMicros(beat, 60, 10);
            const QSize view = form->BenchView()->viewport()->size();
            auto bare = OpenBareWindow(view, {QRect(QPoint(0, 0), view)});
            const double bareMicros = MedianMicros([&] { bare->Blit(); }, 200, 20);
            PrintRatio("one beat of 250 transfers among 1,000 items (limit 5000 us)", micros, bareMicros);
        }
        QBENCHMARK {
            beat();
        }
    }

    // Ten pours on the programs' own timers for three seconds: how often the program wakes and paints,
    // against the 100 ticks a second that are due.
    void wakeUpsAndPaintsOfTenPours() {
        TSoundRecorder sound;
        TMessageRecorder messages;
        SetSoundService(&sound);
        SetMessageService(&messages);
        {
            auto form = OpenSolutionsLab();
            std::vector<TPour> pours;
            for (int i = 0; i < 10; ++i)
                pours.push_back(StartPour(*form, (i % 2) * 220, (i / 2) * 260));
            struct TEventCounter : QObject {
                QWidget* Surface = nullptr;
                int Paints = 0;
                int TimerEvents = 0;
                bool eventFilter(QObject* watched, QEvent* event) override {
                    if (event->type() == QEvent::Paint && watched == Surface) ++Paints;
                    if (event->type() == QEvent::Timer) ++TimerEvents;
                    return false;
                }
            } events;
            events.Surface = form->BenchView()->Surface();
            qApp->installEventFilter(&events);
            const long sleepsBefore = Sleeps();
            constexpr int Seconds = 3;
            QEventLoop loop;
            QTimer::singleShot(Seconds * 1000, &loop, &QEventLoop::quit);
            loop.exec();
            const long wakeUps = Sleeps() - sleepsBefore;
            qApp->removeEventFilter(&events);
            qInfo("ten pours: %.0f wake-ups, %.0f timer events and %.0f paints a second, where 100 ticks a "
                  "second are due",
                  wakeUps / double(Seconds), events.TimerEvents / double(Seconds),
                  events.Paints / double(Seconds));
        }
        SetSoundService(nullptr);
        SetMessageService(nullptr);
    }

    // Resident memory of a lab window with 50 items against a bare window, each in a process of its own.
    void memoryOfFiftyItems() {
        const long bare = ProbeMemory("bare");
        const long empty = ProbeMemory("empty");
        const long lab = ProbeMemory("lab");
        QVERIFY(bare > 0 && empty > 0 && lab > 0);
        qInfo("memory: a bare window %.1f MB, the lab window alone %.1f MB, with 50 items %.1f MB: %.1f MB "
              "more "
              "than the bare window (limit 10 MB)",
              bare / 1024.0, empty / 1024.0, lab / 1024.0, (lab - bare) / 1024.0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray probe = qgetenv(MemoryProbeVariable);
    if (!probe.isEmpty()) return MemoryProbe(probe);
    ScalingBenchmarks benchmarks;
    return QTest::qExec(&benchmarks, argc, argv);
}

#include "ScalingBenchmarks.moc"
