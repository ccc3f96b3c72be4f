// Pouring into the tube and dissolving in it, tick by tick: the four cases of a step, the saturation of
// every mixture that dissolves, the pairs that never do, and matter kept over every step.
#include "TubeModelFixtures.h"

#include <QtTest>

namespace {

using namespace TubeCode;

// A tube holding exactly this much water, reached by full bottle steps and one shorter one.
void FillWithWater(TTubeContents& tube, long double volume) {
    const long double full = std::floor(volume / Tube::BottleStep) * Tube::BottleStep;
    TFakeSource bottle{Water, full};
    TTubeRun run = TTubeRun::Drop(tube, bottle, TSourceKind::Bottle);
    while (run.pouring)
        run.Tick();
    if (volume > full) {
        TFakeSource rest{Water, volume - full};
        TTubeRun last = TTubeRun::Drop(tube, rest, TSourceKind::Bottle);
        last.Tick();
    }
}

} // namespace

class TubeTransferTest : public QObject {
    Q_OBJECT

private slots:
    // One step against what is left in the source and the room left in the tube.
    void pourStep_data() {
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<double>("startTotal");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("ends");
        const TSourceKind bottle = TSourceKind::Bottle;
        QTest::addRow("full bottle step") << bottle << 10.0 << 250.0 << 10.5 << 249.5 << false;
        QTest::addRow("0.3 ml left: one short step") << bottle << 10.0 << 0.3 << 10.3 << 0.0 << true;
        QTest::addRow("exactly one step left goes on") << bottle << 10.0 << 0.5 << 10.5 << 0.0 << false;
        QTest::addRow("29.8 ml fills to 30") << bottle << 29.8 << 250.0 << 30.0 << 249.8 << true;
        QTest::addRow("both, the source has less") << bottle << 29.8 << 0.1 << 29.9 << 0.0 << true;
        QTest::addRow("both, the room is less") << bottle << 29.8 << 0.4 << 30.0 << 0.2 << true;
        QTest::addRow("10 ml cylinder step")
            << TSourceKind::SmallCylinder << 10.0 << 5.0 << 10.25 << 4.75 << false;
        QTest::addRow("10 ml cylinder runs short")
            << TSourceKind::SmallCylinder << 10.0 << 0.1 << 10.1 << 0.0 << true;
    }
    void pourStep() {
        QFETCH(TSourceKind, kind);
        QFETCH(double, startTotal);
        QFETCH(double, amount);
        QFETCH(double, total);
        QFETCH(double, left);
        QFETCH(bool, ends);
        TTubeContents tube;
        FillWithWater(tube, startTotal);
        TFakeSource source{Water, amount};
        const long double before = source.Amount();
        const long double totalBefore = tube.Total();
        int redraws = 0;
        tube.OnRedraw = [&] { ++redraws; };
        QVERIFY(tube.AddMaterial(Water));

        QCOMPARE(tube.PourStep(kind, source).Ends(), ends);

        if (total == 30.0) QCOMPARE(tube.Total(), Tube::Capacity); // exactly full, never over
        COMPARE_NEAR(tube.Total(), total, 1e-12L);
        COMPARE_NEAR(source.Amount(), left, 1e-12L);
        QVERIFY(source.Amount() >= 0);
        COMPARE_NEAR(before - source.Amount(), tube.Total() - totalBefore, 1e-15L); // what leaves arrives
        QCOMPARE(tube.Liquid(), tube.Total());
        QCOMPARE(redraws, 1);
    }

    void aBoxStepFillsUndissolvedAndSolidAdded() {
        TTubeContents tube;
        TFakeSource box{Chalk, 60};
        TTubeRun run = TTubeRun::Drop(tube, box, TSourceKind::Box);
        for (int tick = 0; tick < 10; ++tick)
            run.Tick();
        COMPARE_NEAR(tube.Total(), 1.0L, 1e-15L);
        QCOMPARE(tube.Undissolved(), tube.Total());
        QCOMPARE(tube.SolidAdded(), tube.Total());
        QCOMPARE(tube.Liquid(), 0.0L);
        COMPARE_NEAR(box.Amount(), 59.0L, 1e-13L);
    }

