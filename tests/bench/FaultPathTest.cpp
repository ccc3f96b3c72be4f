// Fault paths over every item of both labs' menus: pictures missing at creation and at the picture
// switch, timers refused at the drop and in the middle of a transfer, the real sound channel where there
// may be no sound device, and the window closed or the bench cleared in the middle of pouring,
// dissolving or stirring. Each is survived, with no timer alive and no sound looping afterwards.
#include "LabSituations.h"

#include "bench/BenchItem.h"
#include "platform/Bench.h"
#include "platform/Pictures.h"
#include "tests/support/LabWindows.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtTest>

#include <algorithm>

namespace {

void HideEveryPicture() {
    QSet<QString> names;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.insert(QFileInfo(it.next()).completeBaseName());
    Pictures::SetHidden(names);
}

bool OnBench(TBench* bench, const TBenchItem* item) {
    const auto& controls = bench->Controls();
    return std::find(controls.begin(), controls.end(), item) != controls.end();
}

bool AllSay(const QStringList& messages, const QString& ending) {
    return std::all_of(messages.begin(), messages.end(),
                       [&](const QString& m) { return m.endsWith(ending); });
}

int RodEntry(const TChildForm& form) {
    const auto& menu = form.Setup().Menu;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i].Name == QLatin1String("CMRod") && menu[i].Create) return static_cast<int>(i);
    return -1;
}

void AddSituationRows(bool runningOnly) {
    QTest::addColumn<int>("index");
    const auto& situations = LabSituations();
    for (std::size_t i = 0; i < situations.size(); ++i)
        if (!runningOnly || situations[i].Phase == TLabSituation::TPhase::Running)
            QTest::addRow("%s", qPrintable(situations[i].Name)) << static_cast<int>(i);
}

const TLabSituation& Situation(int index) {
    return LabSituations()[static_cast<std::size_t>(index)];
}

} // namespace

class FaultPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!LabSituations().empty()); }
    void cleanup() { Pictures::SetHidden({}); }

    // The class's message and the 64 by 64 outlined box, which still moves and is still thrown away.
    void missingPicturesAtCreation_data() {
        QTest::addColumn<int>("lab");
        QTest::addColumn<int>("entry");
        for (const TLabEntry& e : LabEntries())
            QTest::addRow("%s", qPrintable(e.Name)) << static_cast<int>(e.Lab) << e.Entry;
    }
    void missingPicturesAtCreation() {
        QFETCH(int, lab);
        QFETCH(int, entry);
        TLabDriver d(static_cast<TLab>(lab));
        TBench* bench = d.Form()->Bench();
        HideEveryPicture();
        TBenchItem* item = d.Make(entry, 20, 130);
        QCOMPARE(d.messages.Shown.size(), 1);
        QVERIFY(AllSay(d.messages.Shown, QStringLiteral(" image not loaded")));
        QCOMPARE(QSize(item->Width(), item->Height()), QSize(64, 64));
        const QImage& surface = item->Surface();
        QCOMPARE(surface.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(surface.pixel(63, 63), qRgb(0, 0, 0));
        QCOMPARE(surface.pixel(32, 32), qRgb(255, 255, 255));
        const TPoint at{item->Left() + 32, item->Top() + 32};
        bench->MousePress(TMouseButton::mbLeft, at);
        bench->MouseMove(TPoint{at.x + 40, at.y + 10});
        bench->MouseRelease(TMouseButton::mbLeft, TPoint{at.x + 40, at.y + 10});
        QVERIFY(item->Left() != 20 || item->Top() != 130);
        d.RightDrag(item, LabWindows::WasteBin(*bench));
        QVERIFY(!OnBench(bench, item));
        QVERIFY(d.NothingRuns());
    }

    // The source whose working picture is missing becomes the box and is worked all the same; back at
    // rest it says so again for its rest picture.
    void missingPicturesAtTheSwitch_data() { AddSituationRows(true); }
    void missingPicturesAtTheSwitch() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        QVERIFY(d.SetUp(Situation(index), [] { HideEveryPicture(); }));
        d.Ticks(3);
        d.StopEverything();
        QVERIFY(!TLabDriver::Busy(d.Source()));
        QVERIFY(AllSay(d.messages.Shown, QStringLiteral(" image not loaded")));
        if (!d.messages.Shown.isEmpty())
            QCOMPARE(QSize(d.Source()->Width(), d.Source()->Height()), QSize(64, 64));
        QVERIFY(d.NothingRuns());
        TBench* bench = d.Form()->Bench();
        d.RightDrag(d.Source(), LabWindows::WasteBin(*bench));
        QVERIFY(!OnBench(bench, d.Source()));
    }

    // "No more Timers", nothing advances, and a click on the target still ends it cleanly.
    void timersRefusedAtTheDrop_data() { AddSituationRows(true); }
    void timersRefusedAtTheDrop() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        QVERIFY(d.SetUp(Situation(index), [&] { d.clock.RefuseTimers = true; }));
        QCOMPARE(d.messages.Shown, QStringList{"No more Timers"});
        QCOMPARE(d.clock.RunningTimers(), 0);
        d.Ticks(5);
        d.StopEverything();
        QVERIFY(!TLabDriver::Busy(d.Source()));
        QVERIFY(d.NothingRuns());
    }

    // What already runs runs on; the rod brought in then cannot stir ("No more Timers").
    void timersRefusedMidway_data() { AddSituationRows(false); }
    void timersRefusedMidway() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        QVERIFY(d.SetUp(Situation(index)));
        d.Ticks(2);
        const int running = d.clock.RunningTimers();
        d.clock.RefuseTimers = true;
        TBenchItem* rod = d.Make(RodEntry(*d.Form()), 300, 20);
        d.RightDrag(rod, d.Target());
        if (rod->StandsInVessel()) QCOMPARE(d.messages.Shown, QStringList{"No more Timers"});
        QCOMPARE(d.clock.RunningTimers(), running);
        d.Ticks(2);
        d.StopEverything();
        if (rod->StandsInVessel()) d.LeftClick(d.Target());
        d.StopEverything();
        QVERIFY(!TLabDriver::Busy(d.Source()));
        QVERIFY(d.NothingRuns());
    }

    // The program's own sound channel, on a machine that may have no sound device: silent, no message.
    void noSoundDevice_data() { AddSituationRows(true); }
    void noSoundDevice() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        SetSoundService(nullptr);
        QVERIFY(d.SetUp(Situation(index)));
        d.Ticks(3);
        d.StopEverything();
        QVERIFY(d.messages.Shown.isEmpty());
        QCOMPARE(d.clock.RunningTimers(), 0);
    }

    void windowClosedMidway_data() { AddSituationRows(false); }
    void windowClosedMidway() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        QVERIFY(d.SetUp(Situation(index)));
        d.Ticks(2);
        d.CloseWindow();
        QCoreApplication::processEvents();
        QVERIFY(d.NothingRuns());
    }

    void benchClearedMidway_data() { AddSituationRows(false); }
    void benchClearedMidway() {
        QFETCH(int, index);
        TLabDriver d(Situation(index).Lab);
        QVERIFY(d.SetUp(Situation(index)));
        d.Ticks(2);
        d.Form()->CleanBench();
        QCOMPARE(d.Form()->Bench()->Controls().size(), std::size_t(1));
        QVERIFY(LabWindows::WasteBin(*d.Form()->Bench()));
        QVERIFY(d.NothingRuns());
        d.Ticks(5);
        QVERIFY(d.NothingRuns());
    }
};

QTEST_MAIN(FaultPathTest)
#include "FaultPathTest.moc"
