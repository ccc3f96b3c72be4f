// The beaker's decisions at a drop and at a tick: which sources its contents accept, what a drop makes
// of the contents, the mode it gives a source beaker, and which pour step a tick runs.
#include "ModelFixtures.h"

#include "solutions/model/TransferModes.h"

#include <QtTest>

#include <vector>

namespace {

struct TComponentSource {
    unsigned component;
    TSourceKind kind;
    TMatterCode code;
};

// A beaker holding the composition with the given code, built by drops as a pupil would.
void MakeComposition(TBeakerContents& beaker, TMatterCode code) {
    static const TComponentSource parts[] = {
        {Component::Water, TSourceKind::Bottle, BeakerCode::Water},
        {Component::Ethanol, TSourceKind::Bottle, BeakerCode::Ethanol},
        {Component::Salt, TSourceKind::Box, BeakerCode::Salt},
        {Component::Sugar, TSourceKind::Box, BeakerCode::Sugar},
    };
    for (const TComponentSource& p : parts) {
        if (!(ComponentsOf(code) & p.component)) continue;
        beaker.AddMaterial(p.kind, p.code);
        beaker.SetTotal(beaker.Total() + 10);
    }
}

const std::vector<int> AllCodes{1, 2, 4, 5, 8, 9, 12, 13, 14};
const std::vector<int> CylinderCodes{1, 2, 8, 12, 13};

bool Contains(const std::vector<int>& codes, int code) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(TSourceKind)
Q_DECLARE_METATYPE(TPourVariant)

class CompositionTest : public QObject {
    Q_OBJECT

private slots:
    // Every cell of the acceptance table: bottles, boxes, another beaker, a cylinder.
    void contentsTest_data() {
        QTest::addColumn<int>("beakerCode");
        QTest::addColumn<int>("sourceCode");
        QTest::addColumn<bool>("accepted");

        struct TRow {
            int beaker;
            bool water, ethanol, salt, sugar;
            std::vector<int> beakers, cylinders;
        };
        const TRow table[] = {
            {1, true, true, true, true, {1, 2, 4, 5, 8, 12, 13}, {1, 2, 8, 12, 13}},
            {2, true, true, true, true, {1, 2, 4, 5, 9, 12, 14}, {1, 2, 12}},
            {12, true, true, false, false, {1, 2, 12}, {1, 2, 12}},
            {4, true, true, true, false, {1, 2, 4, 8, 9}, {1, 2, 8}},
            {5, true, true, false, true, {1, 2, 5, 13, 14}, {1, 2, 13}},
            {8, true, false, true, false, {1, 4, 8}, {1, 8}},
            {13, true, false, false, true, {1, 5, 13}, {1, 13}},
            {9, false, true, true, false, {2, 4, 9}, {2}},
            {14, false, true, false, true, {2, 5, 14}, {2}},
        };
        for (const TRow& r : table) {
            const int b = r.beaker;
            QTest::addRow("beaker %d, water bottle", b) << b << 1 << r.water;
            QTest::addRow("beaker %d, ethanol bottle", b) << b << 2 << r.ethanol;
            QTest::addRow("beaker %d, salt box", b) << b << 4 << r.salt;
            QTest::addRow("beaker %d, sugar box", b) << b << 5 << r.sugar;
            for (int s : AllCodes)
                QTest::addRow("beaker %d, beaker %d", b, s) << b << int(s) << Contains(r.beakers, s);
            for (int s : CylinderCodes)
                QTest::addRow("beaker %d, cylinder %d", b, s) << b << int(s) << Contains(r.cylinders, s);
        }
        for (int s : AllCodes)
            QTest::addRow("empty beaker, source %d", s) << 0 << int(s) << true;
    }
    void contentsTest() {
        QFETCH(int, beakerCode);
        QFETCH(int, sourceCode);
        QFETCH(bool, accepted);
        TBeakerContents beaker;
        MakeComposition(beaker, TMatterCode(beakerCode));
        QCOMPARE(int(beaker.Code()), beakerCode);
        QCOMPARE(beaker.CanAccept(TMatterCode(sourceCode)), accepted);
    }

