// Pouring from another beaker or from a cylinder into the beaker: the dissolved share travelling with the
// liquid, the switch to dry solid, the source left empty, and a beaker filling up mid-step.
#include "ModelFixtures.h"

#include <QtTest>

namespace {

// Ethanol set up directly, so that its volume is exactly the one asked for.
void FillWithEthanol(TBeakerContents& beaker, long double volume) {
    beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Ethanol);
    beaker.SetMass(Beaker::EmptyMass + volume * Beaker::EthanolDensity);
    beaker.SetTotal(volume);
    beaker.SetLiquid(volume);
    beaker.SetEthanol(volume);
    beaker.UpdateConcentration();
}

// Salt from a box into water as a pupil makes it: ticks of 0.01 ml, dissolving as it comes.
void AddSalt(TBeakerContents& beaker, int ticks) {
    TFakeSource box = SaltBox();
    TTransfer pour = TTransfer::From(beaker, box, TSourceKind::Box);
    for (int tick = 0; tick < ticks; ++tick)
        pour.Tick();
}

} // namespace

class TransferTest : public QObject {
    Q_OBJECT

private slots:
    // 100 ml of water with 20 ml of salt: 16.667 ml dissolved (saturated), 3.333 ml lying at the bottom.
    void saltSolutionWithUndissolvedSaltIntoAnEmptyBeaker() {
        TBeakerContents source;
        FillWithWater(source, 100);
        AddSalt(source, 2000);
        const long double lying = source.Undissolved();
        const long double dissolved = source.Solid() - lying;
        const long double massBefore = source.Mass();
        COMPARE_NEAR(lying, 20 - 36 / Beaker::SaltDensity, 1e-10L);

        TBeakerContents target;
        std::string sourceHint;
        source.OnHintText = [&](const std::string& text) { sourceHint = text; };
        TTransfer pour = TTransfer::From(target, source);
        QCOMPARE(target.Code(), BeakerCode::WaterSalt);
        QCOMPARE(pour.mode, TTransferMode::Mixing);
        QCOMPARE(pour.sourceMode, TTransferMode::MixtureOut);

        // The liquid goes first, carrying its dissolved share.
        pour.Tick();
        QCOMPARE(target.Liquid(), 0.5L);
        COMPARE_NEAR(target.Solid(), dissolved / 100 * 0.5L, 1e-15L);
        QCOMPARE(target.Undissolved(), 0.0L);
        QCOMPARE(source.Undissolved(), lying);
        QCOMPARE(source.Liquid(), 99.5L);
        for (int tick = 2; tick < 200; ++tick) {
            pour.Tick();
            CHECK_INVARIANTS(target);
            CHECK_INVARIANTS(source);
            QCOMPARE(pour.sourceMode, TTransferMode::MixtureOut);
        }
        COMPARE_NEAR(target.Concentration(), 36.0L, 1e-12L);

        // The last half millilitre of liquid: the source is left as dry salt and the transfer goes on.
        pour.Tick();
        QVERIFY(pour.running);
        QCOMPARE(pour.sourceMode, TTransferMode::SolidOut);
        QCOMPARE(pour.mode, TTransferMode::Mixing);
        QCOMPARE(source.Code(), BeakerCode::Salt);
        QCOMPARE(source.Material().State, TMatterState::Solid);
        QCOMPARE(QString::fromStdString(sourceHint), QString("Αλάτι"));
        QCOMPARE(source.Liquid(), 0.0L);
        QCOMPARE(source.Total(), lying);
        QCOMPARE(source.Solid(), lying);
        QCOMPARE(target.Liquid(), 100.0L);
        COMPARE_NEAR(target.Solid(), dissolved, 1e-12L);

        // Then the solid, 0.2 ml a tick; the target's water is saturated, so it stays undissolved.
        int solidTicks = 0;
        while (pour.running) {
            const long double before = target.Undissolved();
            pour.Tick();
            ++solidTicks;
            CHECK_INVARIANTS(target);
            CHECK_INVARIANTS(source);
            if (pour.running) COMPARE_NEAR(target.Undissolved() - before, Beaker::SolidStep, 1e-12L);
        }
        QCOMPARE(solidTicks, 17); // 16 full steps of 0.2 ml and the last 0.133 ml
        QCOMPARE(source.Total(), 0.0L);
        QCOMPARE(source.Code(), BeakerCode::Empty);
        QCOMPARE(source.Material().State, TMatterState::None);
        QCOMPARE(source.Mass(), 100.0L);
        QCOMPARE(source.Density(), 0.0L);
        QCOMPARE(source.Solid(), 0.0L);
        QVERIFY(!source.HintShown());
        COMPARE_NEAR(target.Solid(), 20.0L, 1e-10L);
        COMPARE_NEAR(target.Undissolved(), lying, 1e-10L);
        COMPARE_NEAR(target.Mass(), massBefore, 1e-10L);
        QCOMPARE(target.Concentration(), 36.0L);
    }

