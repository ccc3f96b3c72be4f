// The 10 ml cylinder on a bench, driven by mouse gestures and the manual clock: filling from a bottle and
// from another cylinder, what it refuses, the exact stop at 10 ml, the click that interrupts, the source
// lying tilted with its stream and its return, the missing timer and the waste bin.
#include "bench/ReagentContainer.h"
#include "bench/Reagents.h"
#include "bench/WastesBox.h"
#include "dissolving/Cylinder10ml.h"
#include "dissolving/MiscibilityForm.h"
#include "platform/Bench.h"
#include "platform/Pictures.h"
#include "tests/support/BenchFixture.h"

#include <QtTest>

#include <cmath>

namespace {

class TCylinderBench : public TBenchFixture {
public:
    TCylinderBench() : TBenchFixture(900, 700) {}

    // As the lab's menu entry "Ογκομετρικός κύλινδρος 10ml" makes it, then put at (left, top).
    TCylinder10ml* Cylinder(int left, int top) {
        for (const TMenuEntry& entry : MiscibilityLabSetup().Menu) {
            if (entry.Name != QLatin1String("CMCylinder10ml") || !entry.Create) continue;
            return Place(dynamic_cast<TCylinder10ml*>(entry.Create(&bench)), left, top);
        }
        return nullptr;
    }
    TReagentContainer* Water(int left, int top) { return Reagent(NewWaterBottle, left, top); }
    TReagentContainer* Ethanol(int left, int top) { return Reagent(NewEthanolBottle, left, top); }
    TReagentContainer* Salt(int left, int top) { return Reagent(NewNaClBox, left, top); }
    TWastesBox* Bin(int left, int top) {
        return Place(new TWastesBox(&bench, QStringLiteral("WASTEBOX2"), MiscibilityLabSetup().BinRules),
                     left, top);
    }

    // A cylinder that has been filled from a fresh bottle for that many ticks, the bottle gone again.
    TCylinder10ml* Holding(TReagentContainer* (TCylinderBench::*bottle)(int, int), int ticks, int left,
                           int top) {
        TCylinder10ml* cylinder = Cylinder(left, top);
        TReagentContainer* source = (this->*bottle)(left + 200, top);
        RightDrag(source, cylinder);
        Ticks(ticks);
        if (cylinder->Partner()) LeftClick(cylinder);
        bench.Destroy(source);
        return cylinder;
    }

    template <class TItem> TItem* Place(TItem* item, int left, int top) {
        if (item) item->SetBounds(left, top, item->Width(), item->Height());
        return item;
    }

private:
    TReagentContainer* Reagent(TBenchItem* (*create)(TBench*), int left, int top) {
        return Place(dynamic_cast<TReagentContainer*>(create(&bench)), left, top);
    }
};

bool Near(long double a, long double b) {
    return std::fabs(a - b) < 1e-12L;
}

} // namespace