    void addMaterial_data() {
        QTest::addColumn<int>("heldCode");
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<int>("sourceCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sourceMode");

        using K = TSourceKind;
        QTest::addRow("water onto empty") << 0 << K::Bottle << 1 << 1 << 2 << "Νερό" << 2 << 0;
        QTest::addRow("ethanol onto empty") << 0 << K::Bottle << 2 << 2 << 2 << "Αιθανόλη" << 2 << 0;
        QTest::addRow("salt onto empty") << 0 << K::Box << 4 << 4 << 3 << "Αλάτι" << 1 << 0;
        QTest::addRow("sugar onto empty") << 0 << K::Box << 5 << 5 << 3 << "Ζάχαρη" << 1 << 0;
        QTest::addRow("ethanol onto water") << 1 << K::Bottle << 2 << 12 << 2 << "Νερό, Αιθανόλη" << 2 << 0;
        QTest::addRow("salt into water") << 1 << K::Box << 4 << 8 << 4 << "Νερό, Αλάτι" << 7 << 0;
        QTest::addRow("sugar into water") << 1 << K::Box << 5 << 13 << 4 << "Νερό, Ζάχαρη" << 7 << 0;
        QTest::addRow("salt into ethanol") << 2 << K::Box << 4 << 9 << 4 << "Αιθανόλη, Αλάτι" << 7 << 0;
        QTest::addRow("sugar into ethanol") << 2 << K::Box << 5 << 14 << 4 << "Αιθανόλη, Ζάχαρη" << 7 << 0;
        QTest::addRow("ethanol bottle onto salt")
            << 4 << K::Bottle << 2 << 9 << 4 << "Αιθανόλη, Χλωριούχο νάτριο" << 7 << 0;
        QTest::addRow("ethanol bottle onto ethanol with salt")
            << 9 << K::Bottle << 2 << 9 << 4 << "Αιθανόλη, Χλωριούχο νάτριο" << 7 << 0;
        QTest::addRow("ethanol beaker onto salt")
            << 4 << K::Beaker << 2 << 9 << 4 << "Αιθανόλη, Αλάτι" << 7 << 5;
        QTest::addRow("ethanol cylinder onto salt")
            << 4 << K::Cylinder << 2 << 9 << 4 << "Αιθανόλη, Αλάτι" << 7 << 5;
        QTest::addRow("salt water beaker onto empty")
            << 0 << K::Beaker << 8 << 8 << 4 << "Νερό, Αλάτι" << 7 << 8;
        QTest::addRow("salt beaker onto water") << 1 << K::Beaker << 4 << 8 << 4 << "Νερό, Αλάτι" << 7 << 4;
        QTest::addRow("ethanol with salt onto ethanol")
            << 2 << K::Beaker << 9 << 9 << 4 << "Αιθανόλη, Αλάτι" << 7 << 8;
        QTest::addRow("ethanol with sugar onto sugar")
            << 5 << K::Beaker << 14 << 14 << 4 << "Αιθανόλη, Ζάχαρη" << 7 << 5;
        QTest::addRow("water cylinder onto water") << 1 << K::Cylinder << 1 << 1 << 2 << "Νερό" << 2 << 5;
    }
    void addMaterial() {
        QFETCH(int, heldCode);
        QFETCH(TSourceKind, kind);
        QFETCH(int, sourceCode);
        TBeakerContents beaker;
        MakeComposition(beaker, TMatterCode(heldCode));
        std::string reported;
        beaker.OnHintText = [&](const std::string& text) { reported = text; };

        const TDropOutcome outcome = beaker.AddMaterial(kind, TMatterCode(sourceCode));

        QVERIFY(outcome.Accepted);
        QTEST(int(beaker.Code()), "code");
        QTEST(int(beaker.Material().State), "state");
        QCOMPARE(beaker.Material().Color, clWhite);
        QTEST(QString::fromStdString(beaker.Hint()), "hint");
        QCOMPARE(reported, beaker.Hint());
        QTEST(int(outcome.TransferMode), "mode");
        QTEST(int(outcome.SourceTransferMode), "sourceMode");
    }

    // A drop that was cancelled before anything came in leaves a code behind but no contents; the next
    // drop must treat the beaker as empty, not mix with that code.
    void aCancelledDropLeavesNothingToMixWith() {
        TBeakerContents beaker;
        beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
        QVERIFY(beaker.CanAccept(BeakerCode::EthanolSalt));
        const TDropOutcome outcome = beaker.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSalt);
        QVERIFY(outcome.Accepted);
        QCOMPARE(int(beaker.Code()), 9);
        QCOMPARE(int(outcome.SourceTransferMode), 8);
    }

