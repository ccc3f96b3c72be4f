// The 100 ml cylinder on a bench, driven by mouse gestures and the manual clock: measuring out from
// bottles and beakers, pouring itself out into a beaker or another cylinder, the sounds and working
// positions, the refusals, the missing timer, the pycnometer, rod and balance, and the waste bin.
#include "Glass250mlTestBench.h"

#include "platform/Bench.h"
#include "platform/Pictures.h"

#include <cmath>

namespace {

bool Near(long double a, long double b) {
    return std::fabs(a - b) < 1e-9L;
}

} // namespace

class Cylinder100mlTransferTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryMakesAnEmptyCylinder() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(1, 1);
        QVERIFY(cylinder);
        QVERIFY(cylinder->PicturesLoaded());
        QCOMPARE(cylinder->Width(), 65);
        QCOMPARE(cylinder->Height(), 221);
        QCOMPARE(int(cylinder->Contents().Code()), 0);
        QCOMPARE(double(cylinder->Contents().Mass()), 100.0);
        QVERIFY(!cylinder->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
    }

    // A full bottle lies over the mouth, 27 pixels right of the cylinder's left edge; 200 ticks fill the
    // cylinder, the 201st finds no room and sends the bottle back with 150 ml.
    void aBottleFillsTheCylinder() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        QCOMPARE(cylinder->Partner(), bottle);
        QCOMPARE(bottle->PourTarget(), cylinder);
        QCOMPARE(bottle->Working(), 1);
        QCOMPARE(bottle->Left(), cylinder->Left() + 27);
        QCOMPARE(bottle->Top() + bottle->Height(), cylinder->Top() - 1);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::LiquidIn);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));

        b.Ticks(1);
        QCOMPARE(double(cylinder->Contents().Total()), 0.5);
        QCOMPARE(cylinder->Hint(), QStringLiteral("Νερό"));
        QVERIFY(cylinder->ShowHint());
        b.Ticks(199);
        QCOMPARE(double(cylinder->Contents().Total()), 100.0);
        QCOMPARE(cylinder->Partner(), bottle);
        b.Ticks(1);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(double(bottle->Amount()), 150.0);
        QCOMPARE(double(cylinder->Contents().Mass()), 200.0);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(LastSound(b.sound), QStringLiteral("stop"));
        QCOMPARE(cylinder->TransferMode(), TTransferMode::LiquidIn);
        // Full, it takes nothing, not even a rod.
        TRodDouble rod(&b.bench);
        b.Place(&rod, 800, 20);
        QVERIFY(!cylinder->CanAccept(b.Water(600, 20)));
        QVERIFY(!cylinder->CanAccept(&rod));
    }

    // A click on the cylinder stops a fill at once; what has come stays.
    void aClickStopsTheFill() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Ethanol(40, 20);
        b.RightDrag(bottle, cylinder);
        b.Ticks(40);
        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(cylinder->Left(), 300); // the click started no move
        b.Ticks(10);
        QCOMPARE(double(cylinder->Contents().Total()), 20.0);
        QCOMPARE(double(cylinder->Contents().Concentration()), 100.0);
    }

    // A salt solution from a beaker arrives without a sound; the beaker lies pouring a mixture, and the
    // cylinder reads 21.6 from the first step.
    void saltWaterFromABeakerArrivesSilently() {
        TBeakerBench b;
        TGlass250ml* beaker = b.Beaker(600, 400);
        b.Pour(b.Water(40, 20), beaker, 200);
        b.Pour(b.Salt(40, 400), beaker, 1000);
        QVERIFY(Near(beaker->Contents().Solid(), 10));
        QCOMPARE(b.sound.Playing, QString());
        TCylinder100ml* cylinder = b.Cylinder(300, 300);

        b.RightDrag(beaker, cylinder);
        QCOMPARE(cylinder->Partner(), beaker);
        QCOMPARE(beaker->Partner(), cylinder);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::Mixing);
        QCOMPARE(beaker->TransferMode(), TTransferMode::MixtureOut);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(beaker->Working(), 1);
        QCOMPARE(beaker->Left(), cylinder->Left() + 27);
        QCOMPARE(beaker->Top() + beaker->Height(), cylinder->Top() - 1);
        QCOMPARE(cylinder->Hint(), QStringLiteral("Νερό, Αλάτι"));

        b.Ticks(1);
        QVERIFY(Near(cylinder->Contents().Concentration(), 21.6L));
        b.Ticks(199);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(double(cylinder->Contents().Total()), 100.0);
        QVERIFY(Near(cylinder->Contents().Mass(), 221.6L));
        QCOMPARE(beaker->Working(), 0);
        QCOMPARE(beaker->Left(), 600);
        QCOMPARE(int(beaker->Contents().Code()), 0);
        QCOMPARE(beaker->TransferMode(), TTransferMode::Idle);
    }

    // The cylinder lies over the beaker pouring, its stream showing the other picture every tick; when
    // it runs dry it stands up again empty where its drag began.
    void theCylinderPoursIntoABeaker() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        b.Pour(b.Water(40, 20), cylinder, 100);
        TGlass250ml* beaker = b.Beaker(600, 450);

        b.RightDrag(cylinder, beaker);
        QCOMPARE(beaker->Partner(), cylinder);
        QCOMPARE(cylinder->Partner(), beaker);
        QCOMPARE(cylinder->Working(), 1);
        QCOMPARE(cylinder->Width(), 231);
        QCOMPARE(cylinder->Height(), 65);
        QCOMPARE(cylinder->Left(), beaker->Left() + 37);
        QCOMPARE(cylinder->Top() + cylinder->Height(), beaker->Top() - 1);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::LiquidOut);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        // Lying, it ignores the mouse.
        b.LeftClick(cylinder);
        QCOMPARE(beaker->Partner(), cylinder);

        const int frame = cylinder->StreamFrame();
        b.Ticks(1);
        QCOMPARE(cylinder->StreamFrame(), 3 - frame);
        b.Ticks(1);
        QCOMPARE(cylinder->StreamFrame(), frame);
        b.Ticks(98);
        QVERIFY(!beaker->Partner());
        QCOMPARE(cylinder->Working(), 0);
        QCOMPARE(cylinder->Width(), 65);
        QCOMPARE(cylinder->Left(), 300);
        QCOMPARE(cylinder->Top(), 300);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::Idle);
        QCOMPARE(int(cylinder->Contents().Code()), 0);
        QVERIFY(!cylinder->ShowHint());
        QCOMPARE(double(beaker->Contents().Total()), 50.0);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
    }

    void aCylinderPoursIntoAnotherCylinder() {
        TBeakerBench b;
        TCylinder100ml* source = b.Cylinder(600, 350);
        b.Pour(b.Water(40, 20), source, 60);
        b.Pour(b.Ethanol(40, 20), source, 20);
        TCylinder100ml* target = b.Cylinder(300, 300);
        b.RightDrag(source, target);
        QCOMPARE(source->Left(), target->Left() + 27);
        QCOMPARE(source->TransferMode(), TTransferMode::LiquidOut);
        QCOMPARE(int(target->Contents().Code()), 12);
        b.Ticks(80);
        QVERIFY(!target->Partner());
        QCOMPARE(source->Left(), 600);
        QCOMPARE(double(target->Contents().Total()), 40.0);
        QVERIFY(Near(target->Contents().Concentration(), 25));
        QVERIFY(Near(target->Contents().Density(), (30 + 10 * 0.79L) / 40));
    }

    // What is refused at drag-over; the two drops that no table row covers are among them, so a drop
    // that is accepted always pours.
    void refusals() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        QVERIFY(!cylinder->CanAccept(cylinder));
        QVERIFY(!cylinder->CanAccept(b.Salt(40, 400)));

        TGlass250ml* drySalt = b.Beaker(600, 100);
        b.Pour(b.Salt(40, 400), drySalt, 100);
        QCOMPARE(int(drySalt->Contents().Code()), 4);
        QVERIFY(!cylinder->CanAccept(drySalt));
        b.RightDrag(drySalt, cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(drySalt->Working(), 0);
        QCOMPARE(b.clock.RunningTimers(), 0);

        TGlass250ml* ethanolOverSalt = b.Beaker(600, 450);
        b.Pour(b.Ethanol(40, 20), ethanolOverSalt, 20);
        b.Pour(b.Salt(40, 400), ethanolOverSalt, 10);
        QCOMPARE(int(ethanolOverSalt->Contents().Code()), 9);
        QVERIFY(cylinder->CanAccept(ethanolOverSalt));
        b.Pour(b.Water(40, 20), cylinder, 10);
        b.Pour(b.Ethanol(40, 20), cylinder, 10);
        QCOMPARE(int(cylinder->Contents().Code()), 12);
        QVERIFY(!cylinder->CanAccept(ethanolOverSalt));

        // A busy bottle, a vessel holding a pycnometer, and any source onto a cylinder that is receiving.
        TCylinder100ml* other = b.Cylinder(150, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, other);
        QVERIFY(!cylinder->CanAccept(bottle));
        QVERIFY(!other->CanAccept(b.Water(40, 200)));
        b.Ticks(4);
        b.LeftClick(other);
        TProbeDouble probe(&b.bench);
        b.Place(&probe, 800, 20);
        b.RightDrag(&probe, other);
        QCOMPARE(other->Pycnometer(), &probe);
        QVERIFY(!cylinder->CanAccept(other));
        QVERIFY(!drySalt->CanAccept(other));
    }

    // Without a timer the bottle still lies over the cylinder, but nothing moves until the click.
    void timerRefused() {
        TBeakerBench b;
        b.clock.RefuseTimers = true;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("No more Timers")}));
        QCOMPARE(bottle->Working(), 1);
        b.Ticks(10);
        QCOMPARE(double(cylinder->Contents().Total()), 0.0);
        b.LeftClick(cylinder);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(b.sound.Playing, QString());
    }

    // The pycnometer stands centred with its lower edge 60 pixels above the cylinder's, the rod 3
    // pixels right of centre on the bottom; both go behind the cylinder, and every step is shown.
    void pycnometerAndRodStandInside() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        QVERIFY(!cylinder->CanAccept(&probe)); // nothing to dip into
        QVERIFY(!cylinder->CanAccept(&rod));
        b.Pour(b.Water(40, 20), cylinder, 80);
        b.RightDrag(&probe, cylinder);
        b.RightDrag(&rod, cylinder);
        QCOMPARE(cylinder->Pycnometer(), &probe);
        QCOMPARE(probe.Vessel(), static_cast<TMeasuredVessel*>(cylinder));
        QCOMPARE(probe.Left(), 300 + (65 - 32) / 2);
        QCOMPARE(probe.Top() + probe.Height(), 300 + 221 - 60);
        QCOMPARE(rod.Left(), 300 + (65 - 7) / 2 + 3);
        QCOMPARE(rod.Top() + rod.Height(), 300 + 221 - 5);
        QCOMPARE(rod.StirOns, 1);
        QCOMPARE(probe.Values, std::vector<long double>({0.0L}));
        QCOMPARE(b.bench.Controls().front(), static_cast<TGraphicControl*>(&rod));
        QVERIFY(!cylinder->CanAccept(new TProbeDouble(&b.bench)));

        b.RightDrag(b.Ethanol(40, 20), cylinder);
        b.Ticks(10);
        QCOMPARE(probe.Values.size(), std::size_t(11));
        QVERIFY(Near(probe.Values.back(), 5 * 100 / 45.0L));
    }

    // One left click does one thing: stop the fill, then take it off the balance (back where its drag
    // onto the balance began, with what stands in it), then release the pycnometer, then the rod; only
    // then does it move. On the balance it cannot be right-dragged, and its mass is pushed every tick.
    void leftClickPrecedence() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        b.Pour(b.Water(40, 20), cylinder, 20);
        TProbeDouble probe(&b.bench);
        TRodDouble rod(&b.bench);
        b.Place(&probe, 700, 20);
        b.Place(&rod, 800, 20);
        b.RightDrag(&probe, cylinder);
        b.RightDrag(&rod, cylinder);
        TBalanceDouble balance(&b.bench);
        b.Place(&balance, 600, 500);
        b.RightClick(cylinder); // saves the rest position (300, 300)
        cylinder->SetBalance(&balance);
        cylinder->SetBounds(640, 279, cylinder->Width(), cylinder->Height());

        b.RightDrag(cylinder, b.Bin(20, 600));
        QVERIFY(OnBench(b.bench, cylinder));

        b.RightDrag(b.Water(40, 20), cylinder);
        b.Ticks(2);
        QCOMPARE(balance.Masses.size(), std::size_t(2));
        QCOMPARE(double(balance.Masses.back()), 111.0);
        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(cylinder->Balance(), &balance);

        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Balance());
        QCOMPARE(balance.Returns, 1);
        QCOMPARE(cylinder->Left(), 300);
        QCOMPARE(probe.Left(), 300 + (65 - 32) / 2);
        QCOMPARE(rod.Left(), 300 + (65 - 7) / 2 + 3);

        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Pycnometer());
        QCOMPARE(probe.Returns, 1);
        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Rod());
        QCOMPARE(rod.Returns, 1);
        QCOMPARE(cylinder->Left(), 300);

        b.LeftDrag(cylinder, 30, 40);
        QCOMPARE(cylinder->Left(), 330);
        QCOMPARE(cylinder->RestLeft, 330);
        QCOMPARE(cylinder->RestTop, 340);
    }

    // A balance that lets the cylinder go mid-fill sends it the return message: the source goes back,
    // and the cylinder's timer and sound stop with the transfer, so the bench is at rest.
    void aReturnMessageEndsAFillAndItsTimer() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        b.Ticks(3);
        cylinder->Perform(WM_USER, 0, 0);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(cylinder->TransferMode(), TTransferMode::Idle);
        QCOMPARE(double(cylinder->Contents().Total()), 1.5);
    }

    // Thrown into the waste bin, the cylinder takes the pycnometer and the rod standing in it along.
    void thrownAwayWithWhatStandsInIt() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        b.Pour(b.Water(40, 20), cylinder, 20);
        auto* probe = b.Place(new TProbeDouble(&b.bench), 700, 20);
        auto* rod = b.Place(new TRodDouble(&b.bench), 800, 20);
        b.RightDrag(probe, cylinder);
        b.RightDrag(rod, cylinder);
        b.RightDrag(cylinder, b.Bin(20, 550));
        QVERIFY(!OnBench(b.bench, cylinder));
        QVERIFY(!OnBench(b.bench, probe));
        QVERIFY(!OnBench(b.bench, rod));
    }

    // Without its picture the cylinder says so and is the 64 by 64 outlined box, which still fills, and
    // goes into the bin.
    void pictureMissing() {
        TBeakerBench b;
        Pictures::SetHidden({QStringLiteral("cylinder100ml_up7")});
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        Pictures::SetHidden({});
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("Cylinder100ml image not loaded")}));
        QVERIFY(!cylinder->PicturesLoaded());
        QCOMPARE(cylinder->Width(), 64);
        QCOMPARE(cylinder->Height(), 64);
        b.Pour(b.Water(40, 20), cylinder, 10);
        QCOMPARE(double(cylinder->Contents().Total()), 5.0);
        QCOMPARE(SurfacePixel(cylinder, 0, 30), clBlack);
        QCOMPARE(SurfacePixel(cylinder, 30, 30), clWhite);
        b.RightDrag(cylinder, b.Bin(20, 550));
        QVERIFY(!OnBench(b.bench, cylinder));
    }

    // What shows: the surface line on the scale while it stands, the fan about the mouth while it lies.
    void theSurfaceLineShows() {
        TBeakerBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        b.Pour(b.Water(40, 20), cylinder, 100);
        QCOMPARE(SurfacePixel(cylinder, 30, 116), clBlack);
        QCOMPARE(SurfacePixel(cylinder, 30, 115), clWhite);
        TGlass250ml* beaker = b.Beaker(600, 450);
        b.RightDrag(cylinder, beaker);
        b.Ticks(80); // 10 ml left: the surface from the mouth to (226, 25)
        QCOMPARE(SurfacePixel(cylinder, 226, 25), clBlack);
        QCOMPARE(SurfacePixel(cylinder, 15, 44), clBlack);
        b.Ticks(20);
        QCOMPARE(cylinder->Working(), 0);
        QCOMPARE(SurfacePixel(cylinder, 30, 215), clWhite);
    }
};

QTEST_MAIN(Cylinder100mlTransferTest)
#include "Cylinder100mlTransferTest.moc"
