// What the 100 ml cylinder accepts and what a drop makes of its contents, cell by cell of its tables.
#include "CylinderFixtures.h"

#include <QtTest>

#include <initializer_list>

namespace {

using namespace BeakerCode;
using Codes = QList<TMatterCode>;

// The full set of sources tried for a bottle; canAccept picks this list or the next by the kind of
// source.
const Codes BottleCodes = {Water, Ethanol};
// Tried for beakers and cylinders alike, so a cylinder source is also asked about codes a cylinder
// cannot hold, and those are expected to be refused.
const Codes VesselCodes = {Water,       Ethanol,      Salt,       Sugar,       WaterSalt,
                           EthanolSalt, WaterEthanol, WaterSugar, EthanolSugar};

// A cylinder with 50 ml of the given composition (Empty: a new one).
void Hold(TCylinderContents& cylinder, TMatterCode code) {
    // Puts a cylinder into a known composition by the same drops the tests examine. It works for
    // the compositions a cylinder can hold; EthanolSalt would arrive as Ethanol and fail the check
    // at the end.
    if (code == Empty) return;
    if (code == Water || code == Ethanol) {
        cylinder.AddMaterial(TSourceKind::Bottle, code);
    } else if (code == WaterEthanol) {
        cylinder.AddMaterial(TSourceKind::Bottle, Water);
        // The water needs an amount before the ethanol drop. At a total of zero the cylinder would
        // count as empty and end as Ethanol instead of WaterEthanol.
        cylinder.SetTotal(10);
        cylinder.AddMaterial(TSourceKind::Bottle, Ethanol);
    } else {
        // Water with a solid has no bottle of its own, so it comes ready mixed from a beaker onto
        // the empty cylinder.
        cylinder.AddMaterial(TSourceKind::Beaker, code);
    }
    cylinder.SetTotal(50);
    // Total and liquid are set together because a cylinder keeps them equal; CylinderBreach
    // reports any difference.
    cylinder.SetLiquid(50);
    // A mismatch marks the running test as failed and returns from Hold alone; the calling test
    // carries on. The macro also needs this function to return void.
    QCOMPARE(cylinder.Code(), code);
}

// Names the source in row titles and failure messages. A box falls to the default, as no row in
// these tables drops one.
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

// The two tables depend on each other: canAccept_data says which pairs are allowed,
// addMaterial_data what each allowed pair produces. A change to the acceptance rules needs both
// edited.
class CylinderDropTest : public QObject {
    Q_OBJECT

private slots:
    // Every source code against every composition the cylinder can hold. Two kinds of drop that the
    // acceptance lists would let through are refused, because nothing would pour: a dry solid onto an
    // empty cylinder, and ethanol over a solid onto water with ethanol.
    void canAccept_data() {
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<TMatterCode>("cylinderCode");
        // A row holds the whole list of accepted codes, and canAccept tests each other code as a
        // refusal. Codes is a QList here because Qt registers a QList of a known type by itself,
        // which a column needs.
        QTest::addColumn<Codes>("accepted");
        const TSourceKind bottle = TSourceKind::Bottle, beaker = TSourceKind::Beaker,
                          cylinder = TSourceKind::Cylinder;
        QTest::addRow("bottle onto empty") << bottle << Empty << Codes{Water, Ethanol};
        QTest::addRow("bottle onto water") << bottle << Water << Codes{Water, Ethanol};
        QTest::addRow("bottle onto ethanol") << bottle << Ethanol << Codes{Water, Ethanol};
        QTest::addRow("bottle onto water and ethanol") << bottle << WaterEthanol << Codes{Water, Ethanol};
        // Ethanol is missing from the list: once a solid is in the water, the ethanol bottle is
        // refused.
        QTest::addRow("bottle onto salt water") << bottle << WaterSalt << Codes{Water};
        QTest::addRow("bottle onto sugar water") << bottle << WaterSugar << Codes{Water};
        QTest::addRow("beaker onto empty (not salt, sugar)")
            << beaker << Empty
            << Codes{Water, Ethanol, WaterSalt, EthanolSalt, WaterEthanol, WaterSugar, EthanolSugar};
        // EthanolSalt and EthanolSugar are refused here but accepted by an empty cylinder and by
        // one with ethanol. Dry salt and sugar are refused in each beaker row.
        QTest::addRow("beaker onto water")
            << beaker << Water << Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar};
        QTest::addRow("beaker onto ethanol")
            << beaker << Ethanol << Codes{Water, Ethanol, EthanolSalt, WaterEthanol, EthanolSugar};
        QTest::addRow("beaker onto water and ethanol (not ethanol over a solid)")
            << beaker << WaterEthanol << Codes{Water, Ethanol, WaterEthanol};
        QTest::addRow("beaker onto salt water") << beaker << WaterSalt << Codes{Water, WaterSalt};
        QTest::addRow("beaker onto sugar water") << beaker << WaterSugar << Codes{Water, WaterSugar};
        // Shorter than the beaker's list for an empty cylinder by the two ethanol mixtures, which
        // no cylinder can hold to pour from.
        QTest::addRow("cylinder onto empty")
            << cylinder << Empty << Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar};
        QTest::addRow("cylinder onto water")
            << cylinder << Water << Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar};
        QTest::addRow("cylinder onto ethanol") << cylinder << Ethanol << Codes{Water, Ethanol, WaterEthanol};
        QTest::addRow("cylinder onto water and ethanol")
            << cylinder << WaterEthanol << Codes{Water, Ethanol, WaterEthanol};
        QTest::addRow("cylinder onto salt water") << cylinder << WaterSalt << Codes{Water, WaterSalt};
        QTest::addRow("cylinder onto sugar water") << cylinder << WaterSugar << Codes{Water, WaterSugar};
    }
    void canAccept() {
        QFETCH(TSourceKind, kind);
        QFETCH(TMatterCode, cylinderCode);
        QFETCH(Codes, accepted);
        TCylinderContents contents{Cylinder::Sizes};
        Hold(contents, cylinderCode);
        // One cylinder answers for all the codes of a row, so this relies on CanAccept leaving the
        // contents as they are. A bottle row asks 2 questions, a vessel row 9.
        for (TMatterCode code : kind == TSourceKind::Bottle ? BottleCodes : VesselCodes)
            QVERIFY2(contents.CanAccept(kind, code) == accepted.contains(code),
                     qPrintable(QString("%1 with code %2 onto code %3")
                                    .arg(KindName(kind))
                                    .arg(int(code))
                                    .arg(int(cylinderCode))));
    }

    // One row per line of the drop tables, "empty or water" and the like written out.
    void addMaterial_data() {
        // The rows lambda streams its values in exactly this column order; a column added here has
        // to be added there at the same place.
        QTest::addColumn<TSourceKind>("kind");
        QTest::addColumn<TMatterCode>("sourceCode");
        QTest::addColumn<TMatterCode>("before");
        QTest::addColumn<TMatterCode>("after");
        QTest::addColumn<TMatterState>("state");
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<TTransferMode>("sourceMode");
        QTest::addColumn<QString>("hint");
        // Expands one table line into each pairing of a source with a composition before the drop.
        // Two sources and two befores, as for ethanol over a solid, give 4 rows with the same
        // expected result.
        const auto rows = [](TSourceKind kind, std::initializer_list<TMatterCode> sources,
                             std::initializer_list<TMatterCode> befores, TMatterCode after,
                             TMatterState state, TTransferMode mode, TTransferMode sourceMode,
                             const char* hint) {
            for (TMatterCode source : sources)
                for (TMatterCode before : befores)
                    QTest::addRow("%s %d onto %d", qPrintable(KindName(kind)), int(source), int(before))
                        << kind << source << before << after << state << mode << sourceMode << QString(hint);
        };
        const TSourceKind bottle = TSourceKind::Bottle, beaker = TSourceKind::Beaker,
                          cylinder = TSourceKind::Cylinder;
        const TMatterState liquid = TMatterState::Liquid, solution = TMatterState::LiquidWithSolid;
        const TTransferMode in = TTransferMode::LiquidIn, mixing = TTransferMode::Mixing,
                            idle = TTransferMode::Idle, out = TTransferMode::LiquidOut,
                            mixtureOut = TTransferMode::MixtureOut;
        // The lines below expand to 54 rows, 10 for bottles, 24 for beakers and 20 for cylinders,
        // which are exactly the pairs canAccept_data lists as accepted.
        rows(bottle, {Water}, {Empty, Water}, Water, liquid, in, idle, "Νερό");
        rows(bottle, {Water}, {Ethanol, WaterEthanol}, WaterEthanol, liquid, in, idle, "Νερό, Αιθανόλη");
        // The state stays Liquid although the mode is Mixing. The same water from a beaker or a
        // cylinder gives LiquidWithSolid, so the state depends on the kind of source and not only
        // on the resulting code.
        rows(bottle, {Water}, {WaterSalt}, WaterSalt, liquid, mixing, idle, "Νερό, Αλάτι");
        rows(bottle, {Water}, {WaterSugar}, WaterSugar, liquid, mixing, idle, "Νερό, Ζάχαρη");
        rows(bottle, {Ethanol}, {Empty, Ethanol}, Ethanol, liquid, in, idle, "Αιθανόλη");
        rows(bottle, {Ethanol}, {Water, WaterEthanol}, WaterEthanol, liquid, in, idle, "Νερό, Αιθανόλη");

        // From here the source is a vessel that empties as the target fills, so it gets a mode of
        // its own in place of Idle.
        rows(beaker, {Water}, {Empty, Water}, Water, liquid, in, out, "Νερό");
        rows(beaker, {Water}, {WaterSalt}, WaterSalt, solution, mixing, out, "Νερό, Αλάτι");
        rows(beaker, {Water}, {WaterSugar}, WaterSugar, solution, mixing, out, "Νερό, Ζάχαρη");
        rows(beaker, {Water}, {Ethanol, WaterEthanol}, WaterEthanol, liquid, in, out, "Νερό, Αιθανόλη");
        rows(beaker, {Ethanol}, {Empty, Ethanol}, Ethanol, liquid, in, out, "Αιθανόλη");
        rows(beaker, {Ethanol}, {Water, WaterEthanol}, WaterEthanol, liquid, in, out, "Νερό, Αιθανόλη");
        rows(beaker, {WaterEthanol}, {Empty, Water, Ethanol, WaterEthanol}, WaterEthanol, liquid, in, out,
             "Νερό, Αιθανόλη");
        // The beaker gives up solution and solid together, hence mixtureOut; a cylinder with the
        // same code, further down, gets plain out.
        rows(beaker, {WaterSalt}, {Empty, Water, WaterSalt}, WaterSalt, solution, mixing, mixtureOut,
             "Νερό, Αλάτι");
        rows(beaker, {WaterSugar}, {Empty, Water, WaterSugar}, WaterSugar, solution, mixing, mixtureOut,
             "Νερό, Ζάχαρη");
        // The two sides differ on purpose: the beaker is in MixtureOut, yet the cylinder's code,
        // state and hint speak of ethanol alone, since the solid stays in the beaker.
        rows(beaker, {EthanolSalt, EthanolSugar}, {Empty, Ethanol}, Ethanol, liquid, in, mixtureOut,
             "Αιθανόλη");

        // A cylinder as source has LiquidOut in each of these lines, even with a solution in it.
        // The target's results equal those for a beaker with the same code.
        rows(cylinder, {Water}, {Empty, Water}, Water, liquid, in, out, "Νερό");
        rows(cylinder, {Water}, {WaterSalt}, WaterSalt, solution, mixing, out, "Νερό, Αλάτι");
        rows(cylinder, {Water}, {WaterSugar}, WaterSugar, solution, mixing, out, "Νερό, Ζάχαρη");
        rows(cylinder, {Water}, {Ethanol, WaterEthanol}, WaterEthanol, liquid, in, out, "Νερό, Αιθανόλη");
        rows(cylinder, {Ethanol}, {Empty, Ethanol}, Ethanol, liquid, in, out, "Αιθανόλη");
        rows(cylinder, {Ethanol}, {Water, WaterEthanol}, WaterEthanol, liquid, in, out, "Νερό, Αιθανόλη");
        rows(cylinder, {WaterEthanol}, {Empty, Water, Ethanol, WaterEthanol}, WaterEthanol, liquid, in, out,
             "Νερό, Αιθανόλη");
        rows(cylinder, {WaterSalt}, {Empty, Water, WaterSalt}, WaterSalt, solution, mixing, out,
             "Νερό, Αλάτι");
        rows(cylinder, {WaterSugar}, {Empty, Water, WaterSugar}, WaterSugar, solution, mixing, out,
             "Νερό, Ζάχαρη");
    }
    void addMaterial() {
        QFETCH(TSourceKind, kind);
        QFETCH(TMatterCode, sourceCode);
        QFETCH(TMatterCode, before);
        QFETCH(QString, hint);
        TCylinderContents contents{Cylinder::Sizes};
        Hold(contents, before);
        std::string shownHint;
        // Set after Hold, so the setup drops cannot supply the text that the last comparison
        // checks.
        contents.OnHintText = [&](const std::string& text) { shownHint = text; };

        // CanAccept and AddMaterial are asked in turn about the same pair, so the two must agree
        // on each row.
        QVERIFY(contents.CanAccept(kind, sourceCode));
        const TDropOutcome outcome = contents.AddMaterial(kind, sourceCode);
        QVERIFY(outcome.Accepted);
        QTEST(contents.Code(), "after");
        QTEST(contents.Material().State, "state");
        // The colour needs no column, being white after each drop in the table.
        QCOMPARE(contents.Material().Color, clWhite);
        QTEST(outcome.TransferMode, "mode");
        QTEST(outcome.SourceTransferMode, "sourceMode");
        // The stored hint and the reported one are compared separately: a drop that changed the
        // text without reporting it would pass here and fail on the next line.
        QCOMPARE(QString::fromStdString(contents.Hint()), hint);
        QCOMPARE(QString::fromStdString(shownHint), hint);
    }

    // A drop whose timer was refused leaves a code on a cylinder that holds nothing; the next drop still
    // finds it empty.
    void aCylinderWithNothingInItTakesDropsAsEmpty() {
        TCylinderContents contents{Cylinder::Sizes};
        contents.AddMaterial(TSourceKind::Bottle, BeakerCode::Water); // the timer was refused: nothing came
        // With water really present this source would be refused, as "beaker onto water" lists no
        // EthanolSalt. The yes therefore comes from the total of zero.
        QVERIFY(contents.CanAccept(TSourceKind::Beaker, BeakerCode::EthanolSalt));
        contents.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSalt);
        // Neither WaterEthanol, which would mean the leftover code was mixed in, nor EthanolSalt,
        // since the solid does not come along.
        QCOMPARE(contents.Code(), BeakerCode::Ethanol);
    }

    void aRefusedDropChangesNothing() {
        TCylinderContents contents{Cylinder::Sizes};
        // Water with ethanol is one of the two special refusals: a beaker of ethanol over a solid
        // is turned away although plain ethanol would be welcome.
        Hold(contents, BeakerCode::WaterEthanol);
        const TDropOutcome outcome = contents.AddMaterial(TSourceKind::Beaker, BeakerCode::EthanolSugar);
        QVERIFY(!outcome.Accepted);
        // Ethanol is already part of the contents, so a drop that wrongly went through could hide
        // behind an unchanged code; the Accepted check above rules that out.
        QCOMPARE(contents.Code(), BeakerCode::WaterEthanol);
        QCOMPARE(QString::fromStdString(contents.Hint()), QString("Νερό, Αιθανόλη"));
    }
};

QTEST_APPLESS_MAIN(CylinderDropTest)
#include "CylinderDropTest.moc"
