// The 10 ml cylinder's contents: which liquid it takes, the four cases of a filling step from a bottle
// and from another cylinder, the exact stop at 10 ml, the record and hint it takes over, and that no
// liquid is made or lost on the way.
#include "dissolving/model/SmallCylinderContents.h"
#include "tests/support/FakeSource.h"
#include "tests/support/Near.h"

#include <QtTest>

namespace {

TMatterial Liquid(TMatterCode code, const char* caption) {
    TMatterial m;
    m.Code = code;
    m.State = TMatterState::Liquid;
    m.Color = clWhite;
    m.Caption = caption;
    return m;
}

const TMatterial Water = Liquid(TMatterCode::Water, "Νερό");
const TMatterial Ethanol = Liquid(TMatterCode::Ethanol, "Αιθανόλη (οινόπνευμα)");

// A cylinder that has been filled with this liquid up to volume, its transfer over.
void Holding(TSmallCylinderContents& cylinder, const TMatterial& liquid, long double volume) {
    cylinder.TakeFrom(TSourceKind::Bottle, liquid);
    cylinder.SetVolume(volume);
    cylinder.SetTransferMode(TTransferMode::Idle);
}

} // namespace

class SmallCylinderContentsTest : public QObject {
    Q_OBJECT

private slots:
    void acceptance_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("heldEthanol");
        QTest::addColumn<bool>("fromEthanol");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("never filled takes water") << 0.0 << false << false << true;
        QTest::addRow("3 ml of water takes water") << 3.0 << false << false << true;
        QTest::addRow("3 ml of water refuses ethanol") << 3.0 << false << true << false;
        QTest::addRow("3 ml of ethanol refuses water") << 3.0 << true << false << false;
        QTest::addRow("emptied after water takes ethanol") << 0.0 << false << true << true;
        QTest::addRow("9.9 ml of water still takes water") << 9.9 << false << false << true;
        QTest::addRow("full refuses its own liquid") << 10.0 << false << false << false;
    }
    void acceptance() {
        QFETCH(double, volume);
        QFETCH(bool, heldEthanol);
        QFETCH(bool, fromEthanol);
        QFETCH(bool, accepted);
        TSmallCylinderContents cylinder;
        Holding(cylinder, heldEthanol ? Ethanol : Water, volume);
        QCOMPARE(cylinder.CanAccept(fromEthanol ? TMatterCode::Ethanol : TMatterCode::Water), accepted);
    }

    // One filling step against what the source has left and the room left in the cylinder.
    void fillStep_data() {
        QTest::addColumn<bool>("fromCylinder");
        QTest::addColumn<double>("startVolume");
        QTest::addColumn<double>("sourceAmount");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("ends");
        QTest::addRow("bottle, full step") << false << 3.0 << 250.0 << 3.5 << 249.5 << false;
        QTest::addRow("bottle, exactly one step left") << false << 3.0 << 0.5 << 3.5 << 0.0 << false;
        QTest::addRow("bottle runs short") << false << 3.0 << 0.3 << 3.3 << 0.0 << true;
        QTest::addRow("9.8 ml takes 0.2 and is full") << false << 9.8 << 250.0 << 10.0 << 249.8 << true;
        QTest::addRow("9.5 ml takes a last full step") << false << 9.5 << 250.0 << 10.0 << 249.5 << false;
        QTest::addRow("both, the bottle has less") << false << 9.8 << 0.1 << 9.9 << 0.0 << true;
        QTest::addRow("both, the room is less") << false << 9.8 << 0.4 << 10.0 << 0.2 << true;
        QTest::addRow("cylinder, a quarter millilitre") << true << 0.0 << 5.0 << 0.25 << 4.75 << false;
        QTest::addRow("cylinder runs short") << true << 4.0 << 0.1 << 4.1 << 0.0 << true;
        QTest::addRow("cylinder into 9.9 ml") << true << 9.9 << 5.0 << 10.0 << 4.9 << true;
    }
    void fillStep() {
        QFETCH(bool, fromCylinder);
        QFETCH(double, startVolume);
        QFETCH(double, sourceAmount);
        QFETCH(double, volume);
        QFETCH(double, left);
        QFETCH(bool, ends);
        TSmallCylinderContents cylinder;
        Holding(cylinder, Water, startVolume);
        TFakeSource bottle(TMatterCode::Water, sourceAmount);
        TSmallCylinderContents source;
        Holding(source, Water, sourceAmount);
        TAmountSource& from = fromCylinder ? static_cast<TAmountSource&>(source) : bottle;
        QCOMPARE(cylinder.TakeFrom(fromCylinder ? TSourceKind::SmallCylinder : TSourceKind::Bottle, Water),
                 TTransferMode::LiquidIn);

        QCOMPARE(cylinder.FillTick(from), ends ? TFillTick::Ended : TFillTick::GoesOn);
        COMPARE_NEAR(cylinder.Volume(), static_cast<long double>(volume), 1e-12L);
        COMPARE_NEAR(from.Amount(), static_cast<long double>(left), 1e-12L);
        // A full cylinder holds exactly its capacity, an emptied source exactly nothing.
        if (volume == 10.0) QCOMPARE(cylinder.Volume(), 10.0L);
        if (left == 0.0) QCOMPARE(from.Amount(), 0.0L);
    }

    // Whole transfers tick by tick, as the item runs them: the liquid that leaves the source arrives,
    // and the transfer ends exactly where it must.
    void wholeTransfer_data() {
        QTest::addColumn<bool>("fromCylinder");
        QTest::addColumn<double>("startVolume");
        QTest::addColumn<double>("sourceAmount");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("left");
        // A last full step reaches 10 ml and goes on; the next tick finds no room and ends.
        QTest::addRow("full bottle fills to exactly 10 ml") << false << 0.0 << 250.0 << 21 << 10.0 << 240.0;
        QTest::addRow("full bottle onto 9.8 ml") << false << 9.8 << 250.0 << 1 << 10.0 << 249.8;
        QTest::addRow("bottle with 2.3 ml") << false << 0.0 << 2.3 << 5 << 2.3 << 0.0;
        // The source's last quarter leaves in a full step; the next tick finds it dry and ends.
        QTest::addRow("5 ml from cylinder to cylinder") << true << 0.0 << 5.0 << 21 << 5.0 << 0.0;
        QTest::addRow("cylinder onto 7 ml") << true << 7.0 << 5.0 << 13 << 10.0 << 2.0;
    }
    void wholeTransfer() {
        QFETCH(bool, fromCylinder);
        QFETCH(double, startVolume);
        QFETCH(double, sourceAmount);
        QFETCH(int, ticks);
        QFETCH(double, volume);
        QFETCH(double, left);
        TSmallCylinderContents cylinder;
        if (startVolume > 0) Holding(cylinder, Ethanol, startVolume);
        TFakeSource bottle(TMatterCode::Ethanol, sourceAmount);
        TSmallCylinderContents source;
        Holding(source, Ethanol, sourceAmount);
        TAmountSource& from = fromCylinder ? static_cast<TAmountSource&>(source) : bottle;
        cylinder.TakeFrom(fromCylinder ? TSourceKind::SmallCylinder : TSourceKind::Bottle, Ethanol);

        const long double all = cylinder.Volume() + from.Amount();
        int ticked = 0;
        for (TFillTick tick = TFillTick::GoesOn; tick == TFillTick::GoesOn;) {
            tick = cylinder.FillTick(from);
            ++ticked;
            QVERIFY(cylinder.Volume() <= SmallCylinder::Capacity);
            QVERIFY(from.Amount() >= 0);
            COMPARE_NEAR(cylinder.Volume() + from.Amount(), all, 1e-12L);
            QVERIFY(ticked <= 100);
        }
        QCOMPARE(ticked, ticks);
        COMPARE_NEAR(cylinder.Volume(), static_cast<long double>(volume), 1e-12L);
        COMPARE_NEAR(from.Amount(), static_cast<long double>(left), 1e-12L);
    }

    // Nothing moves unless the cylinder is filling: at rest, or while it is poured out itself.
    void noStepUnlessFilling() {
        TSmallCylinderContents cylinder;
        TFakeSource bottle(TMatterCode::Water, 250);
        QCOMPARE(cylinder.FillTick(bottle), TFillTick::Idle);
        Holding(cylinder, Water, 4);
        cylinder.SetTransferMode(TTransferMode::LiquidOut);
        QCOMPARE(cylinder.FillTick(bottle), TFillTick::Idle);
        QCOMPARE(cylinder.Volume(), 4.0L);
        QCOMPARE(bottle.Amount(), 250.0L);
    }

    // The whole record is taken over; the hint names the liquid shortly. An emptied cylinder keeps its
    // record until the other liquid comes in.
    void recordAndHint() {
        TSmallCylinderContents cylinder;
        std::string hint;
        cylinder.OnHintText = [&hint](const std::string& text) { hint = text; };
        QCOMPARE(cylinder.Code(), TMatterCode::Empty);
        QCOMPARE(cylinder.Material().State, TMatterState::None);

        Holding(cylinder, Water, 3);
        QCOMPARE(hint, std::string("Νερό"));
        cylinder.SetAmount(0);
        QCOMPARE(cylinder.Code(), TMatterCode::Water);
        QCOMPARE(cylinder.Material().State, TMatterState::Liquid);

        QCOMPARE(cylinder.TakeFrom(TSourceKind::Bottle, Ethanol), TTransferMode::LiquidIn);
        QCOMPARE(cylinder.Code(), TMatterCode::Ethanol);
        QCOMPARE(cylinder.Material().Caption, std::string("Αιθανόλη (οινόπνευμα)"));
        QCOMPARE(cylinder.Material().Color, clWhite);
        QCOMPARE(hint, std::string("Αιθανόλη"));
        QCOMPARE(cylinder.Hint(), std::string("Αιθανόλη"));
        // The tooltip is on from the drop, though nothing has arrived yet.
        QVERIFY(cylinder.HintShown());
    }

    // The setter redraws only on a change, and applies the tooltip rule every time; a vessel pouring the
    // cylinder out lowers it through the same setter.
    void setterRedrawsOnChangeOnly() {
        TSmallCylinderContents cylinder;
        int redraws = 0;
        int hintCalls = 0;
        bool shown = false;
        cylinder.OnRedraw = [&redraws] { ++redraws; };
        cylinder.OnShowHint = [&](bool s) {
            shown = s;
            ++hintCalls;
        };
        cylinder.SetVolume(2);
        cylinder.SetVolume(2);
        QCOMPARE(redraws, 1);
        QCOMPARE(hintCalls, 2);
        QVERIFY(shown);
        TAmountSource& asSource = cylinder;
        asSource.SetAmount(0);
        QCOMPARE(redraws, 2);
        QVERIFY(!shown);
        QCOMPARE(asSource.Amount(), 0.0L);
    }
};

QTEST_APPLESS_MAIN(SmallCylinderContentsTest)
#include "SmallCylinderContentsTest.moc"
