// Pouring from bottles and boxes into the beaker: the four cases of a step, dissolving up to saturation,
// density and concentration, checked against the figures a teacher would work out by hand.
#include "ModelFixtures.h"

#include <QtTest>

namespace {

bool Near(long double a, long double b, long double tolerance = 1e-12L) {
    return std::fabs(a - b) <= tolerance;
}

QString Num(long double v) {
    return QString::number(static_cast<double>(v), 'g', 20);
}

#define COMPARE_NEAR(actual, expected, tolerance)                                                            \
    QVERIFY2(Near((actual), (expected), (tolerance)),                                                        \
             qPrintable(QString("%1 is %2, expected %3").arg(#actual, Num(actual), Num(expected))))

} // namespace

class PourTest : public QObject {
    Q_OBJECT

private slots:
    void waterFromABottle() {
        TBeakerContents beaker;
        TFakeSource bottle = WaterBottle();
        TTransfer pour = TTransfer::From(beaker, bottle, TSourceKind::Bottle);
        QCOMPARE(int(pour.mode), 2);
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

    void waterThenEthanol() {
        TBeakerContents beaker;
        TFakeSource water = WaterBottle();
        TTransfer first = TTransfer::From(beaker, water, TSourceKind::Bottle);
        for (int tick = 0; tick < 100; ++tick)
            first.Tick();
        TFakeSource ethanol = EthanolBottle();
        TTransfer second = TTransfer::From(beaker, ethanol, TSourceKind::Bottle);
        for (int tick = 0; tick < 100; ++tick) {
            second.Tick();
            CHECK_INVARIANTS(beaker);
        }
        QCOMPARE(int(beaker.Code()), 12);
        QCOMPARE(beaker.Ethanol(), 50.0L);
        COMPARE_NEAR(beaker.Mass(), 189.5L, 1e-12L);
        COMPARE_NEAR(beaker.Density(), 0.895L, 1e-15L);
        QCOMPARE(beaker.Concentration(), 50.0L);
    }

    // One step from a bottle against what is left in it and the room left in the beaker.
    void bottleStep_data() {
        QTest::addColumn<double>("startTotal");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("ends");
        QTest::addRow("full step") << 100.0 << 250.0 << 100.5 << 249.5 << false;
        QTest::addRow("bottle runs short") << 100.0 << 0.3 << 100.3 << 0.0 << true;
        QTest::addRow("bottle with exactly one step") << 100.0 << 0.5 << 100.5 << 0.0 << false;
        QTest::addRow("beaker nearly full") << 249.8 << 250.0 << 250.0 << 249.8 << true;
        QTest::addRow("both, the bottle has less") << 249.8 << 0.1 << 249.9 << 0.0 << true;
        QTest::addRow("both, the room is less") << 249.8 << 0.4 << 250.0 << 0.2 << true;
    }
    void bottleStep() {
        QFETCH(double, startTotal);
        QFETCH(double, amount);
        QFETCH(double, total);
        QFETCH(double, left);
        QFETCH(bool, ends);
        TBeakerContents beaker;
        FillWithWater(beaker, startTotal);
        TFakeSource bottle = WaterBottle(amount);

        const TPourResult result = beaker.PourFromBottle(bottle);

        QCOMPARE(result == TPourResult::Ended, ends);
        if (total == 250.0) QCOMPARE(beaker.Total(), 250.0L); // exactly full, never over
        COMPARE_NEAR(beaker.Total(), total, 1e-12L);
        COMPARE_NEAR(bottle.Amount(), left, 1e-12L);
        QCOMPARE(beaker.Liquid(), beaker.Total());
        COMPARE_NEAR(beaker.Mass(), 100 + beaker.Liquid(), 1e-12L);
        CHECK_INVARIANTS(beaker);
    }

    void aBottleEmptiedByAFullStepEndsOnTheNextTickWithNothingMoved() {
        TBeakerContents beaker;
        TFakeSource bottle = WaterBottle(0.5L);
        TTransfer pour = TTransfer::From(beaker, bottle, TSourceKind::Bottle);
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
        beaker.SetTotal(5);
        QCOMPARE(redraws, 1);
        QCOMPARE(hintCalls, 2);
        beaker.SetTotal(0);
        QVERIFY(!shown);
        beaker.SetMass(103);
        beaker.SetLiquid(3);
        QCOMPARE(redraws, 2);
        QVERIFY(shown); // some liquid is enough
        QCOMPARE(beaker.Density(), 1.0L);
        beaker.SetLiquid(0);
        QVERIFY(!shown);
        QCOMPARE(beaker.Density(), 0.0L);
    }

    void saltDissolvesInWaterUpToSaturation() {
        TBeakerContents beaker;
        FillWithWater(beaker, 100);
        TFakeSource box = SaltBox();
        TTransfer pour = TTransfer::From(beaker, box, TSourceKind::Box);
        QCOMPARE(int(beaker.Code()), 8);
        QCOMPARE(int(pour.mode), 7);

        // Below saturation each 0.01 ml dissolves in the tick it arrives and takes no volume.
        long double lastDensity = beaker.Density();
        long double lastConcentration = 0;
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
        QCOMPARE(int(beaker.Code()), 8);
        QCOMPARE(int(pour.mode), 7);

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
        COMPARE_NEAR(beaker.Mass(), 263.2L, 1e-12L);
        COMPARE_NEAR(beaker.Density(), 163.2L / 120, 1e-15L);

        pour.Tick();
        QVERIFY(beaker.Concentration() < 36);
        QVERIFY(!pour.lastPortionDissolved);
    }

    void sugarSaturatesFiftyMillilitresOfWater() {
        TBeakerContents beaker;
        FillWithWater(beaker, 50);
        TFakeSource box = SugarBox();
        TTransfer pour = TTransfer::From(beaker, box, TSourceKind::Box);
        QCOMPARE(int(beaker.Code()), 13);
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
        QTest::addColumn<int>("firstCode");
        QTest::addColumn<int>("secondCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("hint");
        QTest::addRow("salt into ethanol") << 2 << 4 << 9 << "Αιθανόλη, Αλάτι";
        QTest::addRow("ethanol onto salt") << 4 << 2 << 9 << "Αιθανόλη, Χλωριούχο νάτριο";
        QTest::addRow("sugar into ethanol") << 2 << 5 << 14 << "Αιθανόλη, Ζάχαρη";
        QTest::addRow("ethanol onto sugar") << 5 << 2 << 14 << "Αιθανόλη, Ζάχαρη";
    }
    void solidAndEthanolInEitherOrder() {
        QFETCH(int, firstCode);
        QFETCH(int, secondCode);
        TBeakerContents beaker;
        const auto pourFrom = [&](int code) {
            const bool liquid = TMatterCode(code) == BeakerCode::Ethanol;
            TFakeSource source(TMatterCode(code), liquid ? 250 : 60);
            TTransfer pour = TTransfer::From(beaker, source, liquid ? TSourceKind::Bottle : TSourceKind::Box);
            for (int tick = 0; tick < 20; ++tick) {
                pour.Tick();
                CHECK_INVARIANTS(beaker);
            }
        };
        pourFrom(firstCode);
        pourFrom(secondCode);
        QTEST(int(beaker.Code()), "code");
        QTEST(QString::fromStdString(beaker.Hint()), "hint");
        QCOMPARE(beaker.Ethanol(), 10.0L);
        QCOMPARE(beaker.Undissolved(), beaker.Solid());
        COMPARE_NEAR(beaker.Total(), 10.2L, 1e-12L);
        QCOMPARE(beaker.Concentration(), 100.0L);
    }
};

QTEST_APPLESS_MAIN(PourTest)
#include "PourTest.moc"
