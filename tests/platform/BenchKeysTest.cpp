// The bench's keyboard without a window: the order the focus goes in, the keys as the mouse's gestures
// made on the focused control (also under another one), taking up with the targets that accept offered in
// turn, the drop, putting back, the throw at the discard target, and the focus when its control goes.
#include "Probe.h"

#include <QtTest>

namespace {

// Three probes (b under a where they overlap, at the point the keys use on b; c below both) and a bin.
struct TKeyScene {
    TKeyScene() {
        bench.SetClientSize(400, 400);
        a->MovesOnLeftPress = b->MovesOnLeftPress = true;
        a->LogMoves = false;
        bench.SetDiscardTarget(bin);
    }
    TBench bench;
    QStringList log;
    TProbe* c = new TProbe(&bench, QStringLiteral("c"), Rect(10, 200, 50, 240), &log);
    TProbe* b = new TProbe(&bench, QStringLiteral("b"), Rect(40, 10, 80, 50), &log);
    TProbe* a = new TProbe(&bench, QStringLiteral("a"), Rect(10, 10, 50, 50), &log);
    TProbe* bin = new TProbe(&bench, QStringLiteral("bin"), Rect(300, 300, 380, 380), &log);

    // Steps separated by ';': "focus a", "move DX DY", "click", "double", "take", "next", "prev", "drop",
    // "escape", "discard".
    void Run(const QString& script) {
        for (const QString& raw : script.split(QLatin1Char(';'))) {
            const QStringList w = raw.trimmed().split(QLatin1Char(' '));
            if (w[0] == QLatin1String("focus"))
                bench.SetKeyFocus(w[1] == "a" ? a : w[1] == "b" ? b : w[1] == "c" ? c : bin);
            else if (w[0] == QLatin1String("move"))
                bench.KeyMove(w[1].toInt(), w[2].toInt());
            else if (w[0] == QLatin1String("click"))
                bench.KeyClick();
            else if (w[0] == QLatin1String("double"))
                bench.KeyClick(true);
            else if (w[0] == QLatin1String("take"))
                bench.KeyTakeUp();
            else if (w[0] == QLatin1String("next") || w[0] == QLatin1String("prev"))
                bench.OfferNextTarget(w[0] == QLatin1String("next"));
            else if (w[0] == QLatin1String("drop"))
                bench.KeyDrop();
            else if (w[0] == QLatin1String("escape"))
                bench.CancelKey();
            else if (w[0] == QLatin1String("discard"))
                bench.KeyDiscard();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + raw));
            bench.FlushDestroyed();
        }
    }
};

} // namespace

class BenchKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Top to bottom, then left to right; past either end the focus leaves the bench.
    void focusOrder() {
        TKeyScene s;
        QCOMPARE(s.bench.KeyOrder(), (std::vector<TGraphicControl*>{s.a, s.b, s.c, s.bin}));
        QVERIFY(!s.bench.KeyFocus());
        QVERIFY(s.bench.MoveKeyFocus(true));
        QCOMPARE(s.bench.KeyFocus(), s.a);
        QVERIFY(s.bench.MoveKeyFocus(true));
        QVERIFY(s.bench.MoveKeyFocus(true));
        QVERIFY(s.bench.MoveKeyFocus(true));
        QCOMPARE(s.bench.KeyFocus(), s.bin);
        QVERIFY(!s.bench.MoveKeyFocus(true));
        QCOMPARE(s.bench.KeyFocus(), s.bin);
        s.bench.SetKeyFocus(s.a);
        QVERIFY(!s.bench.MoveKeyFocus(false));
        // The order follows the items as they move.
        s.a->SetBounds(10, 300, 50, 340);
        QCOMPARE(s.bench.KeyOrder(), (std::vector<TGraphicControl*>{s.b, s.c, s.a, s.bin}));
    }

    // Every key reaches the focused control as the mouse's calls would, also where another control lies
    // on top of it; the targets offered are only those that accept, in the focus order, round again.
    void keysAreMouseGestures_data() {
        QTest::addColumn<QString>("accepting");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("move") << ""
                              << "focus a; move 3 -1" << QStringList{"a down L", "a up L"};
        QTest::addRow("click") << ""
                               << "focus b; click" << QStringList{"b down L", "b up L"};
        QTest::addRow("double click")
            << ""
            << "focus c; double"
            << QStringList{"c down L", "c up L", "c dblclick", "c down L double", "c up L"};
        QTest::addRow("take up, c offered, drop")
            << "c"
            << "focus a; take; drop" << QStringList{"a down R",       "b over enter a", "b over move a",
                                                    "b over leave a", "c over enter a", "c over move a",
                                                    "c over leave a", "c drop a",       "a end c"};
        QTest::addRow("the next one that accepts, round again")
            << "bc"
            << "focus a; take; next; next; drop"
            << QStringList{"a down R",        "b over enter a",   "b over move a",  "b over leave a",
                           "c over enter a",  "c over move a",    "c over leave a", "bin over enter a",
                           "bin over move a", "bin over leave a", "b over enter a", "b over move a",
                           "b over leave a",  "b drop a",         "a end b"};
        QTest::addRow("none accepts")
            << ""
            << "focus c; take; drop"
            << QStringList{"c down R",        "a over enter c",   "a over move c",  "a over leave c",
                           "b over enter c",  "b over move c",    "b over leave c", "bin over enter c",
                           "bin over move c", "bin over leave c", "c end none"};
        QTest::addRow("put back") << "c"
                                  << "focus b; take; escape"
                                  << QStringList{"b down R",       "a over enter b", "a over move b",
                                                 "a over leave b", "c over enter b", "c over move b",
                                                 "c over leave b", "b end none"};
        QTest::addRow("thrown away") << "bin"
                                     << "focus c; discard"
                                     << QStringList{"c down R",         "bin over enter c", "bin over move c",
                                                    "bin over leave c", "bin drop c",       "c end bin"};
        QTest::addRow("the bin refuses") << ""
                                         << "focus c; discard"
                                         << QStringList{"c down R", "bin over enter c", "bin over move c",
                                                        "bin over leave c", "c end none"};
    }
    void keysAreMouseGestures() {
        QFETCH(QString, accepting);
        QFETCH(QString, script);
        QFETCH(QStringList, calls);
        TKeyScene s;
        s.a->Accepts = accepting.contains(QLatin1Char('a'));
        s.b->Accepts = accepting.contains(QLatin1Char('b'));
        s.c->Accepts = accepting.contains(QLatin1Char('c'));
        s.bin->Accepts = accepting.contains(QLatin1String("bin"));
        s.Run(script);
        QCOMPARE(s.log, calls);
        QVERIFY(!s.bench.Dragging());
        QVERIFY(!s.bench.ButtonHeld(TMouseButton::mbLeft) && !s.bench.ButtonHeld(TMouseButton::mbRight));
    }

    // An arrow moves the focused control by whole bench pixels as its left-button move does.
    void arrowsMoveByThePixel() {
        TKeyScene s;
        s.Run(QStringLiteral("focus a; move 3 -1; move -10 0"));
        QCOMPARE(s.a->BoundsRect(), Rect(3, 9, 43, 49));
        // A control that does not move on a left press stays.
        s.c->MovesOnLeftPress = false;
        s.Run(QStringLiteral("focus c; move 5 5"));
        QCOMPARE(s.c->BoundsRect(), Rect(10, 200, 50, 240));
    }

    // The offered target is the one shown; a control that starts no drag on the right press is not taken
    // up.
    void takingUp() {
        TKeyScene s;
        s.c->Accepts = true;
        s.Run(QStringLiteral("focus a; take"));
        QVERIFY(s.bench.KeyDragging());
        QCOMPARE(s.bench.KeyTarget(), s.c);
        s.Run(QStringLiteral("prev"));
        QCOMPARE(s.bench.KeyTarget(), s.c);
        s.Run(QStringLiteral("escape"));
        QVERIFY(!s.bench.KeyTarget());
        s.a->DragsOnRightPress = false;
        s.Run(QStringLiteral("take"));
        QVERIFY(!s.bench.Dragging());
    }

    // A control that leaves the bench gives the focus to the next one, or the one before where it was the
    // last; the discard target that leaves is no longer thrown at.
    void theFocusOutlivesItsControl() {
        TKeyScene s;
        s.bench.SetKeyFocus(s.b);
        s.bench.Destroy(s.b);
        QCOMPARE(s.bench.KeyFocus(), s.c);
        s.bench.SetKeyFocus(s.bin);
        s.bench.Destroy(s.bin);
        s.bench.FlushDestroyed();
        QCOMPARE(s.bench.KeyFocus(), s.c);
        s.log.clear();
        s.Run(QStringLiteral("discard"));
        QCOMPARE(s.log, QStringList());
    }
};

QTEST_MAIN(BenchKeysTest)
#include "BenchKeysTest.moc"
