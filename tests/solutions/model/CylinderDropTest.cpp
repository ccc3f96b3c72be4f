// What the 100 ml cylinder accepts and what a drop makes of its contents, cell by cell of its tables.
#include "CylinderFixtures.h"

#include <QtTest>

#include <initializer_list>

namespace {

const QList<int> BottleCodes = {1, 2};
const QList<int> VesselCodes = {1, 2, 4, 5, 8, 9, 12, 13, 14};

// A cylinder with 50 ml of the given composition (0: a new one).
void Hold(TCylinderContents& cylinder, int code) {
    switch (code) {
    case 0:
        return;
    case 1:
    case 2:
        cylinder.AddMaterial(TSourceKind::Bottle, TMatterCode(code));
        break;
    case 12:
        cylinder.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
        cylinder.SetTotal(10);
        cylinder.AddMaterial(TSourceKind::Bottle, BeakerCode::Ethanol);
        break;
    default:
        cylinder.AddMaterial(TSourceKind::Beaker, TMatterCode(code));
        break;
    }
    cylinder.SetTotal(50);
    cylinder.SetLiquid(50);
    QCOMPARE(int(cylinder.Code()), code);
}

QString KindName(TSourceKind kind) {
    switch (kind) {
    case TSourceKind::Bottle:
        return "bottle";
    case TSourceKind::Beaker:
        return "beaker";
    case TSourceKind::Cylinder:
        return "cylinder";
    default:
        return "other";
    }
}

} // namespace

Q_DECLARE_METATYPE(TSourceKind)

class CylinderDropTest : public QObject {
    Q_OBJECT

private slots:
    // Every source code against every composition the cylinder can hold. Two kinds of drop that the
    // acceptance lists would let through are refused, because nothing would pour: a dry solid onto an
    // empty cylinder, and ethanol over a solid onto water with ethanol.
    void canAccept_data() {
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<int>("cylinderCode");
        QTest::addColumn<QList<int>>("accepted");
        const TSourceKind bottle = TSourceKind::Bottle, beaker = TSourceKind::Beaker,
                          cylinder = TSourceKind::Cylinder;
        QTest::addRow("bottle onto empty") << bottle << 0 << QList<int>{1, 2};
        QTest::addRow("bottle onto water") << bottle << 1 << QList<int>{1, 2};
        QTest::addRow("bottle onto ethanol") << bottle << 2 << QList<int>{1, 2};
        QTest::addRow("bottle onto water and ethanol") << bottle << 12 << QList<int>{1, 2};
        QTest::addRow("bottle onto salt water") << bottle << 8 << QList<int>{1};
        QTest::addRow("bottle onto sugar water") << bottle << 13 << QList<int>{1};
        QTest::addRow("beaker onto empty (not 4, 5)") << beaker << 0 << QList<int>{1, 2, 8, 9, 12, 13, 14};
        QTest::addRow("beaker onto water") << beaker << 1 << QList<int>{1, 2, 8, 12, 13};
        QTest::addRow("beaker onto ethanol") << beaker << 2 << QList<int>{1, 2, 9, 12, 14};
        QTest::addRow("beaker onto water and ethanol (not 9, 14)") << beaker << 12 << QList<int>{1, 2, 12};
        QTest::addRow("beaker onto salt water") << beaker << 8 << QList<int>{1, 8};
        QTest::addRow("beaker onto sugar water") << beaker << 13 << QList<int>{1, 13};
        QTest::addRow("cylinder onto empty") << cylinder << 0 << QList<int>{1, 2, 8, 12, 13};
        QTest::addRow("cylinder onto water") << cylinder << 1 << QList<int>{1, 2, 8, 12, 13};
        QTest::addRow("cylinder onto ethanol") << cylinder << 2 << QList<int>{1, 2, 12};
        QTest::addRow("cylinder onto water and ethanol") << cylinder << 12 << QList<int>{1, 2, 12};
        QTest::addRow("cylinder onto salt water") << cylinder << 8 << QList<int>{1, 8};
        QTest::addRow("cylinder onto sugar water") << cylinder << 13 << QList<int>{1, 13};
    }
    void canAccept() {
        QFETCH(TSourceKind, kind);
        QFETCH(int, cylinderCode);
        QFETCH(QList<int>, accepted);
        TCylinderContents contents;
        Hold(contents, cylinderCode);
        for (int code : kind == TSourceKind::Bottle ? BottleCodes : VesselCodes)
            QVERIFY2(
                contents.CanAccept(kind, TMatterCode(code)) == accepted.contains(code),
                qPrintable(
                    QString("%1 with code %2 onto code %3").arg(KindName(kind)).arg(code).arg(cylinderCode)));
    }

