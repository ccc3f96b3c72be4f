// Tests of the pycnometer on a bench: its texts by what the vessel holds, a reading that follows the
// salt and stops at saturation, being taken out, being busy in a vessel, the beaker's click precedence
// with the real balance and probe, and the texts centred in its display.
#include "MeasuringTestBench.h"

#include "platform/Pictures.h"
#include "solutions/PycnometerDrawing.h"

#include <QtTest>

class PycnometerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseGreekNumbers(); }

    // Millilitres of water and of ethanol poured into the beaker before the probe is dipped in; none of
    // either leaves the probe standing free.
    void texts_data() {
        QTest::addColumn<int>("water");
        QTest::addColumn<int>("ethanol");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addRow("new probe") << 0 << 0 << "0,0"
                                   << "";
        QTest::addRow("water") << 20 << 0 << "0,0"
                               << "%w/v";
        QTest::addRow("water with ethanol") << 80 << 20 << "20,0"
                                            << "%v/v";
        QTest::addRow("ethanol") << 0 << 30 << "100,0"
                                 << "%v/v";
    }
    void texts() {
        QFETCH(int, water);
        QFETCH(int, ethanol);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        TMeasuringBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        TPycnometer* probe = b.Pycnometer(700, 20);
        if (water > 0) b.Pour(b.Water(40, 20), beaker, water * 2);
        if (ethanol > 0) b.Pour(b.Ethanol(40, 20), beaker, ethanol * 2);
        if (water + ethanol > 0) {
            b.RightDrag(probe, beaker);
            QCOMPARE(probe->Vessel(), static_cast<TMeasuredVessel*>(beaker));
        }
        QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), value);
        QCOMPARE(probe->Unit(), unit);
    }

    // Salt tipped into 10 ml of water: the reading rises with every tick and stops at 36 g per 100 ml.
    void followsSaltUpToSaturation() {
        TMeasuringBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TPycnometer* probe = b.Pycnometer(700, 20);
        b.RightDrag(probe, beaker);
        b.RightDrag(b.Salt(40, 400), beaker);
        long double last = probe->Reading();
        for (int tick = 0; tick < 5; ++tick) {
            b.Ticks(1);
            QVERIFY(probe->Reading() > last);
            last = probe->Reading();
        }
        b.Ticks(300);
        QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), QStringLiteral("36,0"));
        QCOMPARE(probe->Unit(), QStringLiteral("%w/v"));
    }

    // A click on the beaker takes the probe out: back where it was last put down with the left button,
    // 0 and no unit. Until then it is busy: it neither moves nor drags, and takes nothing dropped on it.
    void takenOutByAClick() {
        TMeasuringBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TPycnometer* probe = b.Pycnometer(700, 20);
        b.LeftDrag(probe, 10, 5);
        QCOMPARE(probe->Left(), 710);
        b.RightDrag(probe, beaker);
        const int left = probe->Left(), top = probe->Top();
        b.LeftDrag(probe, 30, 30);
        QCOMPARE(probe->Left(), left);
        QCOMPARE(probe->Top(), top);
        b.RightDrag(probe, b.Bin(20, 550));
        QVERIFY(OnBench(b.bench, probe));
        QVERIFY(!b.bench.Dragging());
        TGlass250ml* other = b.Beaker(500, 300);
        b.Pour(b.Water(40, 20), other, 20);
        b.RightDrag(other, probe);
        QVERIFY(!other->Partner());
        QCOMPARE(other->Left(), 500);

        b.LeftClick(beaker);
        QVERIFY(!probe->Vessel());
        QVERIFY(!beaker->Pycnometer());
        QCOMPARE(probe->Left(), 710);
        QCOMPARE(probe->Top(), 25);
        QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), QStringLiteral("0,0"));
        QVERIFY(probe->Unit().isEmpty());

        // Never put down, it goes back to (0, 0) when pressed.
        TPycnometer* fresh = b.Pycnometer(700, 300);
        b.bench.MousePress(TMouseButton::mbLeft, TBenchFixture::Centre(fresh));
        QCOMPARE(fresh->Left(), 0);
        QCOMPARE(fresh->Top(), 0);
    }

    // On a balance with a probe in it and water pouring in, each click on the beaker does one thing:
    // it stops the pouring, takes the beaker off the balance, takes the probe out, and only then moves it.
    // Thrown away, the beaker takes its probe with it.
    void beakerClickPrecedence() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(400, 450);
        TGlass250ml* beaker = b.Beaker(100, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TPycnometer* probe = b.Pycnometer(700, 20);
        b.RightDrag(probe, beaker);
        b.RightDrag(beaker, balance);
        balance->SetSwitchedOn(1);
        TReagentContainer* bottle = b.Water(40, 20);
        b.RightDrag(bottle, beaker);
        b.Ticks(2);
        QCOMPARE(double(balance->Reading()), 111.0);

        b.LeftClick(beaker);
        QVERIFY(!beaker->Partner());
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(balance->Vessel(), static_cast<TMeasuredVessel*>(beaker));

        b.LeftClick(beaker);
        QVERIFY(!balance->Vessel());
        QVERIFY(!beaker->Balance());
        QCOMPARE(double(balance->Reading()), 0.0);
        QCOMPARE(beaker->Left(), 100);
        QCOMPARE(probe->Left(), 100 + (85 - 32) / 2);
        QCOMPARE(probe->Vessel(), static_cast<TMeasuredVessel*>(beaker));

        b.LeftClick(beaker);
        QVERIFY(!probe->Vessel());
        QCOMPARE(probe->Left(), 0);
        QCOMPARE(beaker->Left(), 100);

        b.LeftDrag(beaker, 20, 10);
        QCOMPARE(beaker->Left(), 120);

        b.RightDrag(probe, beaker);
        b.RightDrag(beaker, b.Bin(20, 550));
        QVERIFY(!OnBench(b.bench, beaker));
        QVERIFY(!OnBench(b.bench, probe));
        QVERIFY(OnBench(b.bench, balance));
    }

    // Without its picture the probe says so and is the 64 by 64 box, which can still be dipped in.
    void pictureMissing() {
        TMeasuringBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        Pictures::SetHidden({QStringLiteral("pycnometer7")});
        TPycnometer* probe = b.Pycnometer(700, 20);
        Pictures::SetHidden({});
        QCOMPARE(b.messages.Shown, QStringList({QStringLiteral("Pycnometer image not loaded")}));
        QCOMPARE(probe->Width(), 64);
        QCOMPARE(probe->Height(), 64);
        b.RightDrag(probe, beaker);
        QCOMPARE(probe->Vessel(), static_cast<TMeasuredVessel*>(beaker));
        QCOMPARE(probe->Unit(), QStringLiteral("%w/v"));
        QCOMPARE(SurfacePixel(probe, 30, 30), clWhite);
    }

    // Both texts centred on x 16.5, the value from y 4 and the unit from y 17; a value too wide for the
    // window leaves nothing behind on the frame once a narrower one replaces it.
    void drawing() {
        TMeasuringBench b;
        TGlass250ml* beaker = b.Beaker(300, 300);
        b.Pour(b.Water(40, 20), beaker, 20);
        TPycnometer* probe = b.Pycnometer(700, 20);
        QVERIFY(probe->PicturesLoaded());
        QCOMPARE(probe->Width(), 32);
        QCOMPARE(probe->Height(), 200);
        b.RightDrag(probe, beaker);

        const TRect valueRows = Rect(0, PycnometerDrawing::ValueTop, 32, PycnometerDrawing::UnitTop);
        const TRect unitRows = Rect(0, PycnometerDrawing::UnitTop, 32, 30);
        for (const TRect& rows : {valueRows, unitRows}) {
            const TRect ink = InkIn(probe, rows);
            QVERIFY(ink.Width() > 5);
            QVERIFY2(std::abs(ink.Left + ink.Right - 33) <= 3,
                     qPrintable(QStringLiteral("ink from x %1 to %2").arg(ink.Left).arg(ink.Right)));
            QVERIFY(ink.Top >= rows.Top);
        }

        TBitmap picture;
        QVERIFY(picture.LoadFromResourceName(QStringLiteral("Pycnometer7")));
        probe->ShowValue(123456.7L);
        probe->ShowValue(0);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 32; ++x) {
                if (PycnometerDrawing::Window.Contains(TPoint{x, y})) continue;
                QCOMPARE(SurfacePixel(probe, x, y), picture.Canvas.Pixel(x, y));
            }
    }
};

QTEST_MAIN(PycnometerTest)
#include "PycnometerTest.moc"
