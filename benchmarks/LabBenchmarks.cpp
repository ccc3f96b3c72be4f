// Benchmarks of the work a lab does every 100 ms while material is poured or every 50 ms while the rod
// stirs, of painting a full bench, and of keeping a bench (undo, the file, the autosave).
#include "Timing.h"

#include "bench/Autosave.h"
#include "bench/BenchFileActions.h"
#include "bench/ChildForm.h"
#include "bench/LabNaming.h"
#include "bench/ReagentContainer.h"
#include "bench/Reagents.h"
#include "bench/Rod.h"
#include "bench/UndoHistory.h"
#include "dissolving/Cylinder10ml.h"
#include "dissolving/Tube.h"
#include "platform/BenchAccessible.h"
#include "platform/BenchView.h"
#include "solutions/Balance.h"
#include "solutions/Cylinder100ml.h"
#include "solutions/Glass250ml.h"
#include "solutions/Pycnometer.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"

#include <QAccessible>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Shown and exposed, so that it draws what a pupil's screen would: a window not yet exposed composes no
// frames of its items.
void ShowOnScreen(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the lab window was not exposed");
}

// The events told, over all runs.
int heard = 0;

// As a screen reader does with what it hears: it asks for the words of the item the event names.
void ReadLikeAScreenReader(QAccessibleEvent* event) {
    ++heard;
    if (QAccessibleInterface* iface = event->accessibleInterface())
        (void)iface->text(QAccessible::Description);
}

// A lab window's bench, with the beaker on a switched-on balance, the probe in it and water pouring in:
// the CPU time of a tick, in ms, averaged over 190 of them.
double PourTickCpuMs() {
    TBenchFixture fixture;
    // Events as often as they would come over 19 seconds of a pour, not in the few ms the ticks take.
    TBenchAccessible::SetClock([&fixture] { return fixture.clock.Now(); });
    TBenchView view(nullptr);
    view.resize(800, 600);
    ShowOnScreen(view);
    TBench& bench = *view.Bench();
    auto* beaker = new TGlass250ml(&bench);
    beaker->SetBounds(100, 100, beaker->Width(), beaker->Height());
    TBenchItem* bottle = NewWaterBottle(&bench);
    bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
    auto* probe = new TPycnometer(&bench);
    probe->SetBounds(500, 10, probe->Width(), probe->Height());
    auto* balance = new TBalance(&bench);
    balance->SetBounds(100, 400, balance->Width(), balance->Height());
    balance->SetSwitchedOn(1);
    Gestures::RightDragToPoint(bench, bottle, Gestures::Centre(beaker), false);
    fixture.clock.Advance(1000);
    Gestures::LeftClick(bench, beaker);
    Gestures::RightDragToPoint(bench, probe, Gestures::Centre(beaker), false);
    Gestures::RightDragToPoint(bench, beaker, Gestures::Centre(balance), false);
    Gestures::RightDragToPoint(bench, bottle, Gestures::Centre(beaker), false);
    const double start = ThreadCpuMs();
    fixture.clock.Advance(190 * 100);
    const double perTick = (ThreadCpuMs() - start) / 190;
    TBenchAccessible::SetClock(nullptr);
    return perTick;
}

// Fifty items from the menu, in rows, on a lab window's bench.
void FillFiftyItems(TChildForm& form) {
    const auto& menu = form.Setup().Menu;
    for (std::size_t i = 0, made = 0; made < 50; ++i)
        if (menu[i % menu.size()].Create) {
            TBenchItem* item = form.ChooseMenuEntry(static_cast<int>(i % menu.size()));
            item->SetBounds(static_cast<int>(made % 10) * 70, static_cast<int>(made / 10) * 90, item->Width(),
                            item->Height());
            ++made;
        }
}