    void aSourceEmptiedByAFullStepEndsOnTheNextTickWithNothingMoved() {
        TTubeContents tube;
        TFakeSource bottle{Water, 0.5L};
        TTubeRun run = TTubeRun::Drop(tube, bottle, TSourceKind::Bottle);
        QVERIFY(!run.Tick().Ended);
        const TTubeTick last = run.Tick();
        QVERIFY(last.Moved);
        QVERIFY(last.Ended);
        QCOMPARE(tube.Total(), 0.5L);
    }

    // The liquid holds Saturation g per 100 ml; what is put in beyond that stays at the bottom.
    void saturation_data() {
        QTest::addColumn<TMatterCode>("liquid");
        QTest::addColumn<int>("liquidTicks");
        QTest::addColumn<TMatterCode>("solid");
        QTest::addColumn<double>("dissolvedMl");
        QTest::addRow("salt in 10 ml of water") << Water << 20 << Salt << 3.6 / 2.16;
        QTest::addRow("sugar in 5 ml of water") << Water << 10 << Sugar << 5.0 / 1.58;
        QTest::addRow("iodine in 5 ml of ethanol") << Ethanol << 10 << Iodine << 1.0 / 4.9;
        QTest::addRow("copper sulfate in 10 ml of water") << Water << 20 << CopperSulfate << 3.2 / 2.3;
    }
    void saturation() {
        QFETCH(TMatterCode, liquid);
        QFETCH(int, liquidTicks);
        QFETCH(TMatterCode, solid);
        QFETCH(double, dissolvedMl);
        TTubeContents tube;
        Pour(tube, liquid, liquidTicks);
        TFakeSource box = FullSourceOf(solid);
        TTubeRun run = TTubeRun::Drop(tube, box, TSourceKind::Box);
        QVERIFY(!tube.DissolvingDone());
        // More than the liquid can take, then the pupil stops the box.
        const int ticks = int(dissolvedMl / Tube::BoxStep) + 15;
        for (int tick = 0; tick < ticks; ++tick) {
            run.Tick();
            CHECK_INVARIANTS(tube);
        }
        run.Stop();
        QVERIFY(run.Settle() >= 0);
        COMPARE_NEAR(tube.Undissolved(), tube.SolidAdded() - (long double)dissolvedMl, 1e-15L);
        COMPARE_NEAR(tube.SolidAdded(), ticks * Tube::BoxStep, 1e-13L);
        CHECK_INVARIANTS(tube);
        // Settled: further ticks change nothing.
        const long double last = tube.Undissolved();
        QVERIFY(run.Tick().DissolvingDone);
        QCOMPARE(tube.Undissolved(), last);
    }

    void iodineInFiveMlOfEthanolTakesAboutAFifthOfAMl() {
        TTubeContents tube;
        Pour(tube, Ethanol, 10);
        Pour(tube, Iodine, 5);
        COMPARE_NEAR(tube.SolidAdded() - tube.Undissolved(), 0.204L, 0.0005L);
    }

