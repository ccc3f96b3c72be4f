// The stirring rod of both labs: its paths, the swing inside each vessel, stir-on, the return message
// and its timer, the mouse while it stands in a vessel, and which items take it or are taken by it.
#include "bench/Rod.h"
#include "bench/LabNaming.h"
#include "bench/PourSource.h"
#include "bench/Reagents.h"
#include "bench/StirPath.h"
#include "bench/WastesBox.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Pictures.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"

#include <QtTest>

#include <algorithm>

namespace {

// The vessels of both labs; only some of them stir.
enum class TVessel { Beaker, Cylinder, Tube, SmallCylinder };

// The path of a vessel that stirs; none for the others.
const TStirPath* PathOf(TVessel vessel) {
    switch (vessel) {
    case TVessel::Beaker:
        return &StirPaths::Beaker;
    case TVessel::Cylinder:
        return &StirPaths::Cylinder100ml;
    case TVessel::Tube:
        return &StirPaths::Tube;
    case TVessel::SmallCylinder:
        return nullptr;
    }
    return nullptr;
}

// A bench of one lab, with its items made as the lab's menu makes them.
class TRodBench : public TBenchFixture {
public:
    explicit TRodBench(TLab lab)
        : TBenchFixture(900, 700),
          FSetup(lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup()) {
        SetCurrentLab(lab);
    }
    ~TRodBench() { SetCurrentLab(TLab::Solutions); }
    TRodBench(const TRodBench&) = delete;
    TRodBench& operator=(const TRodBench&) = delete;

    // The menu entry's item, put at (1, 1) as the lab window puts it.
    TBenchItem* Choose(const QString& entryName) {
        for (const TMenuEntry& entry : FSetup.Menu) {
            if (entry.Name != entryName || !entry.Create) continue;
            return Place(entry.Create(&bench), 1, 1);
        }
        return nullptr;
    }
    TRod* Rod(int left, int top) {
        return Place(dynamic_cast<TRod*>(Choose(QStringLiteral("CMRod"))), left, top);
    }
    TBenchItem* Water(int left, int top) { return Place(NewWaterBottle(&bench), left, top); }
    TBenchItem* Salt(int left, int top) { return Place(NewNaClBox(&bench), left, top); }
    TWastesBox* Bin(int left, int top) {
        return Place(new TWastesBox(&bench, FSetup.BinPicture, FSetup.BinRules), left, top);
    }
    // The vessel as its menu entry makes it, at (300, 300).
    TBenchItem* EmptyVessel(TVessel vessel) {
        switch (vessel) {
        case TVessel::Beaker:
            return Place(Choose(QStringLiteral("CMGlass250ml")), 300, 300);
        case TVessel::Cylinder:
            return Place(Choose(QStringLiteral("CMCylinder")), 300, 300);
        case TVessel::Tube:
            return Place(Choose(QStringLiteral("CMTube")), 300, 300);
        case TVessel::SmallCylinder:
            return Place(Choose(QStringLiteral("CMCylinder10ml")), 300, 300);
        }
        return nullptr;
    }
    // The same with some water poured in from a bottle that is then thrown away.
    TBenchItem* VesselWithContents(TVessel vessel) {
        TBenchItem* item = EmptyVessel(vessel);
        TBenchItem* water = Water(40, 20);
        RightDrag(water, item);
        Ticks(20);
        LeftClick(item);
        RightDrag(water, Bin(20, 550));
        return item;
    }

    // n steps of the rod's 50 ms timer.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            clock.Advance(TRod::TimerInterval);
    }

    // Whether the target would take the source: right-dragged over it, the pointer says so; then the
    // drag is cancelled.
    bool Takes(TGraphicControl* target, TGraphicControl* source) {
        const TPoint from = Centre(source);
        bench.MousePress(TMouseButton::mbRight, from);
        bench.MouseMove({from.x + DragThreshold, from.y});
        bench.MouseMove(Centre(target));
        const bool taken = bench.CurrentCursor() == TCursor::crDrag;
        bench.CancelKey();
        bench.MouseRelease(TMouseButton::mbRight, Centre(target));
        bench.FlushDestroyed();
        return taken;
    }

