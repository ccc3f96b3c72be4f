// Pouring into the 100 ml cylinder, through the model's own tick: from bottles (density and concentration;
// the four cases of a step are VesselPourTest's), from beakers and other cylinders (the shares that travel
// with the liquid), and matter conserved by every vessel-to-vessel step.
#include "CylinderFixtures.h"

#include <QtTest>

#include <functional>
#include <optional>

namespace {

// What two vessels hold together; a step between them moves matter, never makes or loses it.
struct TMatter {
    long double Mass, Liquid, Ethanol, Solid;
};
// Takes the interface that beakers and cylinders share, so any pair can be added up. The masses
// include both glasses, which stay constant during a pour and so cancel when two sums are
// compared.
TMatter Together(const TVesselSource& a, const TVesselSource& b) {
    return {a.Mass() + b.Mass(), a.Liquid() + b.Liquid(), a.Ethanol() + b.Ethanol(), a.Solid() + b.Solid()};
}

} // namespace

// The tests set up vessels, make the drop, then step tick by tick. The drop has to come first,
// because it sets the target's code and the transfer mode that the ticks use.
class CylinderPourTest : public QObject {
    Q_OBJECT

private slots:
    // A full 250 ml bottle onto an empty cylinder: 200 full steps, then a 201st tick that finds no room.
    void aBottleFillsTheCylinder_data() {
        QTest::addColumn<TMatterCode>("code");
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("concentration");
        // The mass includes the glass: 100 g for the empty cylinder plus 100 ml at 1.0 gives 200
        // g, and at 0.79 for ethanol 179 g.
        QTest::addRow("water") << BeakerCode::Water << 200.0 << 1.0 << 0.0;
        QTest::addRow("ethanol") << BeakerCode::Ethanol << 179.0 << 0.79 << 100.0;
    }
    void aBottleFillsTheCylinder() {
        QFETCH(TMatterCode, code);
        QFETCH(double, mass);
        QFETCH(double, density);
        QFETCH(double, concentration);
        TCylinderContents cylinder{Cylinder::Sizes};
        TFakeSource bottle{code, 250};
        TCylinderPour pour = TCylinderPour::From(cylinder, bottle);
        QCOMPARE(pour.drop.TransferMode, TTransferMode::LiquidIn);
        // Each tick brings 0.5 ml, so 200 ticks make 100 ml. As 0.5 is exact in binary, the total
        // can be compared exactly below, while the ethanol mass needs a tolerance.
        for (int tick = 0; tick < 200; ++tick) {
            QVERIFY(pour.Tick().Moved);
            CHECK_CYLINDER(cylinder);
        }
        // Reaching the brim does not end the pour by itself; the transfer is still running until
        // the next tick finds no room.
        QVERIFY(pour.running);
        QCOMPARE(cylinder.Total(), 100.0L);
        QCOMPARE(cylinder.Liquid(), 100.0L);
        COMPARE_NEAR(cylinder.Mass(), static_cast<long double>(mass), 1e-12L);
        COMPARE_NEAR(cylinder.Density(), static_cast<long double>(density), 1e-15L);
        QCOMPARE(cylinder.Concentration(), static_cast<long double>(concentration));
        QVERIFY(cylinder.HintShown());

        const TCylinderTick last = pour.Tick(); // no room left: the cylinder is full
        QVERIFY(last.Ended);
        QCOMPARE(cylinder.Total(), 100.0L);
        // 250 less the 100 ml poured: the closing tick must take nothing from the bottle.
        QCOMPARE(bottle.Amount(), 150.0L);
    }

