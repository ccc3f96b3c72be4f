// The beaker's decisions at a drop and at a tick: which sources its contents accept, what a drop makes
// of the contents, the mode it gives a source beaker, and which pour step a tick runs.
#include "ModelFixtures.h"

#include "solutions/model/TransferModes.h"

#include <QtTest>

#include <vector>

namespace {

// Ties one component bit to the container kind and the matter code that bring that component in;
// MakeComposition tests the bit and drops the other two.
struct TComponentSource {
    unsigned component;
    TSourceKind kind;
    TMatterCode code;
};

// A beaker holding the composition with the given code, built by drops as a pupil would.
void MakeComposition(TBeakerContents& beaker, TMatterCode code) {
    // The order is part of the setup: liquids stand before solids, so WaterSalt is reached by a
    // salt box over water. The order can show in the hint, since an ethanol bottle onto salt words
    // it differently from a salt box onto ethanol (see addMaterial_data).
    static const TComponentSource parts[] = {
        {Component::Water, TSourceKind::Bottle, BeakerCode::Water},
        {Component::Ethanol, TSourceKind::Bottle, BeakerCode::Ethanol},
        {Component::Salt, TSourceKind::Box, BeakerCode::Salt},
        {Component::Sugar, TSourceKind::Box, BeakerCode::Sugar},
    };
    // WaterSalt, for instance, matches the water and salt rows: the water drop raises the total to
    // 10, the salt drop to 20. Empty is expected to match no row and leave the beaker new.
    for (const TComponentSource& p : parts) {
        if (!(ComponentsOf(code) & p.component)) continue;
        beaker.AddMaterial(p.kind, p.code);
        // A drop alone sets a code but brings nothing in. Without an amount here the next drop
        // would find a total of zero and treat the beaker as empty, so two-part compositions would
        // never form.
        beaker.SetTotal(beaker.Total() + 10);
    }
}

using namespace BeakerCode;
using Codes = std::vector<TMatterCode>;

// Serves both as the held compositions and as the sources tried against them. Empty is left out
// and gets its own rows in contentsTest_data.
const Codes AllCodes{Water,       Ethanol,      Salt,       Sugar,       WaterSalt,
                     EthanolSalt, WaterEthanol, WaterSugar, EthanolSugar};
// The compositions tried as cylinder sources: no dry solid and no ethanol with a solid, because a
// cylinder takes only the ethanol from such a beaker.
const Codes CylinderCodes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar};

// An absent code gives false, and that false becomes the expected refusal in contentsTest_data, so
// the table needs to list only what is accepted.
bool Contains(const Codes& codes, TMatterCode code) {
    for (TMatterCode c : codes)
        if (c == code) return true;
    return false;
}

} // namespace

// Lets pourVariant_data use the enum as a column type. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(TPourVariant)