// Water pouring into a beaker in a lab window, with or without the programs' autosave on its own timers:
// the CPU time of a tick, in ms, averaged over 190 of them.
double WindowPourTickCpuMs(bool autosave) {
    TBenchFixture fixture;
    QTemporaryDir folder;
    TSolutionForm form;
    ShowOnScreen(form);
    if (autosave) form.KeepAutosave(new TAutosave(form, folder.path(), OwnTimers()));
    TBenchItem* beaker = form.ChooseMenuEntry(0);
    Gestures::LeftDrag(*form.Bench(), beaker, 150, 120);
    TBenchItem* bottle = form.ChooseMenuEntry(5);
    Gestures::RightDragToPoint(*form.Bench(), bottle, Gestures::Centre(beaker), false);
    const double start = ThreadCpuMs();
    fixture.clock.Advance(190 * 100);
    return (ThreadCpuMs() - start) / 190;
}

} // namespace

class LabBenchmarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetCurrentLab(TLab::Solutions); }

    // 100 ml of water into a beaker: 200 ticks, each a pour step, a bottle redraw and a beaker redraw.
    void pourHundredMillilitres() {
        QBENCHMARK {
            TBenchFixture fixture;
            auto* beaker = new TGlass250ml(&fixture.bench);
            beaker->SetBounds(100, 200, beaker->Width(), beaker->Height());
            TBenchItem* bottle = NewWaterBottle(&fixture.bench);
            bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
            fixture.RightDrag(bottle, beaker);
            fixture.Ticks(200);
        }
    }

    // The same 100 ml into a beaker that stands on a switched-on balance with the pycnometer in it: every
    // tick also writes both readouts.
    void pourHundredMillilitresWeighedAndMeasured() {
        QBENCHMARK {
            TBenchFixture fixture;
            auto* beaker = new TGlass250ml(&fixture.bench);
            beaker->SetBounds(100, 100, beaker->Width(), beaker->Height());
            TBenchItem* bottle = NewWaterBottle(&fixture.bench);
            bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
            fixture.RightDrag(bottle, beaker);
            fixture.Ticks(10);
            fixture.LeftClick(beaker);
            auto* probe = new TPycnometer(&fixture.bench);
            probe->SetBounds(500, 10, probe->Width(), probe->Height());
            fixture.RightDrag(probe, beaker);
            auto* balance = new TBalance(&fixture.bench);
            balance->SetBounds(100, 400, balance->Width(), balance->Height());
            balance->SetSwitchedOn(1);
            fixture.RightDrag(beaker, balance);
            fixture.RightDrag(bottle, beaker);
            fixture.Ticks(190);
        }
    }

    // The same weighed and measured pour in a lab window's bench, with a screen reader listening and
    // without: the median CPU time of a tick over alternating runs, and their ratio.
    void pourTickWithAScreenReader() {
        std::vector<double> without, with;
        for (int run = 0; run < 15; ++run) {
            TBenchAccessible::SetListener(nullptr);
            without.push_back(PourTickCpuMs());
            TBenchAccessible::SetListener(ReadLikeAScreenReader);
            with.push_back(PourTickCpuMs());
        }
        TBenchAccessible::SetListener(nullptr);
        qInfo("CPU per tick: %.1f us without a screen reader, %.1f us with one: %.2f times; %d events",
              Median(without) * 1e3, Median(with) * 1e3, Median(with) / Median(without), heard);
    }

    // Salt into water, 1000 ticks (10 ml of salt): every tick also dissolves, the heaviest tick a beaker has.
    void saltIntoWaterThousandTicks() {
        TBenchFixture fixture;
        auto* beaker = new TGlass250ml(&fixture.bench);
        beaker->SetBounds(100, 200, beaker->Width(), beaker->Height());
        TBenchItem* bottle = NewWaterBottle(&fixture.bench);
        bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
        fixture.RightDrag(bottle, beaker);
        fixture.Ticks(200);
        TBenchItem* box = NewNaClBox(&fixture.bench);
        box->SetBounds(300, 10, box->Width(), box->Height());
        fixture.RightDrag(box, beaker);
        QBENCHMARK_ONCE {
            fixture.Ticks(1000);
        }
    }

    // One composed frame of a beaker holding a mixture.
    void beakerMixtureFrame() {
        TBenchFixture fixture;
        TGlass250ml beaker(&fixture.bench);
        beaker.Contents().SetLiquid(150);
        beaker.Contents().SetUndissolved(40);
        beaker.Contents().SetTotal(190);
        beaker.SetTransferMode(TTransferMode::Mixing);
        QBENCHMARK {
            beaker.Redraw();
        }
    }

    // 5 ml of ethanol from one 10 ml cylinder into another: 21 ticks, each a step, the tilted source's
    // fan of rows with its stream and the target's column redrawn.
    void cylinderToCylinderFiveMillilitres() {
        SetCurrentLab(TLab::Dissolving);
        QBENCHMARK {
            TBenchFixture fixture;
            auto* source = new TCylinder10ml(&fixture.bench);
            source->SetBounds(100, 200, source->Width(), source->Height());
            auto* target = new TCylinder10ml(&fixture.bench);
            target->SetBounds(300, 200, target->Width(), target->Height());
            TBenchItem* bottle = NewEthanolBottle(&fixture.bench);
            bottle->SetBounds(500, 10, bottle->Width(), bottle->Height());
            fixture.RightDrag(bottle, source);
            fixture.Ticks(10);
            fixture.LeftClick(source);
            fixture.RightDrag(source, target);
            fixture.Ticks(21);
        }
        SetCurrentLab(TLab::Solutions);
    }

    // Salt into 10 ml of water in a test tube: 20 ticks of water, 30 of salt that pour and dissolve with
    // both items redrawn, then the ticks that dissolve on after the box has gone back, until the timer stops.
    void saltIntoATube() {
        SetCurrentLab(TLab::Dissolving);
        QBENCHMARK {
            TBenchFixture fixture;
            auto* tube = new TTube(&fixture.bench);
            tube->SetBounds(300, 200, tube->Width(), tube->Height());
            TBenchItem* bottle = NewWaterBottle(&fixture.bench);
            bottle->SetBounds(500, 10, bottle->Width(), bottle->Height());
            fixture.RightDrag(bottle, tube);
            fixture.Ticks(20);
            fixture.LeftClick(tube);
            TBenchItem* box = NewNaClBox(&fixture.bench);
            box->SetBounds(100, 10, box->Width(), box->Height());
            fixture.RightDrag(box, tube);
            fixture.Ticks(30);
            fixture.LeftClick(tube);
            fixture.Ticks(30);
        }
        SetCurrentLab(TLab::Solutions);
    }

    // 50 ml measured in the 100 ml cylinder and poured on into a beaker: 100 fill ticks redrawing the
    // upright cylinder, then 100 ticks redrawing the lying one with its fan of rows and its stream.
    void cylinderFiftyMillilitresIntoABeaker() {
        QBENCHMARK {
            TBenchFixture fixture;
            auto* cylinder = new TCylinder100ml(&fixture.bench);
            cylinder->SetBounds(100, 150, cylinder->Width(), cylinder->Height());
            auto* beaker = new TGlass250ml(&fixture.bench);
            beaker->SetBounds(350, 250, beaker->Width(), beaker->Height());
            TBenchItem* bottle = NewWaterBottle(&fixture.bench);
            bottle->SetBounds(500, 10, bottle->Width(), bottle->Height());
            fixture.RightDrag(bottle, cylinder);
            fixture.Ticks(100);
            fixture.LeftClick(cylinder);
            fixture.RightDrag(cylinder, beaker);
            fixture.Ticks(100);
        }
    }

    // The rod stirring in a beaker of water for 50 seconds: 1000 steps of 50 ms, each a move of the rod
    // behind the beaker, and the release that stops its timer.
    void rodStirringThousandSteps() {
        TBenchFixture fixture;
        auto* beaker = new TGlass250ml(&fixture.bench);
        beaker->SetBounds(100, 300, beaker->Width(), beaker->Height());
        TBenchItem* bottle = NewWaterBottle(&fixture.bench);
        bottle->SetBounds(300, 10, bottle->Width(), bottle->Height());
        fixture.RightDrag(bottle, beaker);
        fixture.Ticks(100);
        fixture.LeftClick(beaker);
        TBenchItem* rod = NewRod(&fixture.bench);
        rod->SetBounds(500, 10, rod->Width(), rod->Height());
        QBENCHMARK {
            fixture.RightDrag(rod, beaker);
            fixture.clock.Advance(1000 * TRod::TimerInterval);
            fixture.LeftClick(beaker);
        }
    }

    // A bench crowded with 200 bottles painted whole, as after a scroll or an expose.
    void paintCrowdedBench() {
        TBenchFixture fixture;
        TBenchView view(nullptr);
        view.resize(800, 600);
        for (int i = 0; i < 200; ++i) {
            TBenchItem* bottle = NewWaterBottle(view.Bench());
            bottle->SetBounds((i % 20) * 30, (i / 20) * 40, bottle->Width(), bottle->Height());
        }
        QImage frame(view.Surface()->size(), QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            view.Surface()->render(&frame);
        }
    }

    // 100 undo steps of a bench of 50 items: the memory they keep (told, and held under 5 MB) and the
    // time of one undo, which lays a whole bench out again.
    void undoStepsOfFiftyItems() {
        TSolutionForm form;
        ShowOnScreen(form);
        FillFiftyItems(form);
        form.Undo()->Check();
        for (int i = 0; i < 100; ++i)
            Gestures::LeftDrag(*form.Bench(), form.Bench()->Controls().back(), i % 2 ? -5 : 5, 0);
        const qint64 last100 = form.Undo()->Bytes() * 100 / form.Undo()->Steps();
        qInfo("100 steps of a 50-item bench: %lld bytes", last100);
        QVERIFY(last100 < 5 * 1024 * 1024);
        QBENCHMARK {
            form.Undo()->Undo();
        }
    }

    // A bench of 50 items kept in a file, whole (the snapshot, the JSON and the atomic write), as Ctrl+S
    // and every autosave do it. The time includes waiting for the disk to confirm the file (which a
    // loaded disk stretches); the CPU time of one save, the median of 21, is printed besides.
    void saveFiftyItems() {
        QTemporaryDir folder;
        TSolutionForm form;
        ShowOnScreen(form);
        FillFiftyItems(form);
        const QString path = folder.filePath(QStringLiteral("bench.solution"));
        std::vector<double> cpu;
        for (int i = 0; i < 21; ++i) {
            const double start = ThreadCpuMs();
            (void)form.FileActions()->SaveTo(path);
            cpu.push_back(ThreadCpuMs() - start);
        }
        qInfo("saving 50 items: %.2f ms of CPU", Median(cpu));
        QBENCHMARK {
            QVERIFY(form.FileActions()->SaveTo(path).isEmpty());
        }
    }

    // The same file opened: read, checked whole, laid out on a fresh bench and shown in the bench's place.
    void openFiftyItems() {
        QTemporaryDir folder;
        TSolutionForm form;
        ShowOnScreen(form);
        FillFiftyItems(form);
        const QString path = folder.filePath(QStringLiteral("bench.solution"));
        QVERIFY(form.FileActions()->SaveTo(path).isEmpty());
        QBENCHMARK {
            QVERIFY(form.FileActions()->OpenFrom(path).isEmpty());
        }
    }

    // A pour's tick in a lab window with the autosave on and without it, alternately 15 times: the
    // autosave writes on its own timer, so a tick costs the same; prints both medians and their ratio.
    void pourTickWithAutosave() {
        std::vector<double> without, with;
        for (int run = 0; run < 15; ++run) {
            without.push_back(WindowPourTickCpuMs(false));
            with.push_back(WindowPourTickCpuMs(true));
        }
        const double off = Median(without), on = Median(with);
        qInfo("a pour's tick: %.1f us without the autosave, %.1f us with it (%.2f times)", off * 1000,
              on * 1000, on / off);
    }
};

QTEST_MAIN(LabBenchmarks)
#include "LabBenchmarks.moc"