    // 100 ml of water with 10 ml of salt dissolved in it (221.6 g with the beaker).
    void saltWaterFromABeaker() {
        TBeakerContents beaker;
        // 100 g of glass, 100 g of water and 10 ml of salt at 2.16 g per ml make the 221.6 g
        // checked next.
        FillWithSaltWater(beaker, 100, 10);
        QCOMPARE(beaker.Mass(), 221.6L);
        TCylinderContents cylinder{Cylinder::Sizes};
        TCylinderPour pour = TCylinderPour::From(cylinder, beaker);
        QCOMPARE(cylinder.Code(), BeakerCode::WaterSalt);
        QCOMPARE(QString::fromStdString(cylinder.Hint()), QString("Νερό, Αλάτι"));
        QCOMPARE(pour.drop.TransferMode, TTransferMode::Mixing);
        QCOMPARE(pour.drop.SourceTransferMode, TTransferMode::MixtureOut);

        // The step takes 0.5 of 100 ml, a 200th, and with it a 200th of the salt, 0.05 ml. That
        // weighs 0.108 g, so the cylinder reads 100 + 0.5 + 0.108 = 100.608 g, and 0.108 g in 0.5
        // ml is 21.6 g per 100 ml.
        pour.Tick();
        QCOMPARE(cylinder.Total(), 0.5L);
        COMPARE_NEAR(cylinder.Solid(), 0.05L, 1e-15L);
        COMPARE_NEAR(cylinder.Mass(), 100.608L, 1e-13L);
        COMPARE_NEAR(cylinder.Concentration(), 21.6L, 1e-12L);
        // A solution pours evenly, so the concentration must hold at 21.6 after each tick, not
        // just at the end; a wrong share in one step would show at once.
        while (pour.running) {
            pour.Tick();
            CHECK_CYLINDER(cylinder);
            COMPARE_NEAR(cylinder.Concentration(), 21.6L, 1e-12L);
        }
        QCOMPARE(cylinder.Total(), 100.0L);
        COMPARE_NEAR(cylinder.Solid(), 10.0L, 1e-12L);
        // The mass the beaker started with, since both glasses weigh 100 g and all of the solution
        // has moved.
        COMPARE_NEAR(cylinder.Mass(), 221.6L, 1e-12L);
        QCOMPARE(beaker.Code(), BeakerCode::Empty);
        QCOMPARE(beaker.Total(), 0.0L);
    }

    // Ethanol standing over undissolved salt: only the ethanol comes; the beaker is left with dry salt.
    void ethanolOverSaltGivesOnlyTheEthanol() {
        TBeakerContents beaker;
        FillWithEthanolOverSalt(beaker, 40, 10);
        TCylinderContents cylinder{Cylinder::Sizes};
        TCylinderPour pour = TCylinderPour::From(cylinder, beaker);
        QCOMPARE(cylinder.Code(), BeakerCode::Ethanol);
        QCOMPARE(QString::fromStdString(cylinder.Hint()), QString("Αιθανόλη"));
        // 40 ml in steps of 0.5 ml. The tick that takes the last of the ethanol also ends the
        // pour, so an emptied source needs no extra tick, unlike a full cylinder.
        QCOMPARE(pour.RunToEnd(), 80);
        QCOMPARE(cylinder.Total(), 40.0L);
        COMPARE_NEAR(cylinder.Ethanol(), 40.0L, 1e-12L);
        QCOMPARE(cylinder.Solid(), 0.0L);
        // 100 g of glass and 40 ml at 0.79, 31.6 g; any salt carried over would raise it.
        COMPARE_NEAR(cylinder.Mass(), 131.6L, 1e-12L);
        QCOMPARE(cylinder.Concentration(), 100.0L);
        CHECK_CYLINDER(cylinder);
        // Losing its liquid turns the source beaker into one of dry salt: code, state and hint
        // must all follow, while the 10 ml of salt and its 21.6 g remain.
        QCOMPARE(beaker.Code(), BeakerCode::Salt);
        QCOMPARE(beaker.Material().State, TMatterState::Solid);
        QCOMPARE(QString::fromStdString(beaker.Hint()), QString("Αλάτι"));
        QCOMPARE(beaker.Total(), 10.0L);
        QCOMPARE(beaker.Liquid(), 0.0L);
        QCOMPARE(beaker.Solid(), 10.0L);
        COMPARE_NEAR(beaker.Mass(), 121.6L, 1e-12L);
    }

