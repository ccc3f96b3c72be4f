// Pouring from bottles and boxes into the beaker: dissolving up to saturation, density and concentration,
// checked against the figures a teacher would work out by hand. The bottle's step, the same in every vessel
// of the lab, is VesselPourTest's.
#include "ModelFixtures.h"

#include <QtTest>

// Each case builds a beaker, drops a bottle or box on it through TTransfer::From and then calls
// Tick by hand, so a volume is simply the number of ticks times the step: 0.5 ml from a bottle,
// 0.01 ml from a box. After the ticks the case reads the beaker's volumes, mass, density and
// concentration, and sometimes what is left in the source. Solids meet water on both sides of
// saturation and ethanol in either order. One case drives the beaker's setters directly, without a
// transfer.
class PourTest : public QObject {
    Q_OBJECT

private slots:
    void waterFromABottle() {
        TBeakerContents beaker;
        TFakeSource bottle = WaterBottle();
        // The transfer keeps a reference to the beaker and the address of the bottle, so both must
        // outlive it.
        TTransfer pour = TTransfer::From(beaker, bottle, TSourceKind::Bottle);
        QCOMPARE(pour.mode, TTransferMode::LiquidIn);
        // 200 ticks of 0.5 ml move 100 ml, which leaves 150 of the bottle's 250 ml and adds 100 g
        // to the empty beaker's 100 g.
        for (int tick = 0; tick < 200; ++tick) {
            pour.Tick();
            CHECK_INVARIANTS(beaker);
        }
        QVERIFY(pour.running);
        QCOMPARE(beaker.Total(), 100.0L);
        QCOMPARE(beaker.Liquid(), 100.0L);
        QCOMPARE(beaker.Mass(), 200.0L);
        QCOMPARE(beaker.Density(), 1.0L);
        QCOMPARE(beaker.Concentration(), 0.0L);
        QCOMPARE(bottle.Amount(), 150.0L);
        QVERIFY(beaker.HintShown());
    }

    void aBottleEmptiedByAFullStepEndsOnTheNextTickWithNothingMoved() {
        TBeakerContents beaker;
        TFakeSource bottle = WaterBottle(0.5L);
        TTransfer pour = TTransfer::From(beaker, bottle, TSourceKind::Bottle);
        // The bottle holds exactly one step. This tick drains it but still counts as a full step,
        // so the transfer only ends when the next tick finds nothing to pour.
        pour.Tick();
        QVERIFY(pour.running);
        QCOMPARE(bottle.Amount(), 0.0L);
        pour.Tick();
        QVERIFY(!pour.running);
        QCOMPARE(beaker.Total(), 0.5L);
        QCOMPARE(beaker.Mass(), 100.5L);
    }

    void settersRedrawOnChangeOnlyAndAlwaysApplyTheHintRule() {
        TBeakerContents beaker;
        int redraws = 0;
        int hintCalls = 0;
        bool shown = false;
        beaker.OnRedraw = [&] { ++redraws; };
        beaker.OnShowHint = [&](bool s) {
            ++hintCalls;
            shown = s;
        };
        beaker.SetTotal(5);
        QCOMPARE(redraws, 1);
        QVERIFY(shown);
        // Setting the same total again must not redraw, yet the hint rule still runs, hence two
        // hint calls against one redraw.
        beaker.SetTotal(5);
        QCOMPARE(redraws, 1);
        QCOMPARE(hintCalls, 2);
        beaker.SetTotal(0);
        QVERIFY(!shown);
        beaker.SetMass(103);
        beaker.SetLiquid(3);
        // The second redraw came from SetTotal(0); changing the mass or the liquid adds none.
        QCOMPARE(redraws, 2);
        QVERIFY(shown); // some liquid is enough
        // (103 - 100) / 3 = 1: the empty beaker's 100 g is taken off before dividing by the
        // liquid.
        QCOMPARE(beaker.Density(), 1.0L);
        beaker.SetLiquid(0);
        QVERIFY(!shown);
        // With no liquid the density reads 0 instead of dividing by zero, although the mass is
        // still 103.
        QCOMPARE(beaker.Density(), 0.0L);
    }