class CompositionTest : public QObject {
    Q_OBJECT

private slots:
    // Every cell of the acceptance table: bottles, boxes, another beaker, a cylinder.
    void contentsTest_data() {
        // QFETCH finds a column by name and checks its type at run time, so the names and types
        // here must match those in contentsTest, and each row must stream its values in this
        // order.
        QTest::addColumn<TMatterCode>("beakerCode");
        QTest::addColumn<TMatterCode>("sourceCode");
        QTest::addColumn<bool>("accepted");

        // One line of the table for one held composition. The flags cover the four bottle and box
        // sources; the lists cover vessels, where the source may itself be a mixture.
        struct TRow {
            TMatterCode beaker;
            bool water, ethanol, salt, sugar;
            Codes beakers, cylinders;
        };
        // Each composition: what it takes from a water bottle, an ethanol bottle, a salt box and a sugar box,
        // then the codes of the beakers and of the cylinders it takes.
        // clang-format off
        const TRow table[] = {
            {Water,        true,  true,  true,  true,
             {Water, Ethanol, Salt, Sugar, WaterSalt, WaterEthanol, WaterSugar},
             {Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar}},
            {Ethanol,      true,  true,  true,  true,
             {Water, Ethanol, Salt, Sugar, EthanolSalt, WaterEthanol, EthanolSugar},
             {Water, Ethanol, WaterEthanol}},
            {WaterEthanol, true,  true,  false, false,
             {Water, Ethanol, WaterEthanol},
             {Water, Ethanol, WaterEthanol}},
            {Salt,         true,  true,  true,  false,
             {Water, Ethanol, Salt, WaterSalt, EthanolSalt},
             {Water, Ethanol, WaterSalt}},
            {Sugar,        true,  true,  false, true,
             {Water, Ethanol, Sugar, WaterSugar, EthanolSugar},
             {Water, Ethanol, WaterSugar}},
            {WaterSalt,    true,  false, true,  false, {Water, Salt, WaterSalt},      {Water, WaterSalt}},
            {WaterSugar,   true,  false, false, true,  {Water, Sugar, WaterSugar},    {Water, WaterSugar}},
            {EthanolSalt,  false, true,  true,  false, {Ethanol, Salt, EthanolSalt},  {Ethanol}},
            {EthanolSugar, false, true,  false, true,  {Ethanol, Sugar, EthanolSugar}, {Ethanol}},
        };
        // clang-format on
        for (const TRow& r : table) {
            const TMatterCode b = r.beaker;
            const int n = int(b);
            // CanAccept takes only a code, so the container kind lives in the row name alone. A
            // flag must therefore agree with the lists: a beaker that refuses the ethanol bottle
            // must not list Ethanol either.
            QTest::addRow("beaker %d, water bottle", n) << b << Water << r.water;
            QTest::addRow("beaker %d, ethanol bottle", n) << b << Ethanol << r.ethanol;
            QTest::addRow("beaker %d, salt box", n) << b << Salt << r.salt;
            QTest::addRow("beaker %d, sugar box", n) << b << Sugar << r.sugar;
            // Walking over the full code list, not just r.beakers, also tests the refusals. With
            // the 4 flags, 9 beaker codes and 5 cylinder codes each composition yields 18 rows,
            // 162 for the nine of them.
            for (TMatterCode s : AllCodes)
                QTest::addRow("beaker %d, beaker %d", n, int(s)) << b << s << Contains(r.beakers, s);
            for (TMatterCode s : CylinderCodes)
                QTest::addRow("beaker %d, cylinder %d", n, int(s)) << b << s << Contains(r.cylinders, s);
        }
        // An empty beaker has no table line because nothing is refused: each of the nine codes is
        // expected to be accepted, dry solids and mixtures included.
        for (TMatterCode s : AllCodes)
            QTest::addRow("empty beaker, source %d", int(s)) << Empty << s << true;
    }
    void contentsTest() {
        QFETCH(TMatterCode, beakerCode);
        QFETCH(TMatterCode, sourceCode);
        QFETCH(bool, accepted);
        TBeakerContents beaker;
        MakeComposition(beaker, beakerCode);
        // Checks the setup first, so a failure to build the composition is not mistaken for a
        // wrong acceptance answer.
        QCOMPARE(beaker.Code(), beakerCode);
        QCOMPARE(beaker.CanAccept(sourceCode), accepted);
    }