    // 100 ml of water with 10 ml of dissolved salt (21.6 g) from a cylinder.
    void cylinderPoursItsSolutionIntoABeaker() {
        TFakeCylinder cylinder;
        cylinder.code = BeakerCode::WaterSalt;
        cylinder.total = 100;
        cylinder.solid = 10;
        cylinder.mass = 221.6L;
        cylinder.SetLiquid(100);

        TBeakerContents beaker;
        TTransfer pour = TTransfer::From(beaker, cylinder);
        QCOMPARE(beaker.Code(), BeakerCode::WaterSalt);
        QCOMPARE(pour.mode, TTransferMode::Mixing);
        QCOMPARE(pour.sourceMode, TTransferMode::LiquidOut);

        pour.Tick();
        COMPARE_NEAR(beaker.Solid(), 0.05L, 1e-15L);
        COMPARE_NEAR(beaker.Mass(), 100.608L, 1e-15L);
        COMPARE_NEAR(beaker.Concentration(), 21.6L, 1e-12L);
        QCOMPARE(cylinder.total, 99.5L);
        int ticks = 1;
        while (pour.running) {
            pour.Tick();
            ++ticks;
            CHECK_INVARIANTS(beaker);
        }
        QCOMPARE(ticks, 200);
        QVERIFY(cylinder.emptied);
        QCOMPARE(cylinder.total, 0.0L);
        QCOMPARE(beaker.Total(), 100.0L);
        QCOMPARE(beaker.Liquid(), 100.0L);
        QCOMPARE(beaker.Undissolved(), 0.0L);
        COMPARE_NEAR(beaker.Solid(), 10.0L, 1e-12L);
        COMPARE_NEAR(beaker.Mass(), 221.6L, 1e-12L);
        COMPARE_NEAR(beaker.Concentration(), 21.6L, 1e-12L);
    }

    void anEmptiedBeakerRefilledWithWaterReadsZero() {
        TBeakerContents source;
        FillWithWater(source, 10);
        AddSalt(source, 50);
        COMPARE_NEAR(source.Concentration(), 10.8L, 1e-12L);
        TBeakerContents target;
        TTransfer out = TTransfer::From(target, source);
        while (out.running)
            out.Tick();
        QCOMPARE(source.Code(), BeakerCode::Empty);
        QCOMPARE(source.Concentration(), 0.0L);

        TFakeSource bottle = WaterBottle();
        TTransfer in = TTransfer::From(source, bottle, TSourceKind::Bottle);
        for (int tick = 0; tick < 10; ++tick)
            in.Tick();
        QCOMPARE(source.Code(), BeakerCode::Water);
        QCOMPARE(source.Density(), 1.0L);
        QCOMPARE(source.Concentration(), 0.0L);
    }

    // A beaker that fills with less than a full step takes the ethanol and the dissolved solid of what
    // actually comes in, so pure ethanol stays pure and the source keeps its own strength.
    void fillingUpTakesTheShareOfWhatFits_data() {
        QTest::addColumn<bool>("fromCylinder");
        QTest::addRow("from a beaker") << false;
        QTest::addRow("from a cylinder") << true;
    }
    void fillingUpTakesTheShareOfWhatFits() {
        QFETCH(bool, fromCylinder);
        TBeakerContents target;
        FillWithEthanol(target, 249.9L);
        TBeakerContents beaker;
        FillWithEthanol(beaker, 100);
        TFakeCylinder cylinder;
        cylinder.code = BeakerCode::Ethanol;
        cylinder.total = cylinder.ethanol = 100;
        cylinder.mass = 179;
        cylinder.SetLiquid(100);

        TTransfer pour = fromCylinder ? TTransfer::From(target, cylinder) : TTransfer::From(target, beaker);
        pour.Tick();

        QVERIFY(!pour.running);
        QCOMPARE(target.Total(), 250.0L);
        QCOMPARE(target.Ethanol(), target.Liquid());
        QCOMPARE(target.Concentration(), 100.0L);
        CHECK_INVARIANTS(target);
        const long double left = fromCylinder ? cylinder.liquid : beaker.Liquid();
        const long double ethanolLeft = fromCylinder ? cylinder.ethanol : beaker.Ethanol();
        COMPARE_NEAR(left, 99.9L, 1e-12L);
        COMPARE_NEAR(ethanolLeft, left, 1e-12L);
    }

    void fillingUpKeepsASolutionsStrength() {
        TBeakerContents source;
        FillWithWater(source, 100);
        AddSalt(source, 500); // 5 ml, 10.8 g in 100 ml
        TBeakerContents target;
        FillWithWater(target, 249.8L);
        TTransfer pour = TTransfer::From(target, source);
        pour.Tick();
        QVERIFY(!pour.running);
        COMPARE_NEAR(source.Solid() / source.Liquid(), 5.0L / 100, 1e-15L);
        COMPARE_NEAR(target.Solid(), 5.0L / 100 * (250 - 249.8L), 1e-15L);
    }
};

QTEST_APPLESS_MAIN(TransferTest)
#include "TransferTest.moc"
