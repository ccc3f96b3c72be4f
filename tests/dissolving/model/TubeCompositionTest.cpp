// What the tube takes and what a drop makes of its contents: the acceptance set of every substance against
// every composition, and every transition with its code, mode, hint, colour and dissolving flag.
#include "TubeModelFixtures.h"

#include <QtTest>

#include <set>

namespace {

using namespace TubeCode;

// Every code a tube can hold: the pure substances, then the mixtures (10 and 11 are not used).
const std::vector<TMatterCode> HeldCodes = {
    Water,
    Ethanol,
    Iodine,
    Salt,
    Sugar,
    CopperSulfate,
    Chalk,
    WaterSalt,
    EthanolSalt,
    WaterSugar,
    EthanolSugar,
    WaterIodine,
    EthanolIodine,
    WaterCopperSulfate,
    EthanolCopperSulfate,
    WaterChalk,
    EthanolChalk,
};

// Builds a typed set because a bare braced list cannot stand to the right of <<, and the type
// streamed into a row must be the one its column declares.
std::set<int> Codes(std::initializer_list<int> list) {
    return std::set<int>(list);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so such a pair must be renamed together. Every test builds its own tube, so no
// contents carry over from one case to the next.
class TubeCompositionTest : public QObject {
    Q_OBJECT

private slots:
    // For a tube with contents, the codes onto which each substance may go.
    void acceptanceSets_data() {
        QTest::addColumn<TMatterCode>("incoming");
        QTest::addColumn<std::set<int>>("onto");
        // A solid goes onto either pure liquid, onto itself and onto the two mixtures that already
        // hold it. For salt these are 1 and 2, then 4, then 8 and 9; codes 12 to 19 hold another
        // solid and must refuse it.
        QTest::addRow("sodium chloride") << Salt << Codes({1, 2, 4, 8, 9});
        QTest::addRow("sugar") << Sugar << Codes({1, 2, 5, 12, 13});
        QTest::addRow("iodine") << Iodine << Codes({1, 2, 3, 14, 15});
        QTest::addRow("copper sulfate") << CopperSulfate << Codes({1, 2, 6, 16, 17});
        QTest::addRow("chalk") << Chalk << Codes({1, 2, 7, 18, 19});
        // A liquid goes onto itself, the five pure solids (3 to 7) and its own five mixtures. Code
        // 2 and the ethanol mixtures are absent because the two liquids never share a tube.
        QTest::addRow("water") << Water << Codes({1, 3, 4, 5, 6, 7, 8, 12, 14, 16, 18});
        QTest::addRow("ethanol") << Ethanol << Codes({2, 3, 4, 5, 6, 7, 9, 13, 15, 17, 19});
    }
    void acceptanceSets() {
        QFETCH(TMatterCode, incoming);
        QFETCH(std::set<int>, onto);
        QVERIFY(TTubeContents().Accepts(incoming)); // an empty tube takes anything
        for (TMatterCode held : HeldCodes) {
            TTubeContents tube;
            FillTo(tube, held);
            // FillTo does not report a refused drop, so this proves the tube really reached the
            // composition under test.
            QCOMPARE(tube.Code(), held);
            // Without contents the tube would take anything whatever its code, and the expected
            // refusals could not be seen.
            QVERIFY(tube.Total() > 0);
            // The equality checks both directions: a code in the set must accept and one outside
            // it must refuse. The row name gives only the incoming substance, so the message adds
            // the held code.
            QVERIFY2(tube.Accepts(incoming) == (onto.count(int(held)) == 1),
                     qPrintable(QString("onto code %1").arg(int(held))));
        }
    }

    void aFullTubeRefusesEverythingTheRodIncluded() {
        TTubeContents tube;
        // 1000 is only an upper bound: at 0.5 ml a tick the 30 ml tube is full after about 60
        // ticks, and Pour stops once the transfer ends.
        Pour(tube, Water, 1000);
        QCOMPARE(tube.Total(), Tube::Capacity);
        // Water is in the list on purpose: the same substance is normally accepted, so its refusal
        // here can only come from the tube being full.
        for (TMatterCode incoming : {Water, Ethanol, Iodine, Salt, Sugar, CopperSulfate, Chalk})
            QVERIFY(!tube.Accepts(incoming));
        QVERIFY(!tube.TakesRod());
    }

    void theRodNeedsSomethingInTheTube() {
        TTubeContents tube;
        QVERIFY(!tube.TakesRod());
        // Chalk alone, with no liquid, is already enough for the rod.
        FillTo(tube, Chalk);
        QVERIFY(tube.TakesRod());
    }

    // A drop that moved nothing (the pupil clicked at once) leaves a code but no contents: the next drop
    // finds the tube empty, so ethanol may follow water that never arrived.
    void aTubeThatReceivedNothingCountsAsEmpty() {
        TTubeContents tube;
        QVERIFY(tube.AddMaterial(Water));
        QCOMPARE(tube.Total(), 0.0L);
        QVERIFY(tube.Accepts(Ethanol));
        QVERIFY(tube.AddMaterial(Ethanol));
        QCOMPARE(tube.Code(), Ethanol);
        QCOMPARE(tube.Hint(), std::string("Αιθανόλη"));
        // With no ethanol in the tube, chalk gives the pure code 7 and SolidIn, not the mixture 19
        // and Mixing.
        QVERIFY(tube.AddMaterial(Chalk));
        QCOMPARE(tube.Code(), Chalk);
        QCOMPARE(tube.TransferMode(), TTransferMode::SolidIn);
    }

    void aRefusedAdditionChangesNothing() {
        TTubeContents tube;
        FillTo(tube, Water);
        QVERIFY(!tube.AddMaterial(Ethanol));
        QCOMPARE(tube.Code(), Water);
        QCOMPARE(tube.Hint(), std::string("Νερό"));
        QCOMPARE(tube.TransferMode(), TTransferMode::LiquidIn);
    }

    // Every transition: the source's substance onto the tube's code before the drop.
    void addMaterial_data() {
        // The columns are filled in this order by the << chain at the end, and QFETCH finds them
        // by name and type, so all three places change together.
        QTest::addColumn<TMatterCode>("incoming");
        QTest::addColumn<TMatterCode>("before");
        QTest::addColumn<TMatterCode>("after");
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("clears");
        const TTransferMode S = TTransferMode::SolidIn, L = TTransferMode::LiquidIn,
                            M = TTransferMode::Mixing;
        struct TRow {
            TMatterCode incoming;
            // Codes that share one outcome; each becomes its own case. Salt with {0, 4} gives "4
            // onto 0" and "4 onto 4", where 0 is the empty tube.
            std::vector<int> before;
            int after;
            TTransferMode mode;
            const char* hint;
            // True where the drop leaves dissolving pending: water with salt, sugar or copper
            // sulfate, and ethanol with iodine, whichever part came first.
            bool clears;
        };
        // The rows expand to 54 cases: the 47 pairs of the acceptance sets and the 7 substances
        // into an empty tube. Chalk mixtures need separate rows for one resulting code, since the
        // hint differs between forming the mixture and adding to it.
        const std::vector<TRow> rows = {
            {Salt, {0, 4}, 4, S, "Χλωριούχο νάτριο", false},
            {Salt, {1}, 8, M, "Νερό, Χλωριούχο νάτριο", true},
            {Salt, {8}, 8, M, "Νερό, Χλωριούχο νάτριο", true},
            {Salt, {2, 9}, 9, M, "Αιθανόλη, Χλωριούχο νάτριο", false},
            {Sugar, {0, 5}, 5, S, "Ζάχαρη", false},
            {Sugar, {1, 12}, 12, M, "Νερό, Ζάχαρη", true},
            {Sugar, {2, 13}, 13, M, "Αιθανόλη, Ζάχαρη", false},
            {Iodine, {0, 3}, 3, S, "Ιώδιο", false},
            {Iodine, {1, 14}, 14, M, "Νερό, Ιώδιο", false},
            {Iodine, {2, 15}, 15, M, "Αιθανόλη, Ιώδιο", true},
            {CopperSulfate, {0, 6}, 6, S, "Θειικός χαλκός", false},
            {CopperSulfate, {1, 16}, 16, M, "Νερό, Θειικός χαλκός", true},
            {CopperSulfate, {2, 17}, 17, M, "Αιθανόλη, Θειικός χαλκός", false},
            {Chalk, {0, 7}, 7, S, "Θρυμματισμένη κιμωλία", false},
            {Chalk, {1}, 18, M, "Νερό, Θρυμματισμένη κιμωλία", false},
            {Chalk, {2}, 19, M, "Αιθανόλη, Θρυμματισμένη κιμωλία", false},
            {Chalk, {18}, 18, M, "Νερό, Κιμωλία", false},
            {Chalk, {19}, 19, M, "Αιθανόλη, Κιμωλία", false},
            {Water, {0, 1}, 1, L, "Νερό", false},
            {Water, {3, 14}, 14, M, "Νερό, Ιώδιο", false},
            {Water, {4, 8}, 8, M, "Νερό, Χλωριούχο νάτριο", true},
            {Water, {5, 12}, 12, M, "Νερό, Ζάχαρη", true},
            {Water, {6, 16}, 16, M, "Νερό, Θειικός χαλκός", true},
            {Water, {7}, 18, M, "Νερό, Θρυμματισμένη κιμωλία", false},
            {Water, {18}, 18, M, "Νερό, Κιμωλία", false},
            {Ethanol, {0, 2}, 2, L, "Αιθανόλη", false},
            {Ethanol, {3, 15}, 15, M, "Αιθανόλη, Ιώδιο", true},
            {Ethanol, {4, 9}, 9, M, "Αιθανόλη, Χλωριούχο νάτριο", false},
            {Ethanol, {5, 13}, 13, M, "Αιθανόλη, Ζάχαρη", false},
            {Ethanol, {6, 17}, 17, M, "Αιθανόλη, Θειικός χαλκός", false},
            {Ethanol, {7}, 19, M, "Αιθανόλη, Θρυμματισμένη κιμωλία", false},
            {Ethanol, {19}, 19, M, "Αιθανόλη, Κιμωλία", false},
        };
        for (const TRow& row : rows)
            for (int before : row.before)
                QTest::addRow("%d onto %d", int(row.incoming), before)
                    << row.incoming << TMatterCode(before) << TMatterCode(row.after) << row.mode
                    << QString::fromUtf8(row.hint) << row.clears;
    }
    void addMaterial() {
        QFETCH(TMatterCode, incoming);
        QFETCH(TMatterCode, before);
        QFETCH(TMatterCode, after);
        QFETCH(TTransferMode, mode);
        QFETCH(QString, hint);
        QFETCH(bool, clears);
        TTubeContents tube;
        if (before != Empty) FillTo(tube, before);
        // FillTo lets the tube settle, so a pending state seen after the drop comes from that drop
        // alone.
        QVERIFY(tube.DissolvingDone());
        std::string shownHint;
        // Connected only after the filling, so it records the hint of the drop under test and not
        // those of the preparation.
        tube.OnHintText = [&](const std::string& text) { shownHint = text; };

        QVERIFY(tube.Accepts(incoming));
        QVERIFY(tube.AddMaterial(incoming));

        QCOMPARE(tube.Code(), after);
        QCOMPARE(tube.TransferMode(), mode);
        QCOMPARE(QString::fromStdString(tube.Hint()), hint);
        QCOMPARE(QString::fromStdString(shownHint), hint);
        QCOMPARE(tube.DissolvingDone(), !clears);
        // Colour is checked only where the tube ends with a pure substance; for mixtures this test
        // sets no expectation.
        if (mode != TTransferMode::Mixing) {
            const TColor colour = after == Iodine          ? RGB(80, 50, 50)
                                  : after == CopperSulfate ? RGB(0, 0, 255)
                                                           : clWhite;
            QCOMPARE(tube.Material().Color, colour);
        }
        QCOMPARE(tube.Material().State, TMatterState::None);
    }

    void theHintIsShownWhileTheTubeHoldsSomething() {
        TTubeContents tube;
        bool shown = true;
        tube.OnShowHint = [&](bool on) { shown = on; };
        QVERIFY(tube.AddMaterial(Salt));
        // The drop has set the code, but nothing has moved yet, so the hint must stay hidden.
        QVERIFY(!tube.HintShown());
        // 0.1 ml is exactly one box step, enough for the tube to hold something after a single
        // call.
        TFakeSource box{Salt, 0.1L};
        tube.PourStep(TSourceKind::Box, box);
        QVERIFY(tube.HintShown());
        QVERIFY(shown);
    }
};

// A QCoreApplication is enough here, as the tube reports through plain callbacks and needs no
// window.
QTEST_GUILESS_MAIN(TubeCompositionTest)
#include "TubeCompositionTest.moc"