    void refusedMixtureChangesNothing() {
        TBeakerContents beaker;
        MakeComposition(beaker, BeakerCode::WaterSalt);
        QVERIFY(!beaker.AddMaterial(TSourceKind::Box, BeakerCode::Sugar).Accepted);
        QCOMPARE(int(beaker.Code()), 8);
        QCOMPARE(QString::fromStdString(beaker.Hint()), QString("Νερό, Αλάτι"));
    }

    void sourceBeakerMode_data() {
        QTest::addColumn<int>("sourceCode");
        QTest::addColumn<int>("targetCode");
        QTest::addColumn<int>("mode");
        for (int s : {1, 2, 12})
            for (int t : {0, 1, 2, 4, 12})
                QTest::addRow("%d onto %d", s, t) << s << t << 5;
        for (int s : {4, 5})
            for (int t : {0, 1, 2, s})
                QTest::addRow("%d onto %d", s, t) << s << t << 4;
        for (int s : {8, 13})
            for (int t : {0, 1, s})
                QTest::addRow("%d onto %d", s, t) << s << t << 8;
        QTest::addRow("9 onto 0") << 9 << 0 << 8;
        QTest::addRow("9 onto 2") << 9 << 2 << 8;
        QTest::addRow("9 onto 4") << 9 << 4 << 5;
        QTest::addRow("9 onto 9") << 9 << 9 << 5;
        QTest::addRow("14 onto 0") << 14 << 0 << 8;
        QTest::addRow("14 onto 2") << 14 << 2 << 8;
        QTest::addRow("14 onto 5") << 14 << 5 << 5;
        QTest::addRow("14 onto 14") << 14 << 14 << 5;
    }
    void sourceBeakerMode() {
        QFETCH(int, sourceCode);
        QFETCH(int, targetCode);
        QTEST(int(SourceBeakerMode(TMatterCode(sourceCode), TMatterCode(targetCode))), "mode");
    }

    void pourVariant_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<TSourceKind>("partner");
        QTest::addColumn<int>("partnerLiquid");
        QTest::addColumn<int>("partnerUndissolved");
        QTest::addColumn<TPourVariant>("variant");
        using K = TSourceKind;
        using V = TPourVariant;
        QTest::addRow("1, box") << 1 << K::Box << 0 << 0 << V::Box;
        QTest::addRow("1, beaker") << 1 << K::Beaker << 0 << 5 << V::SolidFromBeaker;
        QTest::addRow("2, bottle") << 2 << K::Bottle << 0 << 0 << V::Bottle;
        QTest::addRow("2, beaker") << 2 << K::Beaker << 5 << 0 << V::LiquidFromVessel;
        QTest::addRow("2, cylinder") << 2 << K::Cylinder << 0 << 0 << V::LiquidFromVessel;
        QTest::addRow("7, bottle") << 7 << K::Bottle << 0 << 0 << V::Bottle;
        QTest::addRow("7, box") << 7 << K::Box << 0 << 0 << V::Box;
        QTest::addRow("7, cylinder") << 7 << K::Cylinder << 0 << 0 << V::LiquidFromVessel;
        QTest::addRow("7, beaker with liquid") << 7 << K::Beaker << 5 << 5 << V::LiquidFromVessel;
        QTest::addRow("7, beaker with dry solid") << 7 << K::Beaker << 0 << 5 << V::SolidFromBeaker;
        QTest::addRow("7, beaker with nothing") << 7 << K::Beaker << 0 << 0 << V::None;
        for (int m : {0, 4, 5, 8})
            QTest::addRow("%d, bottle", m) << m << K::Bottle << 0 << 0 << V::None;
    }
    void pourVariant() {
        QFETCH(int, mode);
        QFETCH(TSourceKind, partner);
        QFETCH(int, partnerLiquid);
        QFETCH(int, partnerUndissolved);
        TBeakerContents source;
        source.SetLiquid(partnerLiquid);
        source.SetUndissolved(partnerUndissolved);
        QTEST(ChoosePourVariant(TTransferMode(mode), partner, source.Liquid(), source.Undissolved()),
              "variant");
    }
};

QTEST_APPLESS_MAIN(CompositionTest)
#include "CompositionTest.moc"