    void saltDissolvesInWaterUpToSaturation() {
        TBeakerContents beaker;
        FillWithWater(beaker, 100);
        TFakeSource box = SaltBox();
        TTransfer pour = TTransfer::From(beaker, box, TSourceKind::Box);
        QCOMPARE(beaker.Code(), BeakerCode::WaterSalt);
        QCOMPARE(pour.mode, TTransferMode::Mixing);

        // Below saturation each 0.01 ml dissolves in the tick it arrives and takes no volume.
        long double lastDensity = beaker.Density();
        long double lastConcentration = 0;
        // 1666 steps give 16.66 ml, or about 35.99 g of salt in 100 ml of water, the last step
        // still under 36.
        for (int tick = 1; tick <= 1666; ++tick) {
            pour.Tick();
            CHECK_INVARIANTS(beaker);
            QCOMPARE(beaker.Total(), 100.0L);
            QCOMPARE(beaker.Undissolved(), 0.0L);
            QVERIFY(beaker.Density() > lastDensity);
            QVERIFY(beaker.Concentration() > lastConcentration);
            lastDensity = beaker.Density();
            lastConcentration = beaker.Concentration();
        }
        QVERIFY(beaker.Concentration() < 36);

        // 16.67 ml is the first step past 16.667 ml (36 g).
        pour.Tick();
        QCOMPARE(beaker.Concentration(), 36.0L);
        QVERIFY(beaker.Solid() * Beaker::SaltDensity > 36);
        COMPARE_NEAR(beaker.Solid(), 16.67L, 1e-12L);

        // Once the water is saturated nothing more dissolves, so each step raises the total by its
        // whole volume. After these 100 ticks the solid is 17.67 ml, of which about 1.003 ml lies
        // undissolved.
        for (int tick = 0; tick < 100; ++tick) {
            const long double before = beaker.Total();
            pour.Tick();
            CHECK_INVARIANTS(beaker);
            QCOMPARE(beaker.Concentration(), 36.0L);
            COMPARE_NEAR(beaker.Total() - before, Beaker::BoxStep, 1e-12L);
        }
        COMPARE_NEAR(beaker.Undissolved(), beaker.Solid() - 36 / Beaker::SaltDensity, 1e-12L);
        COMPARE_NEAR(beaker.Mass(), 200 + beaker.Solid() * Beaker::SaltDensity, 1e-10L);
        COMPARE_NEAR(box.Amount(), 60 - beaker.Solid(), 1e-10L);
    }

    void waterOntoDrySalt() {
        TBeakerContents beaker;
        FillWithDrySalt(beaker, 20);
        TFakeSource bottle = WaterBottle();
        TTransfer pour = TTransfer::From(beaker, bottle, TSourceKind::Bottle);
        QCOMPARE(beaker.Code(), BeakerCode::WaterSalt);
        QCOMPARE(pour.mode, TTransferMode::Mixing);

        // Saturated water holds 0.36 g per ml, which is 0.36 / 2.16 = 1/6 ml of salt. Tick 239
        // therefore has 119.5 ml of water and about 0.083 ml of salt still lying; tick 240 reaches
        // 120 ml and dissolves the last of the 20 ml.
        for (int tick = 1; tick < 240; ++tick) {
            pour.Tick();
            CHECK_INVARIANTS(beaker);
            QCOMPARE(beaker.Liquid(), tick * 0.5L);
            COMPARE_NEAR(beaker.Undissolved(), 20 - beaker.Liquid() / 6, 1e-12L);
            QVERIFY(beaker.Undissolved() > 0);
            QCOMPARE(beaker.Concentration(), 36.0L);
        }
        pour.Tick();
        QCOMPARE(beaker.Liquid(), 120.0L);
        QCOMPARE(beaker.Undissolved(), 0.0L);
        COMPARE_NEAR(beaker.Total(), 120.0L, 1e-12L); // lowered by inexact sixths along the way
        QVERIFY(pour.lastPortionDissolved);
        QCOMPARE(beaker.Concentration(), 36.0L);
        // 100 g of beaker, 120 g of water and 20 * 2.16 = 43.2 g of salt.
        COMPARE_NEAR(beaker.Mass(), 263.2L, 1e-12L);
        COMPARE_NEAR(beaker.Density(), 163.2L / 120, 1e-15L);

        // Another 0.5 ml dilutes the solution to 43.2 / 120.5, about 35.85 g per 100 ml. The flag
        // marks only the tick that dissolved the last solid; since TTransfer refreshes it only in
        // Mixing mode, its reset also shows that the mode has not changed.
        pour.Tick();
        QVERIFY(beaker.Concentration() < 36);
        QVERIFY(!pour.lastPortionDissolved);
    }

