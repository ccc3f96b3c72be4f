// The 100 ml cylinder with the real balance and pycnometer: its mass read on the pan while it fills, its
// release mid-fill leaving nothing ticking, and the probe's texts for its compositions on a Greek desktop.
#include "MeasuringTestBench.h"

#include "solutions/BalanceDrawing.h"
#include "solutions/PycnometerDrawing.h"

class Cylinder100mlMeasuringTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseGreekNumbers(); }

    // Empty it weighs 100 g; the reading follows every tick of a fill; a click on the balance stops the
    // fill, sends the cylinder back to where its drag began and reads 0, and the bench comes to rest.
    void onTheBalance() {
        TMeasuringBench b;
        TBalance* balance = b.Balance(500, 450);
        TCylinder100ml* cylinder = b.Cylinder(200, 100);
        b.RightDrag(cylinder, balance);
        QCOMPARE(balance->Vessel(), static_cast<TMeasuredVessel*>(cylinder));
        QCOMPARE(cylinder->Balance(), balance);
        QCOMPARE(BalanceDrawing::ReadingText(balance->Reading()), QStringLiteral("100,00 g"));
        b.RightDrag(cylinder, b.Bin(20, 550)); // cannot leave the pan by a drag
        QVERIFY(OnBench(b.bench, cylinder));

        TReagentContainer* bottle = b.Ethanol(40, 20);
        b.RightDrag(bottle, cylinder);
        for (int tick = 1; tick <= 3; ++tick) {
            b.Ticks(1);
            QCOMPARE(double(balance->Reading()), double(cylinder->Contents().Mass()));
        }
        b.LeftClick(balance);
        QVERIFY(!balance->Vessel());
        QVERIFY(!cylinder->Balance());
        QVERIFY(!cylinder->Partner());
        QCOMPARE(double(balance->Reading()), 0.0);
        QCOMPARE(cylinder->Left(), 200);
        QCOMPARE(cylinder->Top(), 100);
        QCOMPARE(bottle->Working(), 0);
        QCOMPARE(b.clock.RunningTimers(), 0);
        QVERIFY(b.sound.Playing.isEmpty());
        QCOMPARE(double(cylinder->Contents().Total()), 1.5);
    }

    void fullCylindersWeigh_data() {
        QTest::addColumn<bool>("ethanol");
        QTest::addColumn<QString>("reading");
        QTest::addRow("water") << false << "200,00 g";
        QTest::addRow("ethanol") << true << "179,00 g";
    }
    void fullCylindersWeigh() {
        QFETCH(bool, ethanol);
        QFETCH(QString, reading);
        TMeasuringBench b;
        TCylinder100ml* cylinder = b.Cylinder(200, 100);
        b.Pour(ethanol ? b.Ethanol(40, 20) : b.Water(40, 20), cylinder, 300);
        TBalance* balance = b.Balance(500, 450);
        b.RightDrag(cylinder, balance);
        QCOMPARE(BalanceDrawing::ReadingText(balance->Reading()), reading);
    }

    void probeTexts_data() {
        QTest::addColumn<int>("water");
        QTest::addColumn<int>("ethanol");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addRow("water") << 30 << 0 << "0,0"
                               << "%w/v";
        QTest::addRow("40 ml of water and 10 of ethanol") << 40 << 10 << "20,0"
                                                          << "%v/v";
    }
    void probeTexts() {
        QFETCH(int, water);
        QFETCH(int, ethanol);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        TMeasuringBench b;
        TCylinder100ml* cylinder = b.Cylinder(300, 300);
        TPycnometer* probe = b.Pycnometer(700, 20);
        b.Pour(b.Water(40, 20), cylinder, water * 2);
        if (ethanol > 0) b.Pour(b.Ethanol(40, 20), cylinder, ethanol * 2);
        b.RightDrag(probe, cylinder);
        QCOMPARE(probe->Vessel(), static_cast<TMeasuredVessel*>(cylinder));
        QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), value);
        QCOMPARE(probe->Unit(), unit);

        b.LeftClick(cylinder);
        QVERIFY(!probe->Vessel());
        QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), QStringLiteral("0,0"));
        QVERIFY(probe->Unit().isEmpty());
    }
};

QTEST_MAIN(Cylinder100mlMeasuringTest)
#include "Cylinder100mlMeasuringTest.moc"
