// What the beaker and the 100 ml cylinder do alike on a bench (TSolutionVessel), one suite with a row a
// vessel, driven by mouse gestures and the manual clock: the new vessel, a bottle pouring in half a
// millilitre a tick, the click that stops it, filling up, the missing timer, the pycnometer and rod
// standing in it, the click order on the balance, the return message and the waste bin. A new vessel of
// the lab is one more row of Vessels; what only one vessel does stays in its own transfer test.
#include "Glass250mlTestBench.h"

#include "platform/Bench.h"

#include <cmath>

namespace {

// A vessel as its row describes it: how the menu makes it, its size standing upright, where a source
// lies over its mouth, its capacity and glass, where the pycnometer and the rod stand in it, and how its
// own contents read their concentration.
struct TVesselRow {
    const char* Name = "";
    const char* MenuEntry = "";
    int Width = 0, Height = 0;
    int Mouth = 0;             // a source lies this far right of the vessel's left edge, just above it
    long double Capacity = 0;  // ml
    long double EmptyMass = 0; // g
    int PycnometerLift = 0;    // the pycnometer's lower edge above the vessel's
    int RodLift = 0;           // the rod's lower edge above the vessel's
    int RodOffset = 0;         // the rod right of the centre line
    long double (*Concentration)(TSolutionVessel&) = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(TVesselRow)

namespace {

const TVesselRow Vessels[] = {
    {"250 ml beaker", "CMGlass250ml", 85, 96, 37, 250, 100, 5, 5, 12,
     [](TSolutionVessel& v) { return dynamic_cast<TGlass250ml&>(v).Contents().Concentration(); }},
    {"100 ml cylinder", "CMCylinder", 65, 221, 27, 100, 100, 60, 5, 3,
     [](TSolutionVessel& v) { return dynamic_cast<TCylinder100ml&>(v).Contents().Concentration(); }},
};

// The data of every test here: one row a vessel.
void VesselRows() {
    QTest::addColumn<TVesselRow>("vessel");
    for (const TVesselRow& vessel : Vessels)
        QTest::addRow("%s", vessel.Name) << vessel;
}

// What the vessel holds.
const TVesselSource& Held(TSolutionVessel* vessel) {
    return *vessel->VesselSource();
}

bool Near(long double a, long double b) {
    return std::fabs(a - b) < 1e-9L;
}

} // namespace

class SolutionVesselTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryMakesAnEmptyVessel_data() { VesselRows(); }
    void menuEntryMakesAnEmptyVessel() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 1, 1);
        QVERIFY(v);
        QVERIFY(v->PicturesLoaded());
        QCOMPARE(v->Width(), vessel.Width);
        QCOMPARE(v->Height(), vessel.Height);
        QCOMPARE(v->CompositionCode(), TMatterCode::Empty);
        QCOMPARE(v->TransferMode(), TTransferMode::Idle);
        QCOMPARE(v->Mass(), vessel.EmptyMass);
        QVERIFY(!v->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
    }

