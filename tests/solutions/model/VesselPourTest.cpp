// Pouring from bottles into every vessel of the solutions lab, one row a vessel: the four cases of a
// bottle's step against the vessel's capacity, and water then ethanol against the figures a teacher would
// work out by hand. A new vessel, or a cylinder of other sizes, is one more row of Vessels.
#include "CylinderFixtures.h"

#include <QtTest>

#include <algorithm>

namespace {

// A vessel of the lab as these tests see it: the beaker's contents, or a cylinder's of these sizes. The
// beaker's contents keep their sizes as constants; its row says what they must be.
struct TVesselRow {
    const char* Name = "";
    bool Beaker = false;
    TCylinderSizes Sizes{};
};

} // namespace

Q_DECLARE_METATYPE(TVesselRow)

namespace {

const TVesselRow Vessels[] = {
    {"250 ml beaker", true, {250.0L, 100.0L, 0.5L, 0.5L}},
    {"100 ml cylinder", false, Cylinder::Sizes},
    {"50 ml cylinder", false, Cylinder50ml},
};

// The beaker's own constants are the ones its row gives.
bool BeakerHas(const TCylinderSizes& sizes) {
    return Beaker::Capacity == sizes.Capacity && Beaker::EmptyMass == sizes.EmptyMass &&
           Beaker::BottleStep == sizes.BottleStep && Beaker::VesselStep == sizes.VesselStep;
}

// Runs check on new, empty contents of the row's vessel.
template <class TCheck> void WithEmpty(const TVesselRow& row, TCheck check) {
    if (row.Beaker) {
        QVERIFY(BeakerHas(row.Sizes));
        TBeakerContents beaker;
        check(beaker);
    } else {
        TCylinderContents cylinder{row.Sizes};
        check(cylinder);
    }
}

// A column of the vessels, one row each.
void VesselRows() {
    QTest::addColumn<TVesselRow>("vessel");
    for (const TVesselRow& vessel : Vessels)
        QTest::addRow("%s", vessel.Name) << vessel;
}

// Water set up directly, so that the volume is exactly the one asked for (the beaker's is ModelFixtures').
void FillWithWater(TCylinderContents& cylinder, long double volume) {
    cylinder.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
    cylinder.SetMass(cylinder.Sizes().EmptyMass + volume * Beaker::WaterDensity);
    cylinder.SetTotal(volume);
    cylinder.SetLiquid(volume);
}

// A transfer from the bottle as the vessel's item runs it, through the model's own tick: Tick() is one
// timer tick, running whether the transfer goes on.
TTransfer FromBottle(TBeakerContents& beaker, TFakeSource& bottle) {
    return TTransfer::From(beaker, bottle, TSourceKind::Bottle);
}
TCylinderPour FromBottle(TCylinderContents& cylinder, TFakeSource& bottle) {
    return TCylinderPour::From(cylinder, bottle);
}

QString Breach(const TBeakerContents& beaker) {
    return InvariantBreach(beaker);
}
QString Breach(const TCylinderContents& cylinder) {
    return CylinderBreach(cylinder);
}

#define CHECK_VESSEL(contents)                                                                               \
    do {                                                                                                     \
        const QString breach = Breach(contents);                                                             \
        QVERIFY2(breach.isEmpty(), qPrintable(breach));                                                      \
    } while (0)

} // namespace

class VesselPourTest : public QObject {
    Q_OBJECT

private slots:
    // One step from a bottle against what is left in it and the room left in the vessel: every case in
    // every vessel, which holds water up to half its capacity (at most 100 ml), or 0.2 ml short of it.
    void bottleStep_data() {
        QTest::addColumn<TVesselRow>("vessel");
        QTest::addColumn<double>("capacity");
        QTest::addColumn<bool>("nearlyFull");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("arrives");
        QTest::addColumn<bool>("ends");
        struct TCase {
            const char* name;
            bool nearlyFull;
            double amount, arrives;
            bool ends;
        };
        const TCase cases[] = {
            {"full step", false, 250.0, 0.5, false},
            {"bottle runs short", false, 0.3, 0.3, true},
            {"bottle with exactly one step", false, 0.5, 0.5, false},
            {"bottle already empty", false, 0.0, 0.0, true},
            {"vessel nearly full", true, 250.0, 0.2, true},
            {"both, the bottle has less", true, 0.1, 0.1, true},
            {"both, the room is less", true, 0.4, 0.2, true},
        };
        for (const TVesselRow& vessel : Vessels)
            for (const TCase& c : cases)
                QTest::addRow("%s, %s", vessel.Name, c.name)
                    << vessel << double(vessel.Sizes.Capacity) << c.nearlyFull << c.amount << c.arrives
                    << c.ends;
    }
    void bottleStep() {
        QFETCH(TVesselRow, vessel);
        QFETCH(double, capacity);
        QFETCH(bool, nearlyFull);
        QFETCH(double, amount);
        QFETCH(double, arrives);
        QFETCH(bool, ends);
        const long double room = 0.2L;
        const long double start = nearlyFull ? capacity - room : std::min(100.0L, capacity / 2.0L);
        const long double total = start + arrives;
        WithEmpty(vessel, [&](auto& contents) {
            FillWithWater(contents, start);
            TFakeSource bottle = WaterBottle(amount);
            auto pour = FromBottle(contents, bottle);
            pour.Tick();
            QCOMPARE(pour.running, !ends);
            // A vessel that a step fills holds exactly its capacity, never more.
            if (nearlyFull && arrives == double(room)) QCOMPARE(contents.Total(), vessel.Sizes.Capacity);
            COMPARE_NEAR(contents.Total(), total, 1e-12L);
            COMPARE_NEAR(bottle.Amount(), amount - arrives, 1e-12L);
            QCOMPARE(contents.Liquid(), contents.Total());
            COMPARE_NEAR(contents.Mass(), vessel.Sizes.EmptyMass + total, 1e-12L);
            CHECK_VESSEL(contents);
        });
    }

    // Half the vessel, at most 50 ml, from a full water bottle, then as much from a full ethanol bottle,
    // each pour stopped by a click: the density includes the step just made, after every step, so it reads
    // 0.895 for equal parts.
    void waterThenEthanol_data() { VesselRows(); }
    void waterThenEthanol() {
        QFETCH(TVesselRow, vessel);
        const long double each = std::min(50.0L, vessel.Sizes.Capacity / 2);
        const int ticks = int(each / vessel.Sizes.BottleStep);
        WithEmpty(vessel, [&](auto& contents) {
            TFakeSource water = WaterBottle();
            auto first = FromBottle(contents, water);
            for (int tick = 0; tick < ticks; ++tick)
                first.Tick();
            TFakeSource ethanol = EthanolBottle();
            auto second = FromBottle(contents, ethanol);
            for (int tick = 0; tick < ticks; ++tick) {
                second.Tick();
                CHECK_VESSEL(contents);
            }
            QCOMPARE(contents.Code(), BeakerCode::WaterEthanol);
            QCOMPARE(contents.Total(), 2 * each);
            QCOMPARE(contents.Ethanol(), each);
            COMPARE_NEAR(contents.Mass(), vessel.Sizes.EmptyMass + each * (1 + 0.79L), 1e-12L);
            COMPARE_NEAR(contents.Density(), 0.895L, 1e-15L);
            QCOMPARE(contents.Concentration(), 50.0L);
        });
    }
};

QTEST_APPLESS_MAIN(VesselPourTest)
#include "VesselPourTest.moc"
