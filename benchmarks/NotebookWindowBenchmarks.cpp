// The cost of the lab notebook's window: ten pours on a shown lab window's bench, with the notebook's
// window hidden and shown while entries arrive as the vessels' events would bring them.
#include "Timing.h"

#include "bench/Notebook.h"
#include "bench/Reagents.h"
#include "solutions/Glass250ml.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"

#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int Pours = 10;
constexpr int WarmUpTicks = 20;
constexpr int Ticks = 200;

// A shown lab window whose notebook holds a lesson's 200 entries, ten bottles pouring into ten beakers:
// the CPU time of a tick, in ms, with each tick's paints delivered and an entry every `ticksPerEntry`
// ticks. The window's first layout and paint are the showing's, and left out.
double PourTickCpuMs(bool notebookShown, int ticksPerEntry) {
    TManualClock clock;
    TSoundRecorder sound;
    TMessageRecorder messages;
    TBenchFixture::TServices services(clock, sound, messages);
    TSolutionForm form;
    form.show();
    QCoreApplication::processEvents();
    TNotebook& notebook = form.Notebook();
    for (int i = 0; i < 200; ++i)
        notebook.Add({i * 5.0, TNotebook::EKind::Transfer,
                      QStringLiteral("Νερό στο ποτήρι %1: 10,0 ml").arg(i), 10, QStringLiteral("ml"), i});
    if (notebookShown) form.ToggleNotebook();
    TBench& bench = *form.Bench();
    for (int i = 0; i < Pours; ++i) {
        auto* beaker = new TGlass250ml(&bench);
        beaker->SetBounds(10 + i * 60, 200, beaker->Width(), beaker->Height());
        TBenchItem* bottle = NewWaterBottle(&bench);
        bottle->SetBounds(10 + i * 60, 10, bottle->Width(), bottle->Height());
        Gestures::RightDragToPoint(bench, bottle, Gestures::Centre(beaker), false);
    }
    const auto tick = [&](int n) {
        clock.Advance(100);
        if (n % ticksPerEntry == 0)
            notebook.Add({1000 + n / 10.0, TNotebook::EKind::Transfer,
                          QStringLiteral("Νερό από τη φιάλη στο ποτήρι %1: 100,0 ml").arg(n), 100,
                          QStringLiteral("ml"), -1});
        QCoreApplication::processEvents();
    };
    for (int n = 0; n < WarmUpTicks; ++n)
        tick(n);
    const double start = ThreadCpuMs();
    for (int n = WarmUpTicks; n < WarmUpTicks + Ticks; ++n)
        tick(n);
    return (ThreadCpuMs() - start) / Ticks;
}

// Hidden and shown alternating, 11 runs each: the ratio of their median CPU times of a tick, told.
double ShownOverHidden(int ticksPerEntry) {
    std::vector<double> hidden, shown;
    for (int run = 0; run < 11; ++run) {
        hidden.push_back(PourTickCpuMs(false, ticksPerEntry));
        shown.push_back(PourTickCpuMs(true, ticksPerEntry));
    }
    const double ratio = Median(shown) / Median(hidden);
    qInfo("an entry every %d ticks: %.1f us a tick with the notebook hidden, %.1f us shown: %.3f times",
          ticksPerEntry, Median(hidden) * 1e3, Median(shown) * 1e3, ratio);
    return ratio;
}

} // namespace

class NotebookWindowBenchmarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentLab(TLab::Solutions); }

    // Ten pours of 100 ml end within 20 s, each with its entry: one every 20 ticks, held to 1.10 times the
    // hidden notebook's tick. Twice as many entries, as a bench of quick pours would bring, is told too.
    void pourTickWithTheNotebookShown() {
        QVERIFY(ShownOverHidden(20) <= 1.10);
        ShownOverHidden(10);
    }
};

QTEST_MAIN(NotebookWindowBenchmarks)
#include "NotebookWindowBenchmarks.moc"
