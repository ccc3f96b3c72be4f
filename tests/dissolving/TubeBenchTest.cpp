// The test tube on a bench, driven by mouse gestures and the manual clock: where its sources work, the
// sound each drop chooses, dissolving that outlives the transfer, the rod, what a busy tube refuses, the
// missing timer, the waste bin and clearing the bench.
#include "bench/LabNaming.h"
#include "bench/ReagentContainer.h"
#include "bench/Reagents.h"
#include "bench/Rod.h"
#include "bench/WastesBox.h"
#include "dissolving/Cylinder10ml.h"
#include "dissolving/MiscibilityForm.h"
#include "dissolving/Tube.h"
#include "dissolving/model/TubeComposition.h"
#include "platform/Bench.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/TypedData.h"

#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

using TMaker = TBenchItem* (*)(TBench*);

class TTubeBench : public TBenchFixture {
public:
    TTubeBench() : TBenchFixture(900, 700) { SetCurrentLab(TLab::Dissolving); }
    ~TTubeBench() { SetCurrentLab(TLab::Solutions); }

    // As the lab's menu entry makes it, then put at (left, top).
    template <class TItem> TItem* FromMenu(const char* name, int left, int top) {
        for (const TMenuEntry& entry : MiscibilityLabSetup().Menu)
            if (entry.Name == QLatin1String(name) && entry.Create)
                return Place(dynamic_cast<TItem*>(entry.Create(&bench)), left, top);
        return nullptr;
    }
    TTube* Tube(int left = 300, int top = 300) { return FromMenu<TTube>("CMTube", left, top); }
    TCylinder10ml* Cylinder(int left, int top) {
        return FromMenu<TCylinder10ml>("CMCylinder10ml", left, top);
    }
    TReagentContainer* Reagent(TMaker make, int left = 40, int top = 20) {
        return Place(dynamic_cast<TReagentContainer*>(make(&bench)), left, top);
    }
    TRod* Rod(int left, int top) { return Place(dynamic_cast<TRod*>(NewRod(&bench)), left, top); }
    TWastesBox* Bin(int left, int top) {
        return Place(new TWastesBox(&bench, QStringLiteral("WASTEBOX2"), MiscibilityLabSetup().BinRules),
                     left, top);
    }

    // Pours from a fresh reagent for that many ticks, stops it with a click if it still runs, and takes
    // the reagent off the bench again.
    void Pour(TTube* tube, TMaker make, int ticks) {
        TReagentContainer* source = Reagent(make, 500, 20);
        RightDrag(source, tube);
        Ticks(ticks);
        if (tube->Partner()) LeftClick(tube);
        bench.Destroy(source);
    }

    template <class TItem> static TItem* Place(TItem* item, int left, int top) {
        if (item) item->SetBounds(left, top, item->Width(), item->Height());
        return item;
    }
};

bool Near(long double a, long double b, long double tolerance = 1e-12L) {
    return std::fabs(a - b) <= tolerance;
}

} // namespace

Q_DECLARE_METATYPE(TMaker)

class TubeBenchTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryMakesAnEmptyTube() {
        TTubeBench b;
        TTube* tube = b.Tube(1, 1);
        QVERIFY(tube);
        QVERIFY(tube->PicturesLoaded());
        QCOMPARE(tube->Width(), 24);
        QCOMPARE(tube->Height(), 137);
        QCOMPARE(tube->Contents().Code(), TMatterCode::Empty);
        QVERIFY(!tube->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
        QCOMPARE(b.clock.RunningTimers(), 0);
        // The white background and the glass only: the middle of the inside is clear.
        QCOMPARE(SurfacePixel(tube, 12, 100), clWhite);
    }