    // Emptied, a cylinder weighs its own glass again, whatever its sizes.
    void anEmptiedSaltWaterCylinderRefilledWithWaterReadsZero_data() {
        QTest::addColumn<QString>("sizes");
        QTest::addRow("100 ml") << "100 ml";
        QTest::addRow("50 ml") << "50 ml";
    }
    void anEmptiedSaltWaterCylinderRefilledWithWaterReadsZero() {
        QFETCH(QString, sizes);
        TBeakerContents source;
        // The two sizes end differently: the 100 ml cylinder takes all 60 ml, the 50 ml one stops
        // full with 10 ml left in the beaker.
        FillWithSaltWater(source, 60, 5);
        TCylinderContents cylinder{SizesOf(sizes)};
        TCylinderPour::From(cylinder, source).RunToEnd();
        // Makes sure there was salt to get rid of, otherwise the zeros below would prove nothing.
        QVERIFY(cylinder.Concentration() > 0);

        TBeakerContents beaker;
        // Gives the receiving beaker its code before the first step. All the cylinder's liquid
        // fits, as a beaker holds 250 ml.
        beaker.AddMaterial(TSourceKind::Cylinder, cylinder.Code());
        // The pouring happens in the condition; the body stays empty. The loop leaves on the first
        // result other than GoesOn.
        while (beaker.PourLiquidFrom(cylinder) == TPourResult::GoesOn) {
        }
        QCOMPARE(cylinder.Code(), BeakerCode::Empty);
        QCOMPARE(cylinder.Material().State, TMatterState::None);
        QCOMPARE(cylinder.Total(), 0.0L);
        QCOMPARE(cylinder.Solid(), 0.0L);
        // Compared exactly, without a tolerance, so a rounding remainder from the many small
        // subtractions would fail here. The density and concentration must likewise be plain zeros
        // with no liquid to divide by.
        QCOMPARE(cylinder.Mass(), cylinder.Sizes().EmptyMass);
        QCOMPARE(cylinder.Density(), 0.0L);
        QCOMPARE(cylinder.Concentration(), 0.0L);
        QVERIFY(!cylinder.HintShown());

        FillFromBottle(cylinder, BeakerCode::Water, 20);
        QCOMPARE(cylinder.Code(), BeakerCode::Water);
        // Leftover salt or mass would push the density of the fresh water off 1.0 and the
        // concentration off zero.
        QCOMPARE(cylinder.Density(), 1.0L);
        QCOMPARE(cylinder.Concentration(), 0.0L);
    }

    // What leaves the source arrives, in every step of every vessel-to-vessel transfer, to the end.
    void matterIsConservedStepByStep_data() {
        // The words in both columns are matched by the string comparisons in the test, so spelling
        // counts. "empty" matches none of them and simply means a new 100 ml cylinder.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addRow("salt water beaker into an empty cylinder") << "salt water"
                                                                  << "empty";
        QTest::addRow("saturated beaker over salt into an empty cylinder") << "saturated"
                                                                           << "empty";
        QTest::addRow("ethanol over salt into an empty cylinder") << "ethanol over salt"
                                                                  << "empty";
        QTest::addRow("salt water beaker into a cylinder that fills") << "salt water"
                                                                      << "nearly full";
        QTest::addRow("cylinder of water and ethanol into a cylinder") << "cylinder"
                                                                       << "empty";
        QTest::addRow("cylinder of water and ethanol into a beaker") << "cylinder"
                                                                     << "beaker";
        QTest::addRow("salt water beaker into a 50 ml cylinder that fills") << "salt water"
                                                                            << "50 ml";
        QTest::addRow("cylinder of water and ethanol into a 50 ml cylinder") << "cylinder"
                                                                             << "50 ml";
    }
    void matterIsConservedStepByStep() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TBeakerContents beaker;
        // All the vessels are created for each row, and the two words choose which pair takes
        // part.
        TCylinderContents sourceCylinder{Cylinder::Sizes};
        if (from == "salt water") FillWithSaltWater(beaker, 80, 4);
        // The undissolved 3.6 g at 2.16 g per ml take up 1.6667 ml, hence the last argument.
        if (from == "saturated") FillWithSaltWater(beaker, 50, 10, 1.6667L); // 18 g of the 21.6 g dissolve
        if (from == "ethanol over salt") FillWithEthanolOverSalt(beaker, 30, 5);
        if (from == "cylinder") {
            // 37.5 and 25.3 ml make 62.8 ml, which fits a 100 ml cylinder but overfills the 50 ml
            // one. 25.3 is no multiple of 0.5, so a partial step is exercised too.
            FillFromBottle(sourceCylinder, BeakerCode::Water, 37.5L);
            FillFromBottle(sourceCylinder, BeakerCode::Ethanol, 25.3L);
        }
        // The cast gives both branches a common type; a beaker and a cylinder convert to their
        // shared base but not to each other.
        TVesselSource& source = from == "cylinder" ? static_cast<TVesselSource&>(sourceCylinder) : beaker;

