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
#include "solutions/SolutionForm.h"
#include "tests/random/BenchChecks.h"
#include "tests/support/Gestures.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

TBenchItem* Add(TChildForm& form, const char* entry) {
    const auto& menu = form.Setup().Menu;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i].Name == QLatin1String(entry)) return form.ChooseMenuEntry(static_cast<int>(i));
    return nullptr;
}

// Every item as it tells of itself, in stacking order, with its place and its partners by their place.
QString Reports(const TBench& bench) {
    const std::vector<TReportedItem> reports = ReportAll(bench);
    QString text;
    for (const TReportedItem& item : reports) {
        const TItemReport& r = item.Report;
        text +=
            QStringLiteral("%1 at %2,%3:").arg(int(item.Kind)).arg(item.Item->Left()).arg(item.Item->Top());
        for (long double g : r.Grams)
            text += QStringLiteral(" %1").arg(static_cast<double>(g), 0, 'g', 17);
        for (long double v : {r.Total, r.Liquid, r.Undissolved, r.Solid, r.Ethanol, r.Mass, r.Reading})
            text += QStringLiteral(" %1").arg(static_cast<double>(v), 0, 'g', 17);
        for (const TBenchItem* partner : r.Partners)
            for (std::size_t i = 0; i < reports.size(); ++i)
                if (reports[i].Item == partner) text += QStringLiteral(" partner %1").arg(i);
        text += QStringLiteral(" %1 busy %2 pouring %3 stirring %4 dissolving %5 timer %6\n")
                    .arg(r.Display)
                    .arg(r.Busy)
                    .arg(r.Pouring)
                    .arg(r.Stirring)
                    .arg(r.Dissolving)
                    .arg(r.HasTimer);
    }
    return text;
}

bool Pouring(const TBench& bench) {
    for (const TReportedItem& item : ReportAll(bench))
        if (item.Report.Pouring) return true;
    return false;
}

TBenchItem* Bin(const TBench& bench) {
    for (TGraphicControl* control : bench.Controls())
        if (auto* item = dynamic_cast<TBenchItem*>(control); item && item->Kind() == TItemKind::WastesBox)
            return item;
    return nullptr;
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
    void initTestCase() {
        SetSoundService(&sound);
        SetMessageService(&messages);
        SetTimerService(&clock);
    }
    void cleanupTestCase() {
        SetSoundService(nullptr);
        SetMessageService(nullptr);
        SetTimerService(nullptr);
    }
    void init() {
        SetCurrentLab(TLab::Solutions);
        form = std::make_unique<TSolutionForm>();
        form->show();
    }
    void cleanup() { form.reset(); }

    // A menu item, a move, a pour to its end, a throw into the bin and the clean button: one step each,
    // all taken back and done again.
    void everyActionIsOneStep() {
        QStringList benches{Reports(Bench())};
        TBenchItem* beaker = Add(*form, "CMGlass250ml");
        benches << Reports(Bench());
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        benches << Reports(Bench());
        TBenchItem* water = Add(*form, "CMWater");
        benches << Reports(Bench());
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        QVERIFY(Pouring(Bench()));
        Run(1000);
        QCOMPARE(History().Current(), 3);
        Run(120000);
        QVERIFY(!Pouring(Bench()));
        benches << Reports(Bench());
        QCOMPARE(History().Current(), 4);
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(Bin(Bench())), false);
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 2);
        benches << Reports(Bench());
        form->CleanButton()->click();
        benches << Reports(Bench());
        QCOMPARE(History().Steps(), benches.size());

        for (int i = static_cast<int>(benches.size()) - 2; i >= 0; --i) {
            QVERIFY(History().Undo());
            QCOMPARE(Reports(Bench()), benches[i]);
        }
        QVERIFY(!History().Undo());
        for (int i = 1; i < benches.size(); ++i) {
            QVERIFY(History().Redo());
            QCOMPARE(Reports(Bench()), benches[i]);
        }
        QVERIFY(!History().Redo());
        // Neither undoing nor redoing is a step of its own.
        QCOMPARE(History().Steps(), benches.size());
    }

    // Undo in the middle of a pour ends it where it started, and there is nothing to redo.
    void undoEndsAPour() {
        TBenchItem* beaker = Add(*form, "CMGlass250ml");
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        TBenchItem* water = Add(*form, "CMWater");
        const QString before = Reports(Bench());
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        Run(2000);
        QVERIFY(Pouring(Bench()));
        QVERIFY(History().Undo());
        QVERIFY(!Pouring(Bench()));
        QCOMPARE(Reports(Bench()), before);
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
        Add(*form, "CMGlass250ml");
        QCOMPARE(states(), std::pair(true, false));
        undo->click();
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 1);
        QCOMPARE(states(), std::pair(false, true));
        redo->click();
        QCOMPARE(static_cast<int>(ReportAll(Bench()).size()), 2);
        QCOMPARE(states(), std::pair(true, false));
        auto* beaker = dynamic_cast<TBenchItem*>(Bench().Controls().back());
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        TBenchItem* water = Add(*form, "CMWater");
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        QVERIFY(Pouring(Bench()));
        QCOMPARE(states(), std::pair(true, false));
        undo->click();
        QVERIFY(!Pouring(Bench()));
        QCOMPARE(states(), std::pair(true, false));
    }

    // A new action after an undo: what was undone is gone.
    void newActionDropsRedo() {
        TBenchItem* beaker = Add(*form, "CMGlass250ml");
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        QVERIFY(History().Undo());
        Gestures::LeftDrag(Bench(), Bench().Controls().back(), 40, 0);
        QVERIFY(!History().Redo());
        QVERIFY(History().Undo());
        QCOMPARE(Bench().Controls().back()->Left(), 1);
    }

    // The oldest steps go past the cap; a gesture that changes nothing is no step.
    void stepsAreCapped() {
        TBenchItem* beaker = Add(*form, "CMGlass250ml");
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