    void addMaterial_data() {
        // heldCode is the composition before the drop and code the one after it; mode belongs to
        // the target beaker, sourceMode to the vessel poured from.
        QTest::addColumn<TMatterCode>("heldCode");
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<TMatterCode>("sourceCode");
        QTest::addColumn<TMatterCode>("code");
        QTest::addColumn<TMatterState>("state");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<TTransferMode>("sourceMode");

        using K = TSourceKind;
        using S = TMatterState;
        using M = TTransferMode;
        // Bottles and boxes have no transfer of their own to run, so the source mode stays Idle in
        // each row that uses one. The literals go into the QString column as UTF-8.
        QTest::addRow("water onto empty")
            << Empty << K::Bottle << Water << Water << S::Liquid << "Νερό" << M::LiquidIn << M::Idle;
        QTest::addRow("ethanol onto empty")
            << Empty << K::Bottle << Ethanol << Ethanol << S::Liquid << "Αιθανόλη" << M::LiquidIn << M::Idle;
        QTest::addRow("salt onto empty")
            << Empty << K::Box << Salt << Salt << S::Solid << "Αλάτι" << M::SolidIn << M::Idle;
        QTest::addRow("sugar onto empty")
            << Empty << K::Box << Sugar << Sugar << S::Solid << "Ζάχαρη" << M::SolidIn << M::Idle;
        // Two liquids stay a plain Liquid and come in with LiquidIn. Mixing is expected only where
        // a solid and a liquid end up together.
        QTest::addRow("ethanol onto water") << Water << K::Bottle << Ethanol << WaterEthanol << S::Liquid
                                            << "Νερό, Αιθανόλη" << M::LiquidIn << M::Idle;
        QTest::addRow("salt into water") << Water << K::Box << Salt << WaterSalt << S::LiquidWithSolid
                                         << "Νερό, Αλάτι" << M::Mixing << M::Idle;
        QTest::addRow("sugar into water") << Water << K::Box << Sugar << WaterSugar << S::LiquidWithSolid
                                          << "Νερό, Ζάχαρη" << M::Mixing << M::Idle;
        QTest::addRow("salt into ethanol") << Ethanol << K::Box << Salt << EthanolSalt << S::LiquidWithSolid
                                           << "Αιθανόλη, Αλάτι" << M::Mixing << M::Idle;
        QTest::addRow("sugar into ethanol")
            << Ethanol << K::Box << Sugar << EthanolSugar << S::LiquidWithSolid << "Αιθανόλη, Ζάχαρη"
            << M::Mixing << M::Idle;
        // The hint depends on the kind of source as well as on the resulting code: from an ethanol
        // bottle the salt is called "Χλωριούχο νάτριο", while the beaker and cylinder rows below
        // reach the same EthanolSalt with "Αλάτι".
        QTest::addRow("ethanol bottle onto salt")
            << Salt << K::Bottle << Ethanol << EthanolSalt << S::LiquidWithSolid
            << "Αιθανόλη, Χλωριούχο νάτριο" << M::Mixing << M::Idle;
        QTest::addRow("ethanol bottle onto ethanol with salt")
            << EthanolSalt << K::Bottle << Ethanol << EthanolSalt << S::LiquidWithSolid
            << "Αιθανόλη, Χλωριούχο νάτριο" << M::Mixing << M::Idle;
        QTest::addRow("ethanol beaker onto salt")
            << Salt << K::Beaker << Ethanol << EthanolSalt << S::LiquidWithSolid << "Αιθανόλη, Αλάτι"
            << M::Mixing << M::LiquidOut;
        QTest::addRow("ethanol cylinder onto salt")
            << Salt << K::Cylinder << Ethanol << EthanolSalt << S::LiquidWithSolid << "Αιθανόλη, Αλάτι"
            << M::Mixing << M::LiquidOut;
        // Onto an empty beaker the whole mixture moves, so the source gets MixtureOut, and the
        // target is already in Mixing although it held nothing before.
        QTest::addRow("salt water beaker onto empty")
            << Empty << K::Beaker << WaterSalt << WaterSalt << S::LiquidWithSolid << "Νερό, Αλάτι"
            << M::Mixing << M::MixtureOut;
        // The target's mode does not tell what the source gives: Mixing pairs here with SolidOut,
        // above with LiquidOut and MixtureOut.
        QTest::addRow("salt beaker onto water")
            << Water << K::Beaker << Salt << WaterSalt << S::LiquidWithSolid << "Νερό, Αλάτι" << M::Mixing
            << M::SolidOut;
        // Compare with the next row: ethanol with a solid pours as a mixture onto plain ethanol,
        // but gives up only its liquid to a beaker that already holds that solid.
        QTest::addRow("ethanol with salt onto ethanol")
            << Ethanol << K::Beaker << EthanolSalt << EthanolSalt << S::LiquidWithSolid << "Αιθανόλη, Αλάτι"
            << M::Mixing << M::MixtureOut;
        QTest::addRow("ethanol with sugar onto sugar")
            << Sugar << K::Beaker << EthanolSugar << EthanolSugar << S::LiquidWithSolid << "Αιθανόλη, Ζάχαρη"
            << M::Mixing << M::LiquidOut;
        QTest::addRow("water cylinder onto water")
            << Water << K::Cylinder << Water << Water << S::Liquid << "Νερό" << M::LiquidIn << M::LiquidOut;
    }
    void addMaterial() {
        QFETCH(TMatterCode, heldCode);
        QFETCH(TSourceKind, kind);
        QFETCH(TMatterCode, sourceCode);
        TBeakerContents beaker;
        MakeComposition(beaker, heldCode);
        std::string reported;
        // Attached after the setup drops, so the text caught comes from the drop under test. If
        // that drop reported nothing, reported would stay empty and differ from the hint.
        beaker.OnHintText = [&](const std::string& text) { reported = text; };

        const TDropOutcome outcome = beaker.AddMaterial(kind, sourceCode);

        QVERIFY(outcome.Accepted);
        // QTEST compares with the named column of the current row, which is why the expected
        // values are not fetched above.
        QTEST(beaker.Code(), "code");
        QTEST(beaker.Material().State, "state");
        // No column for the colour: it is white after each of these drops.
        QCOMPARE(beaker.Material().Color, clWhite);
        QTEST(QString::fromStdString(beaker.Hint()), "hint");
        QCOMPARE(reported, beaker.Hint());
        QTEST(outcome.TransferMode, "mode");
        QTEST(outcome.SourceTransferMode, "sourceMode");
    }