class Cylinder10mlTransferTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryMakesAnEmptyCylinder() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Cylinder(1, 1);
        QVERIFY(cylinder);
        QVERIFY(cylinder->PicturesLoaded());
        QCOMPARE(cylinder->Width(), 44);
        QCOMPARE(cylinder->Height(), 105);
        QCOMPARE(cylinder->Contents().Code(), TMatterCode::Empty);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::Idle);
        QVERIFY(!cylinder->ShowHint());
        QVERIFY(b.messages.Shown.isEmpty());
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // The bottle lies over the cylinder's mouth and gives half a millilitre a tick; the cylinder stops at
    // exactly 10 ml on the tick that finds no room, and the bottle goes back with the rest.
    void fillingFromABottleStopsAtTen() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);

        QCOMPARE(cylinder->Partner(), bottle);
        QCOMPARE(bottle->PourTarget(), cylinder);
        QCOMPARE(bottle->Working(), 1);
        QCOMPARE(bottle->Left(), cylinder->Left() + 17);
        QCOMPARE(bottle->Top() + bottle->Height(), cylinder->Top() - 1);
        QCOMPARE(cylinder->TransferMode(), TTransferMode::LiquidIn);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));
        QCOMPARE(cylinder->Hint(), QStringLiteral("Νερό"));
        QVERIFY(cylinder->ShowHint());
        QCOMPARE(cylinder->Contents().Material().Caption, std::string("Νερό"));

        b.Ticks(1);
        QCOMPARE(cylinder->Contents().Volume(), 0.5L);
        QCOMPARE(bottle->Amount(), 249.5L);
        b.Ticks(19);
        QCOMPARE(cylinder->Contents().Volume(), 10.0L);
        QCOMPARE(cylinder->Partner(), bottle);
        b.Ticks(1);
        QVERIFY(!cylinder->Partner());
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Top(), 20);
        QCOMPARE(bottle->Amount(), 240.0L);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(LastSound(b.sound), QStringLiteral("stop"));
        QCOMPARE(cylinder->Contents().Volume(), 10.0L);
        QVERIFY(!cylinder->CanAccept(b.Water(600, 20)));
        // The column reaches the 10 ml mark, its black surface on it.
        QCOMPARE(SurfacePixel(cylinder, 18, 21), clBlack);
        QCOMPARE(SurfacePixel(cylinder, 25, 22), clWhite);
    }

    // 9.8 ml of water takes 0.2 ml in one tick and the transfer ends there.
    void nearlyFullTakesWhatFits() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Holding(&TCylinderBench::Water, 20, 300, 300);
        cylinder->Contents().SetVolume(9.8L);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        b.Ticks(1);
        QCOMPARE(cylinder->Contents().Volume(), 10.0L);
        QVERIFY(Near(bottle->Amount(), 250 - (10 - 9.8L)));
        QVERIFY(!cylinder->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(b.clock.RunningTimers(), 0);
    }

    // One liquid at a time: 3 ml of water refuses ethanol and takes water; emptied, it takes ethanol and
    // names it. Nothing but bottles and 10 ml cylinders that are free and hold something comes in.
    void whatItTakes() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Holding(&TCylinderBench::Water, 6, 300, 300);
        QCOMPARE(cylinder->Contents().Volume(), 3.0L);
        TReagentContainer* ethanol = b.Ethanol(40, 20);
        TReagentContainer* water = b.Water(140, 20);
        QVERIFY(!cylinder->CanAccept(ethanol));
        QVERIFY(cylinder->CanAccept(water));
        b.RightDrag(ethanol, cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(ethanol->Working(), 0);

        QVERIFY(!cylinder->CanAccept(b.Salt(600, 20)));
        QVERIFY(!cylinder->CanAccept(cylinder));
        QVERIFY(!cylinder->CanAccept(b.Cylinder(600, 300)));
        TReagentContainer* dry = b.Water(700, 20);
        dry->SetAmount(0);
        QVERIFY(!cylinder->CanAccept(dry));

        cylinder->Contents().SetVolume(0);
        QVERIFY(cylinder->CanAccept(ethanol));
        b.RightDrag(ethanol, cylinder);
        QCOMPARE(cylinder->Hint(), QStringLiteral("Αιθανόλη"));
        QCOMPARE(cylinder->Contents().Code(), TMatterCode::Ethanol);
        // While one pours in, nothing else does, and the bottle busy here is refused elsewhere.
        QVERIFY(!cylinder->CanAccept(water));
        QVERIFY(!b.Cylinder(500, 300)->CanAccept(ethanol));
    }

    // A click on the cylinder while it fills stops at once: the bottle returns with the rest, the sound
    // and the timer stop, and the click starts no move.
    void clickInterrupts() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Ethanol(40, 20);
        b.RightDrag(bottle, cylinder);
        b.Ticks(7);
        b.LeftClick(cylinder);
        QVERIFY(!cylinder->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(bottle->Left(), 40);
        QCOMPARE(bottle->Amount(), 246.5L);
        QCOMPARE(b.sound.Playing, QString());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(cylinder->Left(), 300);
        b.Ticks(5);
        QCOMPARE(cylinder->Contents().Volume(), 3.5L);
        // At rest again it moves with the left button.
        b.LeftDrag(cylinder, 30, 10);
        QCOMPARE(cylinder->Left(), 330);
        QCOMPARE(cylinder->RestLeft, 330);
    }

    // 5 ml of ethanol from one cylinder into another at a quarter millilitre a tick: the source lies
    // tilted over the target with its stream flickering, and goes back upright to its place when empty.
    void cylinderToCylinder() {
        TCylinderBench b;
        TCylinder10ml* source = b.Holding(&TCylinderBench::Ethanol, 10, 100, 300);
        TCylinder10ml* target = b.Cylinder(400, 300);
        QCOMPARE(source->Contents().Volume(), 5.0L);
        b.RightDrag(source, target);

        QCOMPARE(target->Partner(), source);
        QCOMPARE(source->Partner(), target);
        QCOMPARE(source->Working(), 1);
        QCOMPARE(source->TransferMode(), TTransferMode::LiquidOut);
        QCOMPARE(source->Width(), 115);
        QCOMPARE(source->Height(), 47);
        QCOMPARE(source->Left(), target->Left() + 17);
        QCOMPARE(source->Top() + source->Height(), target->Top() - 1);
        QCOMPARE(target->Hint(), QStringLiteral("Αιθανόλη"));
        // The source's record, taken over whole from its bottle, is taken over whole again.
        QVERIFY(!source->Contents().Material().Caption.empty());
        QCOMPARE(target->Contents().Material().Caption, source->Contents().Material().Caption);
        QCOMPARE(target->Contents().Material().State, TMatterState::Liquid);
        QCOMPARE(b.sound.Playing, QStringLiteral("pourliq.wav"));

        // Each tick redraws the tilted source once, so its stream shows the other picture.
        const int frame = source->StreamFrame();
        b.Ticks(1);
        QCOMPARE(target->Contents().Volume(), 0.25L);
        QCOMPARE(source->Contents().Volume(), 4.75L);
        QCOMPARE(source->StreamFrame(), 3 - frame);
        b.Ticks(1);
        QCOMPARE(source->StreamFrame(), frame);
        // The stream leaves the mouth; the surface fans from the lip.
        QCOMPARE(SurfacePixel(source, 9, 26), clBlack);
        QCOMPARE(SurfacePixel(source, 15, 26), clBlack);

        // A busy source ignores the mouse.
        b.LeftDrag(source, 50, 50);
        QCOMPARE(source->Left(), target->Left() + 17);

        // The twentieth quarter empties the source; the next tick finds it dry and ends.
        b.Ticks(18);
        QCOMPARE(source->Contents().Volume(), 0.0L);
        QCOMPARE(target->Partner(), source);
        b.Ticks(1);
        QVERIFY(!target->Partner());
        QVERIFY(!source->Partner());
        QCOMPARE(source->Working(), 0);
        QCOMPARE(source->TransferMode(), TTransferMode::Idle);
        QCOMPARE(source->Width(), 44);
        QCOMPARE(source->Left(), 100);
        QCOMPARE(source->Top(), 300);
        QCOMPARE(target->Contents().Volume(), 5.0L);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QCOMPARE(b.sound.Playing, QString());
        // Emptied, the source keeps its record but shows no column and no tooltip.
        QCOMPARE(source->Contents().Code(), TMatterCode::Ethanol);
        QVERIFY(!source->ShowHint());
        QCOMPARE(SurfacePixel(source, 18, 100), clWhite);
    }

    // Without a timer nothing moves; the click still returns the bottle and silences the sound.
    void timerRefused() {
        TCylinderBench b;
        b.clock.RefuseTimers = true;
        TCylinder10ml* cylinder = b.Cylinder(300, 300);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("No more Timers")}));
        b.Ticks(5);
        QCOMPARE(cylinder->Contents().Volume(), 0.0L);
        QCOMPARE(bottle->Working(), 1);
        b.LeftClick(cylinder);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(b.sound.Playing, QString());
    }

    // Without its tilted picture a source cylinder says so and pours as a 64 by 64 box; back upright it
    // has its picture again.
    void tiltedPictureMissing() {
        TCylinderBench b;
        TCylinder10ml* source = b.Holding(&TCylinderBench::Water, 4, 100, 300);
        TCylinder10ml* target = b.Cylinder(400, 300);
        Pictures::SetHidden({QStringLiteral("cylinder10ml_down")});
        b.RightDrag(source, target);
        Pictures::SetHidden({});
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("Cylinder10ml image not loaded")}));
        QCOMPARE(source->Width(), 64);
        QCOMPARE(source->Height(), 64);
        b.Ticks(9);
        QCOMPARE(target->Contents().Volume(), 2.0L);
        QCOMPARE(source->Working(), 0);
        QVERIFY(source->PicturesLoaded());
        QCOMPARE(source->Height(), 105);
    }

    // A cylinder being filled cannot be dragged anywhere, the bin included; a free one goes into the bin.
    void wasteBin() {
        TCylinderBench b;
        TCylinder10ml* cylinder = b.Cylinder(300, 300);
        TWastesBox* bin = b.Bin(20, 550);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, cylinder);
        b.RightDrag(cylinder, bin);
        QVERIFY(OnBench(b.bench, cylinder));
        b.LeftClick(cylinder);
        b.RightDrag(cylinder, bin);
        QVERIFY(!OnBench(b.bench, cylinder));
        QCOMPARE(b.clock.RunningTimers(), 0);
    }
};

QTEST_MAIN(Cylinder10mlTransferTest)
#include "Cylinder10mlTransferTest.moc"
