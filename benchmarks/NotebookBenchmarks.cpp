// Benchmarks of the lab notebook's cost to a bench at work: a pour tick with the notebook written and
// without, and a whole short transfer, whose end writes the entries, with and without.
#include "Timing.h"

#include "bench/NoteTaker.h"
#include "bench/Notebook.h"
#include "bench/Reagents.h"
#include "platform/BenchView.h"
#include "solutions/Balance.h"
#include "solutions/Glass250ml.h"
#include "solutions/Pycnometer.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"

#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// A bench with the beaker on a switched-on balance and the probe in it, as a lab window has it, with the
// notebook written by its items or not.
struct TWeighedBeaker {
    TBenchFixture fixture;
    TBenchView view{nullptr};
    TNotebook notebook;
    TNoteTaker notes{notebook};
    TBench& bench = *view.Bench();
    TGlass250ml* beaker = new TGlass250ml(&bench);
    TBenchItem* bottle = NewWaterBottle(&bench);

    explicit TWeighedBeaker(bool noted) {
        view.resize(800, 600);
        // Exposed, so that its items draw what a screen would show: a window not exposed composes no frames.
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) qFatal("the bench was not exposed");
        if (noted) notes.Attach(&bench);
        beaker->SetBounds(100, 100, beaker->Width(), beaker->Height());
        bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
        auto* probe = new TPycnometer(&bench);
        probe->SetBounds(500, 10, probe->Width(), probe->Height());
        auto* balance = new TBalance(&bench);
        balance->SetBounds(100, 400, balance->Width(), balance->Height());
        balance->SetSwitchedOn(1);
        Pour(10);
        Gestures::RightDragToPoint(bench, probe, Gestures::Centre(beaker), false);
        Gestures::RightDragToPoint(bench, beaker, Gestures::Centre(balance), false);
    }
    void Pour(int ticks) {
        Gestures::RightDragToPoint(bench, bottle, Gestures::Centre(beaker), false);
        fixture.clock.Advance(ticks * 100);
        Gestures::LeftClick(bench, beaker);
    }
};

// CPU ms of a tick of a long pour, averaged over 190.
double PourTickCpuMs(bool noted) {
    TWeighedBeaker bench(noted);
    Gestures::RightDragToPoint(bench.bench, bench.bottle, Gestures::Centre(bench.beaker), false);
    const double start = ThreadCpuMs();
    bench.fixture.clock.Advance(190 * 100);
    return (ThreadCpuMs() - start) / 190;
}

// CPU ms of a two-tick transfer from the drop to the click that ends it, averaged over 50, and the
// entries they made.
double ShortPourCpuMs(bool noted, std::size_t& entries) {
    TWeighedBeaker bench(noted);
    const std::size_t before = bench.notebook.Entries().size();
    const double start = ThreadCpuMs();
    for (int i = 0; i < 50; ++i)
        bench.Pour(2);
    const double perPour = (ThreadCpuMs() - start) / 50;
    entries = bench.notebook.Entries().size() - before;
    return perPour;
}

} // namespace

class NotebookBenchmarks : public QObject {
    Q_OBJECT

private slots:
    // Medians over 15 alternating runs of each.
    void pourTickWithTheNotebook() {
        std::vector<double> without, with;
        for (int run = 0; run < 15; ++run) {
            without.push_back(PourTickCpuMs(false));
            with.push_back(PourTickCpuMs(true));
        }
        qInfo("CPU per pour tick: %.1f us without the notebook, %.1f us with it: %.2f times",
              Median(without) * 1e3, Median(with) * 1e3, Median(with) / Median(without));
    }
    void shortPourWithTheNotebook() {
        std::vector<double> without, with;
        std::size_t entries = 0;
        for (int run = 0; run < 15; ++run) {
            std::size_t none = 0;
            without.push_back(ShortPourCpuMs(false, none));
            with.push_back(ShortPourCpuMs(true, entries));
        }
        qInfo("CPU per two-tick pour: %.1f us without the notebook, %.1f us with it (%zu entries in 50 "
              "pours): %.2f times",
              Median(without) * 1e3, Median(with) * 1e3, entries, Median(with) / Median(without));
    }
};

QTEST_MAIN(NotebookBenchmarks)
#include "NotebookBenchmarks.moc"