    // The road of one transfer: the bottle lies over the vessel's mouth, its lower edge just above the
    // vessel, half a millilitre a tick; a click on the vessel stops it at once and sends the bottle back
    // to where its drag began, and nothing more comes.
    void aBottlePoursInUntilAClick_data() { VesselRows(); }
    void aBottlePoursInUntilAClick() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, v);
        QCOMPARE(v->Partner(), bottle);
        QCOMPARE(bottle->PourTarget(), v);
        QCOMPARE(v->CompositionCode(), TMatterCode::Water);
        QCOMPARE(v->TransferMode(), TTransferMode::LiquidIn);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        QCOMPARE(bottle->Working(), 1);
        QCOMPARE(bottle->Left(), v->Left() + vessel.Mouth);
        QCOMPARE(bottle->Top() + bottle->Height(), v->Top() - 1);

        b.Ticks(1);
        QCOMPARE(double(Held(v).Total()), 0.5);
        QCOMPARE(double(bottle->Amount()), 249.5);
        QCOMPARE(v->Hint(), QStringLiteral("Νερό"));
        QVERIFY(v->ShowHint());
        b.Ticks(199);
        QCOMPARE(double(Held(v).Total()), 100.0);
        QCOMPARE(double(v->Mass()), double(vessel.EmptyMass + 100));
        QCOMPARE(v->Partner(), bottle);

        b.LeftClick(v);
        QVERIFY(!v->Partner());
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(v->Left(), 300); // the click stopped the pouring and started no move
        b.Ticks(10);
        QCOMPARE(double(Held(v).Total()), 100.0);
        QCOMPARE(double(bottle->Amount()), 150.0);
        QCOMPARE(v->TransferMode(), TTransferMode::LiquidIn);
    }

    // A click stops a fill of ethanol too; what has come stays, pure.
    void aClickStopsAnEthanolFill_data() { VesselRows(); }
    void aClickStopsAnEthanolFill() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Ethanol(40, 20);
        b.RightDrag(bottle, v);
        b.Ticks(40);
        b.LeftClick(v);
        QVERIFY(!v->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(v->Left(), 300); // the click started no move
        b.Ticks(10);
        QCOMPARE(double(Held(v).Total()), 20.0);
        QCOMPARE(double(vessel.Concentration(*v)), 100.0);
    }

    // A vessel filled to the brim ends the transfer itself on the tick that finds no room: the bottle
    // returns, the timer and sound stop, the mode stays, and the full vessel refuses even a rod.
    void fillingUpEndsTheTransfer_data() { VesselRows(); }
    void fillingUpEndsTheTransfer() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, v);
        b.Ticks(int(vessel.Capacity * 2));
        QCOMPARE(Held(v).Total(), vessel.Capacity);
        QCOMPARE(v->Partner(), bottle);
        b.Ticks(1);
        QVERIFY(!v->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(double(bottle->Amount()), double(250 - vessel.Capacity));
        QCOMPARE(double(v->Mass()), double(vessel.EmptyMass + vessel.Capacity));
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(LastSound(b.sound), QStringLiteral("stop"));
        QCOMPARE(v->TransferMode(), TTransferMode::LiquidIn);

        TRodDouble rod(&b.bench);
        b.Place(&rod, 800, 20);
        QVERIFY(!v->CanAccept(b.Water(600, 20)));
        QVERIFY(!v->CanAccept(&rod));
    }

    // Without a timer the drop still tilts the bottle over the vessel, but nothing moves until the click
    // sends it back; then nothing pours any more, so nothing sounds.
    void timerRefused_data() { VesselRows(); }
    void timerRefused() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        b.clock.RefuseTimers = true;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, v);
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("No more Timers")}));
        QCOMPARE(bottle->Working(), 1);
        b.Ticks(10);
        QCOMPARE(double(Held(v).Total()), 0.0);
        QCOMPARE(double(bottle->Amount()), 250.0);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        b.LeftClick(v);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QVERIFY(!v->Partner());
        QCOMPARE(b.sound.Playing, QString());
    }

    // Neither goes into an empty vessel. Standing in it: centred, the pycnometer's lower edge and the
    // rod's lifted by the vessel's own amounts, the rod moved right by its offset, both sent behind it,
    // told the concentration (the pycnometer, at once and after every step) or to stir (the rod). A
    // second pycnometer is refused.
    void pycnometerAndRodStandInside_data() { VesselRows(); }
    void pycnometerAndRodStandInside() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        QVERIFY(!v->CanAccept(&probe)); // nothing to dip into
        QVERIFY(!v->CanAccept(&rod));
        b.Pour(b.Water(40, 20), v, 80);
        b.RightDrag(&probe, v);
        b.RightDrag(&rod, v);

        QCOMPARE(v->Pycnometer(), &probe);
        QCOMPARE(v->Rod(), &rod);
        QCOMPARE(probe.Vessel(), static_cast<TMeasuredVessel*>(v));
        QCOMPARE(rod.Vessel(), static_cast<TBenchItem*>(v));
        QCOMPARE(probe.Left(), 300 + (vessel.Width - 32) / 2);
        QCOMPARE(probe.Top() + probe.Height(), 300 + vessel.Height - vessel.PycnometerLift);
        QCOMPARE(rod.Left(), 300 + (vessel.Width - 7) / 2 + vessel.RodOffset);
        QCOMPARE(rod.Top() + rod.Height(), 300 + vessel.Height - vessel.RodLift);
        QCOMPARE(rod.StirOns, 1);
        QCOMPARE(b.bench.Controls()[0], static_cast<TGraphicControl*>(&rod));
        QCOMPARE(b.bench.Controls()[1], static_cast<TGraphicControl*>(&probe));
        QCOMPARE(probe.Values, std::vector<long double>({0.0L}));
        QVERIFY(!v->Partner());
        QVERIFY(!v->CanAccept(new TProbeDouble(&b.bench)));

        b.RightDrag(b.Ethanol(40, 20), v);
        b.Ticks(10);
        QCOMPARE(probe.Values.size(), std::size_t(11));
        QVERIFY(Near(probe.Values.back(), 5 * 100 / 45.0L));
        QCOMPARE(double(probe.Values.back()), double(vessel.Concentration(*v)));
    }

    // One left click does one thing: stop the fill, then take it off the balance (back where its drag
    // onto the balance began, with what stands in it), then release the pycnometer, then the rod; only
    // then does it move. On the balance it cannot be right-dragged, and its mass is pushed every tick.
    void leftClickPrecedence_data() { VesselRows(); }
    void leftClickPrecedence() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        b.Pour(b.Water(40, 20), v, 20);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        b.RightDrag(&probe, v);
        b.RightDrag(&rod, v);
        TBalanceDouble balance(&b.bench);
        b.Place(&balance, 600, 500);
        b.RightClick(v); // saves the rest position (300, 300)
        v->SetBalance(&balance);
        v->SetBounds(600 + (balance.Width() - v->Width()) / 2, 500 - v->Height(), v->Width(), v->Height());

        b.RightDrag(v, b.Bin(20, 600));
        QVERIFY(!b.bench.Dragging());
        QVERIFY(OnBench(b.bench, v));

        b.RightDrag(b.Water(40, 20), v);
        b.Ticks(2);
        QCOMPARE(balance.Masses.size(), std::size_t(2));
        QCOMPARE(double(balance.Masses.back()), double(vessel.EmptyMass + 11));
        QCOMPARE(double(balance.Masses.back()), double(v->Mass()));
        b.LeftClick(v); // stops the pouring first
        QVERIFY(!v->Partner());
        QCOMPARE(v->Balance(), &balance);

        b.LeftClick(v);
        QVERIFY(!v->Balance());
        QCOMPARE(balance.Returns, 1);
        QCOMPARE(v->Left(), 300);
        QCOMPARE(probe.Left(), 300 + (vessel.Width - 32) / 2);
        QCOMPARE(rod.Left(), 300 + (vessel.Width - 7) / 2 + vessel.RodOffset);
        QCOMPARE(v->Pycnometer(), &probe);

        b.LeftClick(v);
        QVERIFY(!v->Pycnometer());
        QCOMPARE(probe.Returns, 1);
        QCOMPARE(v->Rod(), &rod);

        b.LeftClick(v);
        QVERIFY(!v->Rod());
        QCOMPARE(rod.Returns, 1);
        QCOMPARE(v->Left(), 300);

        b.LeftDrag(v, 30, 40);
        QCOMPARE(v->Left(), 330);
        QCOMPARE(v->Top(), 340);
        QCOMPARE(v->RestLeft, 330);
        QCOMPARE(v->RestTop, 340);
    }

    // A balance that lets the vessel go mid-fill sends it the return message: the source goes back, and
    // the vessel's timer and sound stop with the transfer, so the bench is at rest.
    void aReturnMessageEndsAFill_data() { VesselRows(); }
    void aReturnMessageEndsAFill() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, v);
        b.Ticks(3);
        v->Perform(WM_USER, 0, 0);
        QVERIFY(!v->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(v->TransferMode(), TTransferMode::Idle);
        QCOMPARE(double(Held(v).Total()), 1.5);
    }

    // The same message reaching the vessel after the source has been sent back first (as a balance
    // letting it go does) ends the transfer for good: no timer is left ticking, no sound plays.
    void aReturnMessageAfterTheSourceWentBack_data() { VesselRows(); }
    void aReturnMessageAfterTheSourceWentBack() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, v);
        b.Ticks(2);
        QCOMPARE(b.clock.RunningTimers(), 1);
        bottle->Perform(WM_USER);
        v->Perform(WM_USER);
        QVERIFY(!v->Partner());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QVERIFY(b.sound.Playing.isEmpty());
        b.Ticks(3);
        QCOMPARE(double(Held(v).Total()), 1.0);
    }

    // Thrown into the waste bin, the vessel takes the pycnometer and the rod standing in it along.
    void thrownAwayWithWhatStandsInIt_data() { VesselRows(); }
    void thrownAwayWithWhatStandsInIt() {
        QFETCH(TVesselRow, vessel);
        TBeakerBench b;
        TSolutionVessel* v = b.Vessel(vessel.MenuEntry, 300, 300);
        b.Pour(b.Water(40, 20), v, 20);
        auto* probe = b.Place(new TProbeDouble(&b.bench), 700, 20);
        auto* rod = b.Place(new TRodDouble(&b.bench), 800, 20);
        b.RightDrag(probe, v);
        b.RightDrag(rod, v);
        b.RightDrag(v, b.Bin(20, 550));
        QVERIFY(!OnBench(b.bench, v));
        QVERIFY(!OnBench(b.bench, probe));
        QVERIFY(!OnBench(b.bench, rod));
    }
};

QTEST_MAIN(SolutionVesselTest)
#include "SolutionVesselTest.moc"