    // Below saturation all of it goes, 0.05 ml a tick, to exactly nothing; Total loses only what was left.
    void belowSaturationEverythingDissolves_data() {
        QTest::addColumn<TMatterCode>("liquid");
        QTest::addColumn<TMatterCode>("solid");
        QTest::addRow("salt in water") << Water << Salt;
        QTest::addRow("sugar in water") << Water << Sugar;
        QTest::addRow("iodine in ethanol") << Ethanol << Iodine;
        QTest::addRow("copper sulfate in water") << Water << CopperSulfate;
    }
    void belowSaturationEverythingDissolves() {
        QFETCH(TMatterCode, liquid);
        QFETCH(TMatterCode, solid);
        TTubeContents tube;
        Pour(tube, liquid, 20); // 10 ml
        TFakeSource box{solid, 0.12L};
        TTubeRun run = TTubeRun::Drop(tube, box, TSourceKind::Box);
        while (run.pouring)
            run.Tick();
        QCOMPARE(box.Amount(), 0.0L);
        QCOMPARE(run.Settle(), 1); // 0.12 ml: 0.07 left after the box's step, 0.02 after the next
        QCOMPARE(tube.Undissolved(), 0.0L);
        COMPARE_NEAR(tube.Total(), 10.0L, 1e-15L);
        CHECK_INVARIANTS(tube);
    }

    // Undissolved reaching exactly 0 is the end of dissolving, not a step that leaves it pending.
    void dissolvingToExactlyNothingIsDone() {
        TTubeContents tube;
        Pour(tube, Water, 20);
        TFakeSource box{Salt, 60};
        TTubeRun run = TTubeRun::Drop(tube, box, TSourceKind::Box);
        QVERIFY(!run.Tick().DissolvingDone);
        run.Stop();
        QCOMPARE(tube.Undissolved(), Tube::BoxStep - Tube::DissolvePortion);
        const TTubeTick tick = run.Tick();
        QCOMPARE(tube.Undissolved(), 0.0L);
        QVERIFY(tick.DissolvingDone);
        QCOMPARE(tube.Total(), tube.Liquid());
    }

    // Salt tipped into a solution that could take more, and water poured onto a saturated one, both let
    // dissolving run on after the source has gone back.
    void everyAdditionToADissolvingMixtureDissolvesOn() {
        TTubeContents tube;
        Pour(tube, Water, 20);
        Pour(tube, Salt, 5);
        QCOMPARE(tube.Undissolved(), 0.0L);
        QVERIFY(tube.DissolvingDone());

        TFakeSource box = FullSourceOf(Salt);
        TTubeRun salt = TTubeRun::Drop(tube, box, TSourceKind::Box);
        QVERIFY(!tube.DissolvingDone());
        salt.Tick();
        salt.Tick();
        salt.Stop();
        QVERIFY(tube.Undissolved() > 0);
        QVERIFY(salt.Settle() > 0);
        QCOMPARE(tube.Undissolved(), 0.0L);

        Pour(tube, Salt, 30); // 3.7 ml in all, 10 ml of water hold 1.667 ml
        const long double saturated = tube.Undissolved();
        COMPARE_NEAR(saturated, tube.SolidAdded() - 3.6L / 2.16L, 1e-15L);
        QVERIFY(tube.DissolvingDone());

        TFakeSource bottle = FullSourceOf(Water);
        TTubeRun water = TTubeRun::Drop(tube, bottle, TSourceKind::Bottle);
        QVERIFY(!tube.DissolvingDone());
        for (int tick = 0; tick < 10; ++tick)
            water.Tick(); // 5 ml more hold another 0.833 ml
        water.Stop();
        QVERIFY(!tube.DissolvingDone());
        QVERIFY(water.Settle() > 0);
        COMPARE_NEAR(tube.Undissolved(), tube.SolidAdded() - 5.4L / 2.16L, 1e-15L);
        CHECK_INVARIANTS(tube);
    }