    void sugarSaturatesFiftyMillilitresOfWater() {
        TBeakerContents beaker;
        FillWithWater(beaker, 50);
        TFakeSource box = SugarBox();
        TTransfer pour = TTransfer::From(beaker, box, TSourceKind::Box);
        QCOMPARE(beaker.Code(), BeakerCode::WaterSugar);
        // 50 ml of water takes 50 g of sugar at 100 g per 100 ml. The loop stops after 3164 steps
        // (31.64 ml), just short of that, and the next step crosses it.
        for (int tick = 1; tick < 3165; ++tick)
            pour.Tick();
        QVERIFY(beaker.Concentration() < 100);
        QCOMPARE(beaker.Total(), 50.0L);
        pour.Tick();
        CHECK_INVARIANTS(beaker);
        QCOMPARE(beaker.Concentration(), 100.0L);
        COMPARE_NEAR(beaker.Solid(), 31.65L, 1e-12L);
    }

    // Salt and sugar stay undissolved in ethanol, and the concentration is the ethanol's, whichever came
    // first.
    void solidAndEthanolInEitherOrder_data() {
        QTest::addColumn<TMatterCode>("first");
        QTest::addColumn<TMatterCode>("second");
        QTest::addColumn<TMatterCode>("code");
        QTest::addColumn<QString>("hint");
        using namespace BeakerCode;
        // Both salt rows end in the same code but differ in the hint's name for salt, so the text
        // depends on the order of pouring; the sugar rows read alike.
        QTest::addRow("salt into ethanol") << Ethanol << Salt << EthanolSalt << "Αιθανόλη, Αλάτι";
        QTest::addRow("ethanol onto salt") << Salt << Ethanol << EthanolSalt << "Αιθανόλη, Χλωριούχο νάτριο";
        QTest::addRow("sugar into ethanol") << Ethanol << Sugar << EthanolSugar << "Αιθανόλη, Ζάχαρη";
        QTest::addRow("ethanol onto sugar") << Sugar << Ethanol << EthanolSugar << "Αιθανόλη, Ζάχαρη";
    }
    void solidAndEthanolInEitherOrder() {
        QFETCH(TMatterCode, first);
        QFETCH(TMatterCode, second);
        TBeakerContents beaker;
        // Each call pours from a fresh source into the same beaker and stops ticking while the
        // source still has contents, so the second drop meets what the first one left.
        const auto pourFrom = [&](TMatterCode code) {
            const bool liquid = code == BeakerCode::Ethanol;
            TFakeSource source(code, liquid ? 250 : 60);
            TTransfer pour = TTransfer::From(beaker, source, liquid ? TSourceKind::Bottle : TSourceKind::Box);
            for (int tick = 0; tick < 20; ++tick) {
                pour.Tick();
                CHECK_INVARIANTS(beaker);
            }
        };
        pourFrom(first);
        pourFrom(second);
        QTEST(beaker.Code(), "code");
        QTEST(QString::fromStdString(beaker.Hint()), "hint");
        QCOMPARE(beaker.Ethanol(), 10.0L);
        QCOMPARE(beaker.Undissolved(), beaker.Solid());
        // 20 ticks of each: 10 ml of ethanol plus 0.2 ml of solid, which keeps its full volume
        // because none of it dissolves.
        COMPARE_NEAR(beaker.Total(), 10.2L, 1e-12L);
        QCOMPARE(beaker.Concentration(), 100.0L);
    }
};

// No application object or event loop is needed, because the ticks are called directly rather than
// by a timer.
QTEST_APPLESS_MAIN(PourTest)
#include "PourTest.moc"