    // The bottle lies 7 pixels right of the tube's left edge with its lower edge 1 pixel above the mouth,
    // gives half a millilitre a tick, and a click sends it back with the rest.
    void pouringFromABottleUntilTheClick() {
        TTubeBench b;
        TTube* tube = b.Tube();
        TReagentContainer* bottle = b.Reagent(NewWaterBottle);
        b.RightDrag(bottle, tube);

        QCOMPARE(tube->Partner(), bottle);
        QCOMPARE(bottle->PourTarget(), tube);
        QCOMPARE(bottle->Working(), 1);
        QCOMPARE(bottle->Left(), tube->Left() + 7);
        QCOMPARE(bottle->Top() + bottle->Height(), tube->Top() - 1);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        QCOMPARE(tube->Hint(), QStringLiteral("Νερό"));

        b.Ticks(20);
        QCOMPARE(tube->Contents().Total(), 10.0L);
        QCOMPARE(bottle->Amount(), 240.0L);
        QVERIFY(tube->ShowHint());
        // Ten millilitres fill 40 rows: the surface line at y 92.
        QCOMPARE(SurfacePixel(tube, 12, 92), clBlack);
        QCOMPARE(SurfacePixel(tube, 12, 91), clWhite);

        b.LeftClick(tube);
        QVERIFY(!tube->Partner());
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(bottle->Amount(), 240.0L);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(tube->Left(), 300); // the click started no move
    }

    // The sound of a drop: dry solid sounds like solid, liquid like liquid, solid into liquid like the
    // solid.
    void soundOfADrop_data() {
        QTest::addColumn<TMaker>("first");
        QTest::addColumn<TMaker>("second");
        QTest::addColumn<TMaker>("dropped");
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<QString>("sound");
        const TTransferMode S = TTransferMode::SolidIn, L = TTransferMode::LiquidIn,
                            M = TTransferMode::Mixing;
        QTest::addRow("box onto an empty tube") << TMaker() << TMaker() << &NewChalcBox << S << "poursol.wav";
        QTest::addRow("bottle onto an empty tube")
            << TMaker() << TMaker() << &NewEthanolBottle << L << "pourliq.wav";
        QTest::addRow("box onto water") << &NewWaterBottle << TMaker() << &NewNaClBox << M << "poursol.wav";
        QTest::addRow("bottle onto salt") << &NewNaClBox << TMaker() << &NewWaterBottle << M << "pourliq.wav";
        QTest::addRow("box onto water and the same solid")
            << &NewWaterBottle << &NewSugarBox << &NewSugarBox << M << "poursol.wav";
    }
    void soundOfADrop() {
        QFETCH(TMaker, first);
        QFETCH(TMaker, second);
        QFETCH(TMaker, dropped);
        QFETCH(TTransferMode, mode);
        QFETCH(QString, sound);
        TTubeBench b;
        TTube* tube = b.Tube();
        if (first) b.Pour(tube, first, 4);
        if (second) b.Pour(tube, second, 4);
        b.Ticks(100); // what dissolves has dissolved
        b.RightDrag(b.Reagent(dropped), tube);
        QVERIFY(tube->Partner());
        QCOMPARE(tube->TransferMode(), mode);
        QCOMPARE(b.sound.Playing, sound);
    }