    // A drop that was cancelled before anything came in leaves a code behind but no contents; the next
    // drop must treat the beaker as empty, not mix with that code.
    void aCancelledDropLeavesNothingToMixWith() {
        TBeakerContents beaker;
        // No SetTotal follows, so the beaker has the Water code and a total of zero, the state a
        // cancelled drop leaves.
        beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
        // A beaker that really held water would refuse this code, as the Water line of
        // contentsTest_data shows; acceptance here proves that the total decides and not the stale
        // code.
        QVERIFY(beaker.CanAccept(BeakerCode::EthanolSalt));
        const TDropOutcome outcome = beaker.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSalt);
        QVERIFY(outcome.Accepted);
        QCOMPARE(beaker.Code(), BeakerCode::EthanolSalt);
        // The mode expected for a pour onto Empty, so the old Water code must not reach the choice
        // of the source's mode either.
        QCOMPARE(outcome.SourceTransferMode, TTransferMode::MixtureOut);
    }

    void refusedMixtureChangesNothing() {
        TBeakerContents beaker;
        MakeComposition(beaker, BeakerCode::WaterSalt);
        // Salt water takes no sugar. The code and the hint are both checked afterwards, because a
        // refusal that came too late could already have changed one of them.
        QVERIFY(!beaker.AddMaterial(TSourceKind::Box, BeakerCode::Sugar).Accepted);
        QCOMPARE(beaker.Code(), BeakerCode::WaterSalt);
        QCOMPARE(QString::fromStdString(beaker.Hint()), QString("Νερό, Αλάτι"));
    }

    void sourceBeakerMode_data() {
        QTest::addColumn<TMatterCode>("sourceCode");
        QTest::addColumn<TMatterCode>("targetCode");
        QTest::addColumn<TTransferMode>("mode");
        // Builds the row name from the two codes, so each pair may appear once in the lists below
        // without two rows sharing a name.
        const auto row = [](TMatterCode source, TMatterCode target, TTransferMode mode) {
            QTest::addRow("%d onto %d", int(source), int(target)) << source << target << mode;
        };
        // SourceBeakerMode is asked directly, without CanAccept, so the grid may hold pairs a drop
        // would refuse, such as WaterEthanol onto Salt. A source without a solid gives LiquidOut
        // whatever the target holds.
        for (TMatterCode s : {Water, Ethanol, WaterEthanol})
            for (TMatterCode t : {Empty, Water, Ethanol, Salt, WaterEthanol})
                row(s, t, TTransferMode::LiquidOut);
        // The s in the inner list is the source's own code: salt is tried onto salt and sugar onto
        // sugar, never one onto the other.
        for (TMatterCode s : {Salt, Sugar})
            for (TMatterCode t : {Empty, Water, Ethanol, s})
                row(s, t, TTransferMode::SolidOut);
        // Solid in water travels with the liquid, so even a target of the same composition gets
        // MixtureOut, unlike the ethanol rows below.
        for (TMatterCode s : {WaterSalt, WaterSugar})
            for (TMatterCode t : {Empty, Water, s})
                row(s, t, TTransferMode::MixtureOut);
        row(EthanolSalt, Empty, TTransferMode::MixtureOut);
        row(EthanolSalt, Ethanol, TTransferMode::MixtureOut);
        // The solid stays behind when the target already has it, whether dry or under ethanol.
        row(EthanolSalt, Salt, TTransferMode::LiquidOut);
        row(EthanolSalt, EthanolSalt, TTransferMode::LiquidOut);
        row(EthanolSugar, Empty, TTransferMode::MixtureOut);
        row(EthanolSugar, Ethanol, TTransferMode::MixtureOut);
        row(EthanolSugar, Sugar, TTransferMode::LiquidOut);
        row(EthanolSugar, EthanolSugar, TTransferMode::LiquidOut);
    }
    void sourceBeakerMode() {
        QFETCH(TMatterCode, sourceCode);
        QFETCH(TMatterCode, targetCode);
        QTEST(SourceBeakerMode(sourceCode, targetCode), "mode");
    }

    void pourVariant_data() {
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<TSourceKind>("partner");
        QTest::addColumn<int>("partnerLiquid");
        QTest::addColumn<int>("partnerUndissolved");
        QTest::addColumn<TPourVariant>("variant");
        using K = TSourceKind;
        using M = TTransferMode;
        using V = TPourVariant;
        // The two numbers are the partner's liquid and its undissolved solid. For boxes and
        // bottles the kind settles the variant and both are zero.
        QTest::addRow("solid in, box") << M::SolidIn << K::Box << 0 << 0 << V::Box;
        QTest::addRow("solid in, beaker") << M::SolidIn << K::Beaker << 0 << 5 << V::SolidFromBeaker;
        QTest::addRow("liquid in, bottle") << M::LiquidIn << K::Bottle << 0 << 0 << V::Bottle;
        QTest::addRow("liquid in, beaker") << M::LiquidIn << K::Beaker << 5 << 0 << V::LiquidFromVessel;
        // With LiquidIn the amounts do not matter: a cylinder with no liquid still gives
        // LiquidFromVessel. They count when a beaker is the partner in Mixing.
        QTest::addRow("liquid in, cylinder") << M::LiquidIn << K::Cylinder << 0 << 0 << V::LiquidFromVessel;
        QTest::addRow("mixing, bottle") << M::Mixing << K::Bottle << 0 << 0 << V::Bottle;
        QTest::addRow("mixing, box") << M::Mixing << K::Box << 0 << 0 << V::Box;
        QTest::addRow("mixing, cylinder") << M::Mixing << K::Cylinder << 0 << 0 << V::LiquidFromVessel;
        // Liquid wins over solid: with 5 of each the liquid step is chosen, and the dry solid step
        // needs a liquid of zero, as in the next row.
        QTest::addRow("mixing, beaker with liquid")
            << M::Mixing << K::Beaker << 5 << 5 << V::LiquidFromVessel;
        QTest::addRow("mixing, beaker with dry solid")
            << M::Mixing << K::Beaker << 0 << 5 << V::SolidFromBeaker;
        QTest::addRow("mixing, beaker with nothing") << M::Mixing << K::Beaker << 0 << 0 << V::None;
        // In these modes the contents are not receiving, so no pour step is chosen even with a
        // bottle as partner.
        for (M m : {M::Idle, M::SolidOut, M::LiquidOut, M::MixtureOut})
            QTest::addRow("%d, bottle", int(m)) << m << K::Bottle << 0 << 0 << V::None;
    }
    void pourVariant() {
        QFETCH(TTransferMode, mode);
        QFETCH(TSourceKind, partner);
        QFETCH(int, partnerLiquid);
        QFETCH(int, partnerUndissolved);
        // The numbers pass through real contents so that ChoosePourVariant gets them in the
        // getters' own type, as the model would hand them over. For bottle and box rows the beaker
        // merely carries the zeros.
        TBeakerContents source;
        source.SetLiquid(partnerLiquid);
        source.SetUndissolved(partnerUndissolved);
        QTEST(ChoosePourVariant(mode, partner, source.Liquid(), source.Undissolved()), "variant");
    }
};

// Runs the tests without an application object, which these model classes do not need. The moc
// include below is required because a Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CompositionTest)
#include "CompositionTest.moc"