    // One row per line of the drop tables, "0 or 1" and the like written out.
    void addMaterial_data() {
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<int>("sourceCode");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sourceMode");
        QTest::addColumn<QString>("hint");
        const auto rows = [](TSourceKind kind, std::initializer_list<int> sources,
                             std::initializer_list<int> befores, int after, int state, int mode,
                             int sourceMode, const char* hint) {
            for (int source : sources)
                for (int before : befores)
                    QTest::addRow("%s %d onto %d", qPrintable(KindName(kind)), source, before)
                        << kind << source << before << after << state << mode << sourceMode << QString(hint);
        };
        const TSourceKind bottle = TSourceKind::Bottle, beaker = TSourceKind::Beaker,
                          cylinder = TSourceKind::Cylinder;
        rows(bottle, {1}, {0, 1}, 1, 2, 2, 0, "Νερό");
        rows(bottle, {1}, {2, 12}, 12, 2, 2, 0, "Νερό, Αιθανόλη");
        rows(bottle, {1}, {8}, 8, 2, 7, 0, "Νερό, Αλάτι");
        rows(bottle, {1}, {13}, 13, 2, 7, 0, "Νερό, Ζάχαρη");
        rows(bottle, {2}, {0, 2}, 2, 2, 2, 0, "Αιθανόλη");
        rows(bottle, {2}, {1, 12}, 12, 2, 2, 0, "Νερό, Αιθανόλη");

        rows(beaker, {1}, {0, 1}, 1, 2, 2, 5, "Νερό");
        rows(beaker, {1}, {8}, 8, 4, 7, 5, "Νερό, Αλάτι");
        rows(beaker, {1}, {13}, 13, 4, 7, 5, "Νερό, Ζάχαρη");
        rows(beaker, {1}, {2, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(beaker, {2}, {0, 2}, 2, 2, 2, 5, "Αιθανόλη");
        rows(beaker, {2}, {1, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(beaker, {12}, {0, 1, 2, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(beaker, {8}, {0, 1, 8}, 8, 4, 7, 8, "Νερό, Αλάτι");
        rows(beaker, {13}, {0, 1, 13}, 13, 4, 7, 8, "Νερό, Ζάχαρη");
        rows(beaker, {9, 14}, {0, 2}, 2, 2, 2, 8, "Αιθανόλη");

        rows(cylinder, {1}, {0, 1}, 1, 2, 2, 5, "Νερό");
        rows(cylinder, {1}, {8}, 8, 4, 7, 5, "Νερό, Αλάτι");
        rows(cylinder, {1}, {13}, 13, 4, 7, 5, "Νερό, Ζάχαρη");
        rows(cylinder, {1}, {2, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(cylinder, {2}, {0, 2}, 2, 2, 2, 5, "Αιθανόλη");
        rows(cylinder, {2}, {1, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(cylinder, {12}, {0, 1, 2, 12}, 12, 2, 2, 5, "Νερό, Αιθανόλη");
        rows(cylinder, {8}, {0, 1, 8}, 8, 4, 7, 5, "Νερό, Αλάτι");
        rows(cylinder, {13}, {0, 1, 13}, 13, 4, 7, 5, "Νερό, Ζάχαρη");
    }
    void addMaterial() {
        QFETCH(TSourceKind, kind);
        QFETCH(int, sourceCode);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(int, sourceMode);
        QFETCH(QString, hint);
        TCylinderContents contents;
        Hold(contents, before);
        std::string shownHint;
        contents.OnHintText = [&](const std::string& text) { shownHint = text; };

        QVERIFY(contents.CanAccept(kind, TMatterCode(sourceCode)));
        const TDropOutcome outcome = contents.AddMaterial(kind, TMatterCode(sourceCode));
        QVERIFY(outcome.Accepted);
        QCOMPARE(int(contents.Code()), after);
        QCOMPARE(int(contents.Material().State), state);
        QCOMPARE(contents.Material().Color, clWhite);
        QCOMPARE(int(outcome.TransferMode), mode);
        QCOMPARE(int(outcome.SourceTransferMode), sourceMode);
        QCOMPARE(QString::fromStdString(contents.Hint()), hint);
        QCOMPARE(QString::fromStdString(shownHint), hint);
    }

    // A drop whose timer was refused leaves a code on a cylinder that holds nothing; the next drop still
    // finds it empty.
    void aCylinderWithNothingInItTakesDropsAsEmpty() {
        TCylinderContents contents;
        contents.AddMaterial(TSourceKind::Bottle, BeakerCode::Water); // the timer was refused: nothing came
        QVERIFY(contents.CanAccept(TSourceKind::Beaker, BeakerCode::EthanolSalt));
        contents.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSalt);
        QCOMPARE(int(contents.Code()), 2);
    }

    void aRefusedDropChangesNothing() {
        TCylinderContents contents;
        Hold(contents, 12);
        const TDropOutcome outcome = contents.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSugar);
        QVERIFY(!outcome.Accepted);
        QCOMPARE(int(contents.Code()), 12);
        QCOMPARE(QString::fromStdString(contents.Hint()), QString("Νερό, Αιθανόλη"));
    }
};

QTEST_APPLESS_MAIN(CylinderDropTest)
#include "CylinderDropTest.moc"