    // The cylinder lies tilted over the tube, pouring a quarter millilitre a tick, and goes back upright
    // when it is empty.
    void aCylinderOfEthanolOntoIodine() {
        TTubeBench b;
        TTube* tube = b.Tube();
        b.Pour(tube, &NewIodineBox, 2);
        TCylinder10ml* cylinder = b.Cylinder(100, 400);
        TReagentContainer* ethanol = b.Reagent(NewEthanolBottle, 500, 400);
        b.RightDrag(ethanol, cylinder);
        b.Ticks(4); // 2 ml
        b.LeftClick(cylinder);

        b.RightDrag(cylinder, tube);
        QCOMPARE(tube->Partner(), cylinder);
        QCOMPARE(cylinder->Partner(), tube);
        QCOMPARE(cylinder->Working(), 1);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::LiquidOut);
        QCOMPARE(cylinder->Left(), tube->Left() + 7);
        QCOMPARE(cylinder->Top() + cylinder->Height(), tube->Top() - 1);
        QCOMPARE(tube->Contents().Code(), TubeCode::EthanolIodine);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));

        b.Ticks(1);
        QCOMPARE(tube->Contents().Liquid(), 0.25L);
        QCOMPARE(cylinder->Contents().Volume(), 1.75L);
        b.Ticks(8); // the eighth step empties it; the ninth finds nothing and ends
        QVERIFY(!tube->Partner());
        QCOMPARE(cylinder->Working(), 0);
        QCOMPARE(cylinder->Left(), 100);
        QCOMPARE(cylinder->Top(), 400);
        QCOMPARE(tube->Contents().Liquid(), 2.0L);
    }

    // Water onto dry salt: the bottle goes back and the sound stops at the click, but the timer runs on
    // until the salt has dissolved as far as the water can take it, and then stops.
    void dissolvingGoesOnAfterTheReturn() {
        TTubeBench b;
        TTube* tube = b.Tube();
        b.Pour(tube, &NewNaClBox, 20); // 2 ml
        TReagentContainer* bottle = b.Reagent(NewWaterBottle);
        b.RightDrag(bottle, tube);
        b.Ticks(10); // 5 ml hold 1.8 g, 0.833 ml of salt
        b.LeftClick(tube);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(b.sound.Playing, QString());
        QVERIFY(tube->TimerRunning());
        const long double before = tube->Contents().Undissolved();
        b.Ticks(1);
        QVERIFY(tube->Contents().Undissolved() < before);
        b.Ticks(100);
        QVERIFY(!tube->TimerRunning());
        QCOMPARE(b.clock.RunningTimers(), 0);
        const TTubeContents& c = tube->Contents();
        QVERIFY(Near(c.Undissolved(), c.SolidAdded() - 1.8L / 2.16L));
        QVERIFY(Near(c.Total(), c.Liquid() + c.Undissolved()));
    }

    // Dissolving that finishes after its transfer leaves a sound another vessel has started alone.
    void dissolvingThatFinishesLeavesAnotherPoursSound() {
        TTubeBench b;
        TTube* tube = b.Tube();
        b.Pour(tube, &NewWaterBottle, 20);
        b.Pour(tube, &NewNaClBox, 10);
        QVERIFY(tube->TimerRunning());
        TTube* other = b.Tube(600, 300);
        b.RightDrag(b.Reagent(NewWaterBottle, 500, 20), other);
        b.Ticks(30);
        QVERIFY(!tube->TimerRunning());
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
    }

    void chalksTimerStopsAtTheReturn() {
        TTubeBench b;
        TTube* tube = b.Tube();
        b.Pour(tube, &NewChalcBox, 10);
        QCOMPARE(b.clock.RunningTimers(), 0);
        TReagentContainer* bottle = b.Reagent(NewWaterBottle);
        b.RightDrag(bottle, tube);
        b.Ticks(10);
        b.LeftClick(tube);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(tube->Contents().Undissolved(), tube->Contents().SolidAdded());
    }

    // While a bottle pours in, nothing else is taken, the tube cannot go to the bin, and a left press stops
    // the transfer without moving the tube.
    void aBusyTubeTakesNothingAndStays() {
        TTubeBench b;
        TTube* tube = b.Tube();
        TWastesBox* bin = b.Bin(700, 500);
        TReagentContainer* bottle = b.Reagent(NewWaterBottle);
        b.RightDrag(bottle, tube);
        b.Ticks(2);
        TReagentContainer* other = b.Reagent(NewWaterBottle, 500, 20);
        QVERIFY(!tube->CanAccept(other));
        b.RightDrag(other, tube);
        QCOMPARE(other->Working(), 0);
        QCOMPARE(tube->Partner(), bottle);
        b.RightDrag(tube, bin);
        QVERIFY(OnBench(b.bench, tube));
        QCOMPARE(tube->Partner(), bottle);
        b.LeftDrag(tube, 50, 30);
        QCOMPARE(tube->Left(), 300);
        QCOMPARE(tube->Top(), 300);
        QVERIFY(!tube->Partner());
        QCOMPARE(bottle->Working(), 0);
    }

    // The rod stands in a tube with something in it, starts no tube timer and no sound, and keeps the tube
    // busy until the click sends it back.
    void theRodStirsUntilTheClick() {
        TTubeBench b;
        TTube* tube = b.Tube();
        TRod* rod = b.Rod(600, 100);
        QVERIFY(!tube->CanAccept(rod)); // empty
        b.Pour(tube, &NewWaterBottle, 10);
        b.RightDrag(rod, tube);
        QCOMPARE(tube->Partner(), rod);
        QCOMPARE(rod->Vessel(), tube);
        QCOMPARE(rod->Left(), tube->Left() + (24 - rod->Width()) / 2 + 3);
        QCOMPARE(rod->Top(), tube->Top() + 137 - rod->Height() - 5);
        QVERIFY(!tube->TimerRunning());
        QCOMPARE(b.sound.Playing, QString());
        QVERIFY(!tube->CanAccept(b.Reagent(NewWaterBottle, 500, 20)));
        b.LeftClick(tube);
        QVERIFY(!tube->Partner());
        QVERIFY(!rod->Vessel());
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // Without a timer nothing moves; the click still returns the source.
    void aRefusedTimer() {
        TTubeBench b;
        b.clock.RefuseTimers = true;
        TTube* tube = b.Tube();
        TReagentContainer* bottle = b.Reagent(NewWaterBottle);
        b.RightDrag(bottle, tube);
        QCOMPARE(b.messages.Shown, QStringList{QStringLiteral("No more Timers")});
        b.Ticks(10);
        QCOMPARE(tube->Contents().Total(), 0.0L);
        b.LeftClick(tube);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(b.sound.Playing, QString());
    }

    // Thrown away while its salt still dissolves: the tube goes, and its timer with it.
    void theBinTakesTheTubeWithItsTimer() {
        TTubeBench b;
        TTube* tube = b.Tube();
        TWastesBox* bin = b.Bin(700, 500);
        b.Pour(tube, &NewWaterBottle, 20);
        b.Pour(tube, &NewNaClBox, 10);
        QVERIFY(tube->TimerRunning());
        b.RightDrag(tube, bin);
        QVERIFY(!OnBench(b.bench, tube));
        QCOMPARE(b.clock.RunningTimers(), 0);
        b.Ticks(10);
    }

    void clearingTheBenchStopsEveryTimerAndTheSound() {
        TBenchFixture services;
        SetCurrentLab(TLab::Dissolving);
        TMiscibilityForm form;
        form.show();
        TBench* bench = form.Bench();
        auto* tube = TTubeBench::Place(new TTube(bench), 300, 200);
        auto* salt = TTubeBench::Place(dynamic_cast<TReagentContainer*>(NewNaClBox(bench)), 40, 20);
        auto* water = TTubeBench::Place(dynamic_cast<TReagentContainer*>(NewWaterBottle(bench)), 150, 20);
        const auto drag = [bench](TGraphicControl* from, TGraphicControl* to) {
            const TPoint a = TBenchFixture::Centre(from), z = TBenchFixture::Centre(to);
            bench->MousePress(TMouseButton::mbRight, a);
            bench->MouseMove({a.x + 10, a.y});
            bench->MouseMove(z);
            bench->MouseRelease(TMouseButton::mbRight, z);
        };
        drag(water, tube);
        services.Ticks(10);
        bench->MousePress(TMouseButton::mbLeft, TBenchFixture::Centre(tube));
        bench->MouseRelease(TMouseButton::mbLeft, TBenchFixture::Centre(tube));
        drag(salt, tube);
        services.Ticks(10);
        QCOMPARE(services.sound.Playing, QStringLiteral("poursol.wav"));
        QVERIFY(services.clock.RunningTimers() > 0);
        form.CleanButton()->click();
        QCOMPARE(services.sound.Playing, QString());
        QCOMPARE(services.clock.RunningTimers(), 0);
        SetCurrentLab(TLab::Solutions);
    }
};

QTEST_MAIN(TubeBenchTest)
#include "TubeBenchTest.moc"
