// Tests of the balance on a bench: weighing a beaker while it fills, letting it go, the switch, the
// places on the pan, what it refuses, and the reading centred in its display.
#include "MeasuringTestBench.h"

#include "platform/Pictures.h"
#include "solutions/BalanceDrawing.h"

#include <QtTest>

namespace {

constexpr TColor Lime = RGB(0, 255, 0);

} // namespace

class BalanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseGreekNumbers(); }

    // The reading follows the beaker's mass every tick while water pours in, also while the balance is
    // off; a click on the balance stops the pouring, sends the beaker back to where its drag began and
    // reads 0, and nothing is left ticking or sounding.
    void followsAFillAndDropsToZeroOnRelease() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        TGlass250ml* beaker = b.Beaker(100, 100);
        QCOMPARE(balance->SwitchedOn(), 0);
        b.RightDrag(beaker, balance);
        QCOMPARE(balance->Vessel(), static_cast<TMeasuredVessel*>(beaker));
        QCOMPARE(beaker->Balance(), balance);
        QCOMPARE(double(balance->Reading()), 100.0);
        QCOMPARE(BalanceDrawing::ReadingText(balance->Reading()), QStringLiteral("100,00 g"));

        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        for (int tick = 1; tick <= 4; ++tick) {
            b.Ticks(1);
            QCOMPARE(double(balance->Reading()), double(beaker->Contents().Mass()));
        }
        QCOMPARE(double(balance->Reading()), 102.0);
        b.LeftClickAt(balance, BalanceDrawing::Switch.Left, BalanceDrawing::Switch.Top);
        b.Ticks(2);
        QCOMPARE(balance->SwitchedOn(), 1);
        QCOMPARE(BalanceDrawing::ReadingText(balance->Reading()), QStringLiteral("103,00 g"));

        b.LeftClick(balance);
        QVERIFY(!balance->Vessel());
        QVERIFY(!beaker->Balance());
        QVERIFY(!beaker->Partner());
        QCOMPARE(double(balance->Reading()), 0.0);
        QCOMPARE(beaker->Left(), 100);
        QCOMPARE(beaker->Top(), 100);
        QCOMPARE(bottle->Working(), 0);
        QVERIFY(!bottle->PourTarget());
        QCOMPARE(b.clock.RunningTimers(), 0);
        QVERIFY(b.sound.Playing.isEmpty());
        // It had never been moved, and stays where it stood.
        QCOMPARE(balance->Left(), 400);
        QCOMPARE(balance->Top(), 400);
        const long double mass = beaker->Contents().Mass();
        b.Ticks(5);
        QCOMPARE(double(beaker->Contents().Mass()), double(mass));
    }

    // A vessel let go by the balance had nothing pouring into it, so the sound of a pour elsewhere on
    // the bench goes on.
    void lettingAVesselGoLeavesAnotherPourSounding() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        TGlass250ml* weighed = b.Beaker(100, 100);
        b.RightDrag(weighed, balance);
        TGlass250ml* filled = b.Beaker(650, 150);
        b.RightDrag(b.Water(650, 450), filled);
        b.Ticks(1);
        const QString pouring = b.sound.Playing;
        QVERIFY(!pouring.isEmpty());

        b.LeftClick(balance);
        QVERIFY(!weighed->Balance());
        QCOMPARE(b.sound.Playing, pouring);
        QVERIFY(filled->Partner());
    }

    // Inside the switch rectangle (both ends in) a click toggles the display and keeps the vessel on the
    // pan, and the pointer is a hand there; just outside it the click lets the vessel go.
    void switchRectangle_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("onSwitch");
        QTest::addRow("top left corner") << 85 << 62 << true;
        QTest::addRow("bottom right corner") << 120 << 78 << true;
        QTest::addRow("left of it") << 84 << 70 << false;
        QTest::addRow("right of it") << 121 << 70 << false;
        QTest::addRow("above it") << 100 << 61 << false;
        QTest::addRow("below it") << 100 << 79 << false;
    }
    void switchRectangle() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, onSwitch);
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        TGlass250ml* beaker = b.Beaker(100, 100);
        b.RightDrag(beaker, balance);

        b.bench.MouseMove(TPoint{balance->Left() + x, balance->Top() + y});
        QCOMPARE(b.bench.CurrentCursor(), onSwitch ? TCursor::crHandPoint : TCursor::crDefault);
        b.LeftClickAt(balance, x, y);
        QCOMPARE(balance->SwitchedOn(), onSwitch ? 1 : 0);
        QCOMPARE(balance->Vessel() != nullptr, onSwitch);
        QCOMPARE(beaker->Left(), onSwitch ? 400 + (145 - 85) / 2 - 7 : 100);
        if (!onSwitch) return;
        b.LeftClickAt(balance, x, y);
        QCOMPARE(balance->SwitchedOn(), 0);
        QCOMPARE(double(balance->Reading()), 100.0);
    }

    // The vessel stands on the pan by its kind, with what stands in it on its centre line; the beaker
    // puts its rod back beside the line once it is off the balance.
    void placesOnThePan() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        TGlass250ml* beaker = b.Beaker(100, 100);
        b.Pour(b.Water(40, 20), beaker, 20);
        TPycnometer* probe = b.Pycnometer(700, 20);
        TRodDouble rod(&b.bench);
        b.Place(&rod, 800, 20);
        b.RightDrag(probe, beaker);
        b.RightDrag(&rod, beaker);
        b.RightDrag(beaker, balance);
        const int left = 400 + (145 - 85) / 2 - 7, top = 400 - 96;
        QCOMPARE(beaker->Left(), left);
        QCOMPARE(beaker->Top(), top);
        QCOMPARE(probe->Left(), left + (85 - 32) / 2);
        QCOMPARE(probe->Top(), top + 96 - 200 - 5);
        QCOMPARE(rod.Left(), left + (85 - 7) / 2);
        QCOMPARE(rod.Top(), top + 96 - 250 - 5);
        b.LeftClick(beaker);
        QVERIFY(!balance->Vessel());
        QCOMPARE(beaker->Left(), 100);
        QCOMPARE(rod.Left(), 100 + (85 - 7) / 2 + 12);

        TCylinderDouble cylinder(&b.bench);
        b.Place(&cylinder, 100, 300);
        TPycnometer* second = b.Pycnometer(700, 300);
        cylinder.Probe = second;
        b.RightDrag(&cylinder, balance);
        QCOMPARE(balance->Vessel(), static_cast<TMeasuredVessel*>(&cylinder));
        QCOMPARE(cylinder.BalanceSet, balance);
        QCOMPARE(double(balance->Reading()), 200.0);
        QCOMPARE(cylinder.Left(), 400 + (145 - 40) / 2);
        QCOMPARE(cylinder.Top(), 400 - 240);
        QCOMPARE(second->Left(), cylinder.Left() + (40 - 32) / 2);
        QCOMPARE(second->Top(), cylinder.Top() + 240 - 200 - 60);
        b.LeftClick(balance);
        QVERIFY(!cylinder.BalanceSet);
        QCOMPARE(cylinder.Left(), 100);
    }

    // One vessel at a time, and only a free beaker or cylinder; a loaded balance cannot be dragged, so
    // it cannot go into the bin, while an empty one can.
    void refusals() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        TGlass250ml* beaker = b.Beaker(100, 100);
        TGlass250ml* other = b.Beaker(100, 250);
        QVERIFY(!balance->CanAccept(balance));
        QVERIFY(!balance->CanAccept(b.Water(600, 20)));
        QVERIFY(!balance->CanAccept(b.Salt(600, 200)));
        QVERIFY(!balance->CanAccept(b.Pycnometer(700, 20)));
        b.RightDrag(b.Water(40, 20), other);
        QVERIFY(!balance->CanAccept(other)); // it is being filled
        b.LeftClick(other);
        QVERIFY(balance->CanAccept(other));

        b.RightDrag(beaker, balance);
        QVERIFY(!balance->CanAccept(other));
        b.RightDrag(other, balance);
        QCOMPARE(other->Left(), 100);
        QVERIFY(!other->Balance());

        TWastesBox* bin = b.Bin(20, 550);
        b.RightDrag(balance, bin);
        QVERIFY(OnBench(b.bench, balance));
        QCOMPARE(balance->Left(), 400);
        b.LeftClick(balance);
        b.RightDrag(balance, bin);
        QVERIFY(!OnBench(b.bench, balance));
        QVERIFY(OnBench(b.bench, beaker));
    }

    // A free balance moves with the left button and keeps where it was put as its rest position.
    void movesWhenEmpty() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        b.LeftDrag(balance, 30, -20);
        QCOMPARE(balance->Left(), 430);
        QCOMPARE(balance->Top(), 380);
        QCOMPARE(balance->RestLeft, 430);
        QCOMPARE(balance->RestTop, 380);
    }

    // Without its picture the balance says so and is the 64 by 64 box, which still weighs a beaker.
    void pictureMissing() {
        TMeasuringBench b;
        Pictures::SetHidden({QStringLiteral("balance7")});
        TBalance* balance = b.Balance(400, 400);
        Pictures::SetHidden({});
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("Balance image not loaded")}));
        QVERIFY(!balance->PicturesLoaded());
        QCOMPARE(balance->Width(), 64);
        QCOMPARE(balance->Height(), 64);
        balance->SetSwitchedOn(1);
        TGlass250ml* beaker = b.Beaker(100, 100);
        b.RightDrag(beaker, balance);
        QCOMPARE(beaker->Left(), 400 + (64 - 85) / 2 - 7);
        QCOMPARE(double(balance->Reading()), 100.0);
        QCOMPARE(SurfacePixel(balance, 30, 30), clWhite);
        QCOMPARE(SurfacePixel(balance, 0, 0), clBlack);
    }

    // Off: the left frame with an empty window and a dark lamp. On: the lamp lit and the reading in bold
    // black, centred in the window from its top.
    void drawing() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 400);
        QVERIFY(balance->PicturesLoaded());
        QCOMPARE(balance->Width(), 145);
        QCOMPARE(balance->Height(), 95);
        const TRect window = BalanceDrawing::Window;
        QCOMPARE(InkIn(balance, window).Width(), 0);
        QCOMPARE(SurfacePixel(balance, 114, 67), clGray);

        balance->SetSwitchedOn(1);
        QCOMPARE(SurfacePixel(balance, 114, 67), Lime);
        for (long double grams : {0.0L, 100.0L, 187.25L}) {
            balance->ShowMass(grams);
            const TRect ink = InkIn(balance, window);
            QVERIFY(ink.Width() > 20);
            const int middle = window.Left + window.Width() / 2;
            QVERIFY2(std::abs((ink.Left + ink.Right) / 2 - middle) <= 2,
                     qPrintable(QStringLiteral("ink from x %1 to %2").arg(ink.Left).arg(ink.Right)));
            QVERIFY(ink.Top >= window.Top);
            QCOMPARE(SurfacePixel(balance, window.Left, window.Top), clAqua);
        }
        QCOMPARE(BalanceDrawing::ReadingText(187.25L), QStringLiteral("187,25 g"));
        QCOMPARE(BalanceDrawing::ReadingText(1234.5L), QStringLiteral("1234,50 g"));

        // The frame outside the window is the picture's, the switch included.
        QCOMPARE(SurfacePixel(balance, window.Left - 1, window.Top), clBlack);
    }
};

QTEST_MAIN(BalanceTest)
#include "BalanceTest.moc"
