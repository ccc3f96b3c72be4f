// The 100 ml cylinder on a bench, driven by mouse gestures and the manual clock: what it does that the
// beaker does not (SolutionVesselTest has what both do): a salt solution from a beaker, pouring itself out
// into a beaker or another cylinder lying on its side, the refusals, the missing picture and the surface
// line it draws.
#include "Glass250mlTestBench.h"

#include "platform/Bench.h"
#include "platform/Pictures.h"
#include "solutions/model/Composition.h"

#include <cmath>

namespace {

bool Near(long double a, long double b) {
    return std::fabs(a - b) < 1e-9L;
}

} // namespace

class Cylinder100mlTransferTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(beaker->Contents().Code(), BeakerCode::Empty);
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
        QCOMPARE(cylinder->Contents().Code(), BeakerCode::Empty);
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
        QCOMPARE(target->Contents().Code(), BeakerCode::WaterEthanol);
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
        QCOMPARE(drySalt->Contents().Code(), BeakerCode::Salt);
        QVERIFY(!cylinder->CanAccept(drySalt));
        b.RightDrag(drySalt, cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(drySalt->Working(), 0);
        QCOMPARE(b.clock.RunningTimers(), 0);

        TGlass250ml* ethanolOverSalt = b.Beaker(600, 450);
        b.Pour(b.Ethanol(40, 20), ethanolOverSalt, 20);
        b.Pour(b.Salt(40, 400), ethanolOverSalt, 10);
        QCOMPARE(ethanolOverSalt->Contents().Code(), BeakerCode::EthanolSalt);
        QVERIFY(cylinder->CanAccept(ethanolOverSalt));
        b.Pour(b.Water(40, 20), cylinder, 10);
        b.Pour(b.Ethanol(40, 20), cylinder, 10);
        QCOMPARE(cylinder->Contents().Code(), BeakerCode::WaterEthanol);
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