    void sixPairsNeverDissolve_data() {
        QTest::addColumn<TMatterCode>("liquid");
        QTest::addColumn<TMatterCode>("solid");
        QTest::addRow("salt in ethanol") << Ethanol << Salt;
        QTest::addRow("sugar in ethanol") << Ethanol << Sugar;
        QTest::addRow("iodine in water") << Water << Iodine;
        QTest::addRow("copper sulfate in ethanol") << Ethanol << CopperSulfate;
        QTest::addRow("chalk in water") << Water << Chalk;
        QTest::addRow("chalk in ethanol") << Ethanol << Chalk;
    }
    void sixPairsNeverDissolve() {
        QFETCH(TMatterCode, liquid);
        QFETCH(TMatterCode, solid);
        for (bool liquidFirst : {true, false}) {
            TTubeContents tube;
            TFakeSource first = FullSourceOf(liquidFirst ? liquid : solid);
            TFakeSource second = FullSourceOf(liquidFirst ? solid : liquid);
            TTubeRun one = TTubeRun::Drop(tube, first, KindOf(first.Code()));
            for (int tick = 0; tick < 20; ++tick)
                one.Tick();
            TTubeRun two = TTubeRun::Drop(tube, second, KindOf(second.Code()));
            QCOMPARE(tube.TransferMode(), TTransferMode::Mixing);
            for (int tick = 0; tick < 20; ++tick) {
                // Nothing pending, so the timer can stop the moment the source goes back.
                QVERIFY(two.Tick().DissolvingDone);
                QCOMPARE(tube.Undissolved(), tube.SolidAdded());
            }
            QVERIFY(tube.Undissolved() > 0);
        }
    }

    // Every tick of every pair, either way round, until the tube is full: what leaves the source arrives,
    // SolidAdded never falls, Total is Liquid + Undissolved.
    void matterIsKeptOverEveryStep_data() {
        QTest::addColumn<TMatterCode>("liquid");
        QTest::addColumn<TMatterCode>("solid");
        for (TMatterCode liquid : {Water, Ethanol})
            for (TMatterCode solid : {Salt, Sugar, Iodine, CopperSulfate, Chalk})
                QTest::addRow("%d with %d", int(liquid), int(solid)) << liquid << solid;
    }
    void matterIsKeptOverEveryStep() {
        QFETCH(TMatterCode, liquid);
        QFETCH(TMatterCode, solid);
        for (bool liquidFirst : {true, false}) {
            TTubeContents tube;
            TFakeSource bottle = FullSourceOf(liquid);
            TFakeSource cylinder{liquid, 10};
            TFakeSource box = FullSourceOf(solid);
            struct TLeg {
                TFakeSource* source;
                TSourceKind kind;
                int ticks;
            };
            const TLeg bottleLeg{&bottle, TSourceKind::Bottle, 44};
            const TLeg boxLeg{&box, TSourceKind::Box, 40};
            const TLeg cylinderLeg{&cylinder, TSourceKind::SmallCylinder, 1000};
            const std::vector<TLeg> legs = liquidFirst ? std::vector<TLeg>{bottleLeg, boxLeg, cylinderLeg}
                                                       : std::vector<TLeg>{boxLeg, bottleLeg, cylinderLeg};
            for (const TLeg& leg : legs) {
                TTubeRun run = TTubeRun::Drop(tube, *leg.source, leg.kind);
                QVERIFY(run.accepted);
                for (int tick = 0; tick < leg.ticks && run.pouring; ++tick) {
                    const long double amount = leg.source->Amount();
                    const long double part = leg.kind == TSourceKind::Box ? tube.SolidAdded() : tube.Liquid();
                    const long double solidAdded = tube.SolidAdded();
                    run.Tick();
                    const long double arrived =
                        (leg.kind == TSourceKind::Box ? tube.SolidAdded() : tube.Liquid()) - part;
                    COMPARE_NEAR(amount - leg.source->Amount(), arrived, 1e-15L);
                    QVERIFY(tube.SolidAdded() >= solidAdded);
                    CHECK_INVARIANTS(tube);
                }
            }
            // The tube filled (what dissolved in the last tick may have taken it below 30 again).
            QVERIFY(cylinder.Amount() > 0);
            TFakeSource none{liquid, 0};
            TTubeRun rest{tube, none, TSourceKind::Bottle};
            rest.Settle();
            CHECK_INVARIANTS(tube);
        }
    }
};

QTEST_GUILESS_MAIN(TubeTransferTest)
#include "TubeTransferTest.moc"