        TCylinderContents cylinder{SizesOf(to)};
        // Leaves 36.8 ml of room for the beaker's 80 ml, which is 73 full steps and one of 0.3 ml:
        // the target fills in the middle of a step.
        if (to == "nearly full") FillFromBottle(cylinder, BeakerCode::Water, 63.2L);
        TBeakerContents targetBeaker;
        TVesselSource& target = to == "beaker" ? static_cast<TVesselSource&>(targetBeaker) : cylinder;

        // TCylinderPour holds a reference and cannot be made without a target, so it is created
        // only for rows that pour into a cylinder. It must outlive step, which captures it by
        // reference.
        std::optional<TCylinderPour> pour;
        std::function<bool()> step; // one tick; false once the transfer has ended
        if (to == "beaker") {
            QVERIFY(targetBeaker.AddMaterial(TSourceKind::Cylinder, source.Code()).Accepted);
            step = [&] { return targetBeaker.PourLiquidFrom(source) == TPourResult::GoesOn; };
        } else {
            // From is overloaded on the concrete vessel type, so the vessels are named here
            // instead of passing source, which is known only as the base.
            pour.emplace(from == "cylinder" ? TCylinderPour::From(cylinder, sourceCylinder)
                                            : TCylinderPour::From(cylinder, beaker));
            QVERIFY(pour->running);
            step = [&] { return !pour->Tick().Ended; };
        }
        bool running = true;
        int ticks = 0;
        while (running) {
            const TMatter before = Together(source, target);
            running = step();
            // Taken before running is looked at again, so the last step, often a partial one, is
            // checked like the others.
            const TMatter after = Together(source, target);
            COMPARE_NEAR(after.Mass, before.Mass, 1e-9L);
            COMPARE_NEAR(after.Liquid, before.Liquid, 1e-9L);
            COMPARE_NEAR(after.Ethanol, before.Ethanol, 1e-9L);
            COMPARE_NEAR(after.Solid, before.Solid, 1e-9L);
            CHECK_CYLINDER(cylinder);
            // Stops a pour that never ends: 80 ml at 0.5 ml a tick needs about 160 ticks.
            QVERIFY(++ticks < 1000);
        }
        // The pour must have stopped for a proper reason, an empty source or a full target. In the
        // nearly full row the cylinder ends at 100 ml with 43.2 ml still in the beaker.
        QVERIFY(source.Liquid() == 0 || target.Total() == (to == "beaker" ? 250 : cylinder.Sizes().Capacity));
    }

    // The tick runs a step only while liquid comes in from a partner.
    void aTickStepsOnlyWhileLiquidComesIn_data() {
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<bool>("withPartner");
        QTest::addColumn<bool>("moves");
        // The mode is set by hand and need not be the one the drop chose, which lets a bottle of
        // plain water be tried with Mixing, Idle and LiquidOut.
        QTest::addRow("liquid in") << TTransferMode::LiquidIn << true << true;
        QTest::addRow("solution in") << TTransferMode::Mixing << true << true;
        QTest::addRow("idle") << TTransferMode::Idle << true << false;
        QTest::addRow("pouring out") << TTransferMode::LiquidOut << true << false;
        QTest::addRow("no partner") << TTransferMode::LiquidIn << false << false;
    }
    void aTickStepsOnlyWhileLiquidComesIn() {
        QFETCH(TTransferMode, mode);
        QFETCH(bool, withPartner);
        QFETCH(bool, moves);
        TCylinderContents cylinder{Cylinder::Sizes};
        TFakeSource bottle = WaterBottle();
        cylinder.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
        const TPourPartner partner{TSourceKind::Bottle, &bottle, nullptr};
        // Calls the tick directly and not through TCylinderPour, which always passes its own
        // partner and so could not show that a null one is ignored.
        const TCylinderTick tick = CylinderTick(cylinder, mode, withPartner ? &partner : nullptr);
        QCOMPARE(tick.Moved, moves);
        // One step is 0.5 ml. Checking the total as well as Moved catches a tick that pours while
        // reporting that it did not.
        QCOMPARE(cylinder.Total(), moves ? 0.5L : 0.0L);
    }
};

QTEST_APPLESS_MAIN(CylinderPourTest)
#include "CylinderPourTest.moc"