    template <class TItem> TItem* Place(TItem* item, int left, int top) {
        if (item) item->SetBounds(left, top, item->Width(), item->Height());
        return item;
    }

private:
    TLabSetup FSetup;
};

TPoint Position(const TGraphicControl* item) {
    return {item->Left(), item->Top()};
}

} // namespace

Q_DECLARE_METATYPE(TVessel)
Q_DECLARE_METATYPE(TLab)

class RodTest : public QObject {
    Q_OBJECT

private slots:
    // Both menus make a 7 by 250 rod with the lab's picture and put it at (1, 1); without its picture
    // it says so and is the 64 by 64 box.
    void menuEntries_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        QTest::addRow("solutions") << TLab::Solutions << QStringLiteral("Γυάλινη ράβδος") << "rod7";
        QTest::addRow("dissolving") << TLab::Dissolving << QStringLiteral("Ράβδος ανάδευσης") << "rod";
    }
    void menuEntries() {
        QFETCH(TLab, lab);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        TRodBench b(lab);
        const TLabSetup setup = lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup();
        const auto entry = std::find_if(setup.Menu.begin(), setup.Menu.end(),
                                        [](const TMenuEntry& e) { return e.Name == QLatin1String("CMRod"); });
        QVERIFY(entry != setup.Menu.end());
        QCOMPARE(entry->Caption, caption);
        QVERIFY(entry->SeparatorAfter);
        auto* rod = dynamic_cast<TRod*>(b.Choose(QStringLiteral("CMRod")));
        QVERIFY(rod);
        QCOMPARE(rod->BoundsRect(), Rect(1, 1, 8, 251));
        QVERIFY(!rod->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
        QVERIFY(!rod->Stirring());
        QCOMPARE(rod->StepCounter(), 1);
        QCOMPARE(b.clock.RunningTimers(), 0);

        Pictures::SetHidden({picture});
        TBenchItem* missing = b.Choose(QStringLiteral("CMRod"));
        Pictures::SetHidden({});
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("Rod image not loaded")}));
        QCOMPARE(missing->BoundsRect(), Rect(1, 1, 65, 65));
    }

    // Every pass is closed: its steps add up to nothing, and in its vessel the rod swings out as far as
    // the vessel's path goes and is back where the pass began, pass after pass.
    void eachPassIsClosed_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<TVessel>("vessel");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("swing");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::addRow("beaker") << TLab::Solutions << TVessel::Beaker << 50 << 25 << 3 << 1;
        QTest::addRow("100 ml cylinder") << TLab::Solutions << TVessel::Cylinder << 10 << 5 << 1 << 1;
        QTest::addRow("test tube") << TLab::Dissolving << TVessel::Tube << 8 << 4 << 1 << 1;
    }
    void eachPassIsClosed() {
        QFETCH(TLab, lab);
        QFETCH(TVessel, vessel);
        QFETCH(int, length);
        QFETCH(int, swing);
        QFETCH(int, up);
        QFETCH(int, down);

        QVERIFY(PathOf(vessel));
        const TStirPath& path = *PathOf(vessel);
        QCOMPARE(path.Length(), length);
        TPoint sum;
        for (int n = 1; n <= length; ++n) {
            const TPoint step = path.Step(n);
            QCOMPARE(std::abs(step.x), 1);
            QVERIFY(std::abs(step.y) <= 1);
            sum = {sum.x + step.x, sum.y + step.y};
        }
        QCOMPARE(sum, TPoint());
        QCOMPARE(path.Step(0), TPoint());
        QCOMPARE(path.Step(length + 1), TPoint());

        TRodBench b(lab);
        TBenchItem* item = b.VesselWithContents(vessel);
        TRod* rod = b.Rod(800, 20);
        b.RightDrag(rod, item);
        QCOMPARE(rod->Vessel(), item);
        QCOMPARE(b.bench.Controls().front(), rod);
        const TPoint start = Position(rod);
        for (int pass = 0; pass < 2; ++pass) {
            int left = 0, highest = 0, lowest = 0;
            for (int n = 1; n <= length; ++n) {
                b.Steps(1);
                left = std::min(left, rod->Left() - start.x);
                highest = std::min(highest, rod->Top() - start.y);
                lowest = std::max(lowest, rod->Top() - start.y);
            }
            QCOMPARE(left, -swing);
            QCOMPARE(highest, -up);
            QCOMPARE(lowest, down);
            QCOMPARE(Position(rod), start);
            QCOMPARE(rod->StepCounter(), 1);
        }
    }

    // Placed again by its vessel in the middle of a pass (the beaker poured out and set upright again),
    // the rod swings about its new place: a new pass starts there, and it comes back to it.
    void placedAgainMidPass() {
        TRodBench b(TLab::Solutions);
        TBenchItem* beaker = b.VesselWithContents(TVessel::Beaker);
        TBenchItem* other = b.Place(b.EmptyVessel(TVessel::Beaker), 500, 300);
        TRod* rod = b.Rod(800, 20);
        b.RightDrag(rod, beaker);
        const TPoint start = Position(rod);
        b.Steps(20);
        b.RightDrag(beaker, other);
        b.Ticks(2);
        b.LeftClick(other);
        QCOMPARE(Position(rod), start);
        int left = 0;
        for (int n = 1; n <= StirPaths::Beaker.Length(); ++n) {
            b.Steps(1);
            left = std::min(left, rod->Left() - start.x);
        }
        QCOMPARE(left, -25);
        QCOMPARE(Position(rod), start);
    }

    // One step every 50 ms; a second stir-on neither makes a second timer nor starts the path again.
    void stirOnTwice() {
        TRodBench b(TLab::Solutions);
        TBenchItem* beaker = b.VesselWithContents(TVessel::Beaker);
        TRod* rod = b.Rod(800, 20);
        b.RightDrag(rod, beaker);
        QCOMPARE(b.clock.RunningTimers(), 1);
        const TPoint start = Position(rod);
        b.clock.Advance(TRod::TimerInterval - 1);
        QCOMPARE(Position(rod), start);
        b.clock.Advance(1);
        QCOMPARE(Position(rod), (TPoint{start.x - 1, start.y - 1}));
        b.Steps(4);
        QCOMPARE(rod->StepCounter(), 6);

        rod->StirOn(StirPaths::Beaker);
        QVERIFY(rod->Stirring());
        QCOMPARE(b.clock.RunningTimers(), 1);
        QCOMPARE(rod->StepCounter(), 6);
        b.Steps(1);
        QCOMPARE(Position(rod), (TPoint{start.x - 6, start.y - 3}));
        QVERIFY(b.messages.Shown.isEmpty());
    }

    // The vessel's click sends the rod back to where the left button last put it down, (0, 0) for a rod
    // never moved, not the (1, 1) of the menu; stirring stops with its timer, and the next stirring
    // begins at the start of the path.
    void releasedByTheVessel_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<TVessel>("vessel");
        QTest::addRow("beaker") << TLab::Solutions << TVessel::Beaker;
        QTest::addRow("100 ml cylinder") << TLab::Solutions << TVessel::Cylinder;
        QTest::addRow("test tube") << TLab::Dissolving << TVessel::Tube;
    }
    void releasedByTheVessel() {
        QFETCH(TLab, lab);
        QFETCH(TVessel, vessel);
        TRodBench b(lab);
        TBenchItem* item = b.VesselWithContents(vessel);
        auto* rod = dynamic_cast<TRod*>(b.Choose(QStringLiteral("CMRod")));
        QCOMPARE(Position(rod), (TPoint{1, 1}));
        b.RightDrag(rod, item);
        b.Steps(7);
        b.LeftClick(item);
        QVERIFY(!rod->Vessel());
        QVERIFY(!rod->Stirring());
        QCOMPARE(rod->StepCounter(), 1);
        QCOMPARE(Position(rod), TPoint());
        QCOMPARE(b.clock.RunningTimers(), 0);
        b.Steps(10);
        QCOMPARE(Position(rod), TPoint());

        b.LeftDrag(rod, 600, 20);
        QCOMPARE(Position(rod), (TPoint{600, 20}));
        b.RightDrag(rod, item);
        const TPoint start = Position(rod);
        b.Steps(1);
        QCOMPARE(Position(rod), (TPoint{start.x - 1, start.y - 1}));
        b.LeftClick(item);
        QCOMPARE(Position(rod), (TPoint{600, 20}));
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // A free rod's left press first puts it back at its rest position, then it follows the pointer; a
    // right press saves nothing.
    void leftPressFromRestPosition() {
        TRodBench b(TLab::Dissolving);
        TRod* rod = b.Rod(200, 100);
        b.RightClick(rod);
        QCOMPARE(rod->RestLeft, 0);
        QCOMPARE(rod->RestTop, 0);
        const TPoint grab = TBenchFixture::Centre(rod);
        b.bench.MousePress(TMouseButton::mbLeft, grab);
        QCOMPARE(Position(rod), TPoint());
        b.bench.MouseMove({grab.x + 10, grab.y});
        b.bench.MouseRelease(TMouseButton::mbLeft, {grab.x + 10, grab.y});
        // The grab point is under the pointer again: the rod follows from where the pointer took it.
        QCOMPARE(Position(rod), (TPoint{210, 100}));
        QCOMPARE(rod->RestLeft, 210);
        QCOMPARE(rod->RestTop, 100);
    }

    // Standing in a vessel it ignores both buttons: it neither moves nor goes into the bin on its own,
    // nor is it let go. Thrown away with a beaker or 100 ml cylinder, it goes too, and its timer with it;
    // a test tube with the rod in it cannot be thrown away.
    void standingInAVessel_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<TVessel>("vessel");
        QTest::addColumn<bool>("thrownWithIt");
        QTest::addRow("beaker") << TLab::Solutions << TVessel::Beaker << true;
        QTest::addRow("100 ml cylinder") << TLab::Solutions << TVessel::Cylinder << true;
        QTest::addRow("test tube") << TLab::Dissolving << TVessel::Tube << false;
    }
    void standingInAVessel() {
        QFETCH(TLab, lab);
        QFETCH(TVessel, vessel);
        QFETCH(bool, thrownWithIt);
        TRodBench b(lab);
        TBenchItem* item = b.VesselWithContents(vessel);
        TRod* rod = b.Rod(800, 20);
        b.RightDrag(rod, item);
        const TPoint start = Position(rod);
        TWastesBox* bin = b.Bin(600, 500);

        // Pressed where it shows above the vessel's mouth, not on the vessel in front of it.
        const TPoint tip{rod->Left() + rod->Width() / 2, rod->Top() + 10};
        QCOMPARE(b.bench.ControlAt(tip), rod);
        b.bench.MousePress(TMouseButton::mbLeft, tip);
        b.bench.MouseMove({tip.x + 40, tip.y + 30});
        b.bench.MouseRelease(TMouseButton::mbLeft, {tip.x + 40, tip.y + 30});
        QCOMPARE(Position(rod), start);
        b.bench.MousePress(TMouseButton::mbRight, tip);
        b.bench.MouseMove({tip.x + DragThreshold, tip.y});
        b.bench.MouseMove(TBenchFixture::Centre(bin));
        b.bench.MouseRelease(TMouseButton::mbRight, TBenchFixture::Centre(bin));
        b.bench.FlushDestroyed();
        QVERIFY(OnBench(b.bench, rod));
        QVERIFY(!b.bench.Dragging());
        QCOMPARE(b.bench.FocusRects().size(), std::size_t(0));
        QCOMPARE(rod->Vessel(), item);
        QVERIFY(rod->Stirring());

        b.RightDrag(item, bin);
        QCOMPARE(OnBench(b.bench, item), !thrownWithIt);
        QCOMPARE(OnBench(b.bench, rod), !thrownWithIt);
        QCOMPARE(b.clock.RunningTimers(), thrownWithIt ? 0 : 1);
    }

    // A free rod goes into the bin on its own.
    void thrownAwayWhenFree() {
        TRodBench b(TLab::Dissolving);
        TRod* rod = b.Rod(100, 20);
        b.RightDrag(rod, b.Bin(600, 500));
        QVERIFY(!OnBench(b.bench, rod));
    }

    // Nothing the menu makes takes the rod (an empty vessel neither), and the rod takes none of them;
    // the bin takes it while it is free.
    void itemsThatRefuseIt() {
        for (TLab lab : {TLab::Solutions, TLab::Dissolving}) {
            TRodBench b(lab);
            TRod* rod = b.Rod(860, 400);
            const TLabSetup setup = lab == TLab::Solutions ? SolutionLabSetup() : MiscibilityLabSetup();
            int placed = 0;
            for (const TMenuEntry& entry : setup.Menu) {
                TBenchItem* item =
                    b.Place(b.Choose(entry.Name), (placed % 5) * 170 + 10, (placed / 5) * 300 + 10);
                QVERIFY2(item, qPrintable(entry.Name));
                ++placed;
                QVERIFY2(!b.Takes(item, rod), qPrintable(entry.Name));
                QVERIFY2(!b.Takes(rod, item), qPrintable(entry.Name));
            }
            QVERIFY(b.messages.Shown.isEmpty());
        }
        TRodBench b(TLab::Dissolving);
        QVERIFY(b.Takes(b.Bin(600, 500), b.Rod(100, 20)));
    }

    // The vessels that stir take a rod only while they hold something and no rod stands in them yet,
    // and only the test tube takes nothing else while the rod stirs in it; the other vessels never take
    // the rod; and no vessel is taken by the rod.
    void vesselsThatTakeIt_data() {
        QTest::addColumn<TLab>("lab");
        QTest::addColumn<TVessel>("vessel");
        QTest::addColumn<bool>("stirs");
        QTest::addColumn<bool>("pouredIntoWhileStirring");
        QTest::addRow("beaker") << TLab::Solutions << TVessel::Beaker << true << true;
        QTest::addRow("100 ml cylinder") << TLab::Solutions << TVessel::Cylinder << true << true;
        QTest::addRow("test tube") << TLab::Dissolving << TVessel::Tube << true << false;
        QTest::addRow("10 ml cylinder") << TLab::Dissolving << TVessel::SmallCylinder << false << false;
    }
    void vesselsThatTakeIt() {
        QFETCH(TLab, lab);
        QFETCH(TVessel, vessel);
        QFETCH(bool, stirs);
        QFETCH(bool, pouredIntoWhileStirring);
        TRodBench b(lab);
        TRod* rod = b.Rod(800, 20);
        TRod* other = b.Rod(700, 20);
        TBenchItem* empty = b.Place(b.EmptyVessel(vessel), 500, 300);
        QVERIFY(!b.Takes(empty, rod));
        TBenchItem* item = b.VesselWithContents(vessel);
        if (TPourSource* source = item->AsPourSource()) QVERIFY(source->HasContents());
        QVERIFY(!b.Takes(rod, item));
        QCOMPARE(b.Takes(item, rod), stirs);
        b.RightDrag(rod, item);
        QCOMPARE(rod->Vessel(), stirs ? item : nullptr);
        QVERIFY(!b.Takes(item, other));
        if (stirs) QCOMPARE(b.Takes(item, b.Water(40, 20)), pouredIntoWhileStirring);
        QVERIFY(b.messages.Shown.isEmpty());
    }

    // Without a timer the rod stands still in the vessel; once released, the next stirring tries again.
    void timerRefused() {
        TRodBench b(TLab::Solutions);
        TBenchItem* beaker = b.VesselWithContents(TVessel::Beaker);
        TRod* rod = b.Rod(800, 20);
        b.clock.RefuseTimers = true;
        b.RightDrag(rod, beaker);
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("No more Timers")}));
        const TPoint start = Position(rod);
        b.Steps(5);
        QCOMPARE(Position(rod), start);
        b.LeftClick(beaker);
        b.clock.RefuseTimers = false;
        b.RightDrag(rod, beaker);
        b.Steps(1);
        QCOMPARE(Position(rod), (TPoint{start.x - 1, start.y - 1}));
        QCOMPARE(b.messages.Shown.size(), 1);
    }
};

QTEST_MAIN(RodTest)
#include "RodTest.moc"
