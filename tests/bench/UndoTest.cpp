// Undo and redo of a lab window: each finished action is one step, and taking steps back and forth gives
// the bench it had, item by item; a pour is one step from its start to its end.
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/ItemReport.h"
#include "bench/UndoHistory.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/random/BenchChecks.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/BenchReports.h"
#include "tests/support/Gestures.h"
#include "tests/support/LabWindows.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

bool Pouring(const TBench& bench) {
    for (const TReportedItem& item : ReportAll(bench))
        if (item.Report.Pouring) return true;
    return false;
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    std::unique_ptr<TChildForm> form;

    TBench& Bench() { return *form->Bench(); }
    TUndoHistory& History() { return *form->Undo(); }
    // A transfer's end is looked at once the tick is over.
    void Run(int ms) {
        clock.Advance(ms);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { UseTestServices(clock, sound, messages); }
    void cleanupTestCase() { UseDefaultServices(); }
    void init() { form = LabWindows::Open(TLab::Solutions); }
    void cleanup() { form.reset(); }

    // A menu item, a move, a pour to its end, a throw into the bin and the clean button: one step each,
    // all taken back and done again.
    void everyActionIsOneStep() {
        QStringList benches{BenchReports(Bench())};
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        benches << BenchReports(Bench());
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        benches << BenchReports(Bench());
        TBenchItem* water = LabWindows::FromMenu(*form, "CMWater");
        benches << BenchReports(Bench());
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        QVERIFY(Pouring(Bench()));
        Run(1000);
        QCOMPARE(History().Current(), 3);
        Run(120000);
        QVERIFY(!Pouring(Bench()));
        benches << BenchReports(Bench());
        QCOMPARE(History().Current(), 4);
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(LabWindows::WasteBin(Bench())), false);
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 2);
        benches << BenchReports(Bench());
        form->CleanButton()->click();
        benches << BenchReports(Bench());
        QCOMPARE(History().Steps(), benches.size());

        for (int i = static_cast<int>(benches.size()) - 2; i >= 0; --i) {
            QVERIFY(History().Undo());
            QCOMPARE(BenchReports(Bench()), benches[i]);
        }
        QVERIFY(!History().Undo());
        for (int i = 1; i < benches.size(); ++i) {
            QVERIFY(History().Redo());
            QCOMPARE(BenchReports(Bench()), benches[i]);
        }
        QVERIFY(!History().Redo());
        // Neither undoing nor redoing is a step of its own.
        QCOMPARE(History().Steps(), benches.size());
    }

    // Undo in the middle of a pour ends it where it started, and there is nothing to redo.
    void undoEndsAPour() {
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        TBenchItem* water = LabWindows::FromMenu(*form, "CMWater");
        const QString before = BenchReports(Bench());
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        Run(2000);
        QVERIFY(Pouring(Bench()));
        QVERIFY(History().Undo());
        QVERIFY(!Pouring(Bench()));
        QCOMPARE(BenchReports(Bench()), before);
        QVERIFY(sound.Playing.isEmpty());
        QVERIFY(!History().Redo());
        QVERIFY(History().Undo());
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 2);
    }

    // The strip's undo and redo buttons can be pressed exactly when there is something to take back or do
    // again, and press the same undo and redo; during a pour undo ends it and redo is off.
    void theStripsButtonsFollowTheHistory() {
        QToolButton* undo = form->ToolButton("UndoSB");
        QToolButton* redo = form->ToolButton("RedoSB");
        const auto states = [&] { return std::pair(undo->isEnabled(), redo->isEnabled()); };
        QCOMPARE(states(), std::pair(false, false));
        LabWindows::FromMenu(*form, "CMGlass250ml");
        QCOMPARE(states(), std::pair(true, false));
        undo->click();
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 1);
        QCOMPARE(states(), std::pair(false, true));
        redo->click();
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 2);
        QCOMPARE(states(), std::pair(true, false));
        auto* beaker = dynamic_cast<TBenchItem*>(Bench().Controls().back());
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        TBenchItem* water = LabWindows::FromMenu(*form, "CMWater");
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        QVERIFY(Pouring(Bench()));
        QCOMPARE(states(), std::pair(true, false));
        undo->click();
        QVERIFY(!Pouring(Bench()));
        QCOMPARE(states(), std::pair(true, false));
    }

    // A new action after an undo: what was undone is gone.
    void newActionDropsRedo() {
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        QVERIFY(History().Undo());
        Gestures::LeftDrag(Bench(), Bench().Controls().back(), 40, 0);
        QVERIFY(!History().Redo());
        QVERIFY(History().Undo());
        QCOMPARE(Bench().Controls().back()->Left(), 1);
    }

    // The oldest steps go past the cap; a gesture that changes nothing is no step.
    void stepsAreCapped() {
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        Gestures::LeftClick(Bench(), beaker);
        const int steps = History().Steps();
        Gestures::LeftClick(Bench(), beaker);
        QCOMPARE(History().Steps(), steps);
        for (int i = 0; i < TUndoHistory::MaxSteps + 20; ++i)
            Gestures::LeftDrag(Bench(), Bench().Controls().back(), i % 2 ? -5 : 5, 0);
        QCOMPARE(History().Steps(), TUndoHistory::MaxSteps);
        int undone = 0;
        while (History().Undo())
            ++undone;
        QCOMPARE(undone, TUndoHistory::MaxSteps - 1);
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
