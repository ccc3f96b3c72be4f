// The bench without a window: the drag-and-drop contract as gesture scripts with the calls each control
// receives, mouse routing with capture, stacking and hit testing, the content size, deferred freeing of
// controls, focus rectangles, the retained surface and the frames of composing controls.
#include "Probe.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

// Two probes side by side and a point on the bare bench, all in view.
struct TScene {
    // With a 400 by 400 view and no scrolling, both probes and the bare point at 300,300 are
    // visible. This matters because a position outside the visible part counts as being over no
    // control.
    TScene() { bench.SetClientSize(400, 400); }
    TBench bench;
    QStringList log;
    // The bench owns the probes and deletes them, so the scene holds plain pointers and frees
    // nothing itself. The bench and the log are declared first because members are initialised in
    // declaration order and these initialisers use both. After a test destroys a probe and
    // flushes, its pointer here dangles.
    TProbe* a = new TProbe(&bench, QStringLiteral("a"), Rect(10, 10, 50, 50), &log);
    TProbe* b = new TProbe(&bench, QStringLiteral("b"), Rect(100, 10, 140, 50), &log);

    // "a", "b" or "bg", optionally followed by "+dx": a probe's centre or a bare point, moved along x.
    TPoint At(const QString& where) const {
        // "a+5" splits into "a" and "5": the centre 30,30 moves to 35,30. A plain "b" has one part
        // and stays at 120,30.
        const QStringList parts = where.split(QLatin1Char('+'));
        // This is the answer for "bg", which lies outside both probes. Any other unknown name
        // lands here too, without an error.
        TPoint p{300, 300};
        if (parts[0] == QLatin1String("a")) p = TPoint{30, 30};
        if (parts[0] == QLatin1String("b")) p = TPoint{120, 30};
        if (parts.size() > 1) p.x += parts[1].toInt();
        return p;
    }

    static TMouseButton ButtonOf(const QString& s) {
        // Anything other than L or R counts as the middle button, so a mistyped letter in a script
        // is not reported.
        return s == QLatin1String("L")   ? TMouseButton::mbLeft
               : s == QLatin1String("R") ? TMouseButton::mbRight
                                         : TMouseButton::mbMiddle;
    }

    // Steps separated by ';': "press B P", "move P", "release B [P]", "escape", "lost".
    void Run(const QString& script) {
        // Remembers where the pointer went last, so that a release without a point happens there.
        // It starts at 0,0 again on every call, while the bench keeps its state, so a gesture may
        // be continued over several calls as long as a release does not rely on a point from an
        // earlier one.
        TPoint last{0, 0};
        for (const QString& raw : script.split(QLatin1Char(';'))) {
            // Trimming removes the blank after each ';'. The words must be separated by exactly
            // one blank, since a second one would yield an empty word and shift the button and the
            // point.
            const QStringList w = raw.trimmed().split(QLatin1Char(' '));
            if (w[0] == QLatin1String("press")) {
                last = At(w[2]);
                bench.MousePress(ButtonOf(w[1]), last);
            } else if (w[0] == QLatin1String("move")) {
                last = At(w[1]);
                bench.MouseMove(last);
            } else if (w[0] == QLatin1String("release")) {
                if (w.size() > 2) last = At(w[2]);
                bench.MouseRelease(ButtonOf(w[1]), last);
            } else if (w[0] == QLatin1String("escape")) {
                bench.CancelKey();
            } else if (w[0] == QLatin1String("lost")) {
                bench.CaptureLost();
            } else {
                // QFAIL records the failure and returns from Run alone; the test that called it
                // carries on with its next statement.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + raw));
            }
            // Takes the place of the event loop: a control destroyed inside a handler is freed
            // once the step that called the handler has returned. Tests that must look at a
            // control between its destruction and its freeing therefore call the bench directly
            // instead of using a script.
            bench.FlushDestroyed();
        }
    }
};

// A control that composes its whole rectangle: every paint presents Frame, as the composing items do.
class TFrameProbe : public TGraphicControl {
public:
    TFrameProbe(TBench* bench, TRect bounds) : TGraphicControl(bench) {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        SetPaintsWholeRect(true);
        // The frame has exactly the size of the control, so frame pixel x,y is control pixel x,y.
        // A test that resized the control would have to replace the frame as well.
        Frame = QImage(bounds.Width(), bounds.Height(), QImage::Format_ARGB32_Premultiplied);
        Frame.fill(Qt::white);
    }
    // Public so that a test can change single pixels between two paints. A change here reaches the
    // surface with the next paint, not by itself.
    QImage Frame;
    // Tells a repaint that composed a frame from one that was skipped, which the invalidated
    // rectangles alone cannot show.
    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        PresentFrame(Frame);
    }
};

} // namespace

// The test slots each build their own scene or bench, so they share no state and do not depend on
// their order. QtTest runs dragContract once for each row added by dragContract_data.
class BenchTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the letters of the probes that accept a drop, the gesture, and the complete
    // log expected from both probes. The comparison is exact, so a call that is missing, extra or
    // out of order fails the row. A right press on a probe starts its drag, which is why these
    // logs begin with the press and close with the source's end-drag.
    void dragContract_data() {
        QTest::addColumn<QString>("accepting");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("calls");
        const QString aDown = QStringLiteral("a down R");
        const QString aEnd = QStringLiteral("a end none");

        // The pointer goes from 30 to 34 and back to 32, never 5 pixels from the press. The source
        // still gets its end-drag, so a handler can rely on it even when no target was asked.
        QTest::addRow("threshold not reached: nothing is asked, no mouse calls")
            << ""
            << "press R a; move a+4; move a+2; release R a+4" << QStringList{aDown, aEnd};
        // The pointer move that reaches 35 activates the drag and at once yields both the enter
        // and the first move call. The release names no point and so happens at 35 as well.
        QTest::addRow("active at 5 pixels, the source itself the first target")
            << ""
            << "press R a; move a+5; release R"
            << QStringList{aDown, "a over enter a", "a over move a", "a over leave a", aEnd};
        // The move to b produces three calls: a is left, b is entered, b gets a move. The step to
        // b+2 stays on the same target and adds just one more move call, hence the two equal
        // lines.
        QTest::addRow("target change: leave, enter, then a move on every pointer move")
            << ""
            << "press R a; move a+5; move b; move b+2; release R"
            << QStringList{aDown,
                           "a over enter a",
                           "a over move a",
                           "a over leave a",
                           "b over enter a",
                           "b over move a",
                           "b over move a",
                           "b over leave a",
                           aEnd};
        QTest::addRow("accepted drop: leave, drop, end-drag with the target")
            << "b"
            << "press R a; move b; release R"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", "b drop a", "a end b"};
        QTest::addRow("refused drop: only the end-drag, with no target")
            << ""
            << "press R a; move b; release R"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", aEnd};
        QTest::addRow("the source is asked about itself like any target")
            << "a"
            << "press R a; move a+6; release R"
            << QStringList{aDown, "a over enter a", "a over move a", "a over leave a", "a drop a", "a end a"};
        QTest::addRow("released over the bare bench, which refuses")
            << "b"
            << "press R a; move b; move bg; release R bg"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", aEnd};
        QTest::addRow("releasing the other button drops as well")
            << "b"
            << "press R a; move b; release L"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", "b drop a", "a end b"};
        QTest::addRow("Escape: the target is left, the drop never happens")
            << "b"
            << "press R a; move b; escape"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", aEnd};
        QTest::addRow("capture lost cancels like Escape")
            << "b"
            << "press R a; move b; lost"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", aEnd};
        QTest::addRow("Escape while still pending") << "b"
                                                    << "press R a; escape" << QStringList{aDown, aEnd};
        // After the pending move to 32, the jump to the bare bench activates the drag with no
        // target there. The left press is swallowed, and b is first asked at 121. None of this
        // shows up as a move, press or release in the log.
        QTest::addRow("no mouse calls while a drag runs")
            << ""
            << "press R a; move a+2; move bg; press L bg; move b+1; release R b+1"
            << QStringList{aDown, "b over enter a", "b over move a", "b over leave a", aEnd};
        // The script has no left release, yet "a up L" appears: the right press is delivered
        // first, then the running left press is closed before the drag takes over. The final right
        // release ends the drag and is not logged as an "up".
        QTest::addRow("right press during a left move ends the move first")
            << ""
            << "press L a; move a+10; press R a+10; move b; release R"
            << QStringList{"a down L",       "a move",        "a down R",       "a up L",
                           "b over enter a", "b over move a", "b over leave a", aEnd};
        QTest::addRow("middle button: delivered, starts nothing")
            << ""
            << "press M a; move a+10; release M a+10" << QStringList{"a down M", "a move", "a up M"};
    }
    void dragContract() {
        QFETCH(QString, accepting);
        QFETCH(QString, script);
        QFETCH(QStringList, calls);
        TScene scene;
        scene.a->Accepts = accepting.contains(QLatin1Char('a'));
        scene.b->Accepts = accepting.contains(QLatin1Char('b'));
        scene.Run(script);
        QCOMPARE(scene.log, calls);
        // However the gesture ended, by drop, refusal, Escape or lost capture, the bench must be
        // idle again and show the default pointer.
        QVERIFY(!scene.bench.Dragging());
        QCOMPARE(scene.bench.CurrentCursor(), TCursor::crDefault);
    }

    // The pointer shape follows the answer to the last move call, and the source never moves.
    void cursorFollowsTheMoveAnswer() {
        TScene scene;
        scene.b->Accepts = true;
        scene.Run(QStringLiteral("press R a; move a+2"));
        // Two pixels are below the threshold: the drag exists but is still pending, so the pointer
        // keeps its default shape.
        QVERIFY(scene.bench.Dragging() && !scene.bench.DragActive());
        QCOMPARE(scene.bench.CurrentCursor(), TCursor::crDefault);
        // Continues the same gesture, since the bench keeps the drag between scripts. At 5 pixels
        // the source becomes its own target, and as it does not accept, the pointer shows a
        // refusal.
        scene.Run(QStringLiteral("move a+5"));
        QCOMPARE(scene.bench.CurrentCursor(), TCursor::crNoDrop);
        scene.Run(QStringLiteral("move b"));
        QCOMPARE(scene.bench.CurrentCursor(), TCursor::crDrag);
        QVERIFY(scene.a->Dragging());
        QCOMPARE(scene.a->BoundsRect(), Rect(10, 10, 50, 50));
        scene.Run(QStringLiteral("move bg"));
        QCOMPARE(scene.bench.CurrentCursor(), TCursor::crNoDrop);
    }

    void dragPositionsAreRelativeToTheControlCalled() {
        TScene scene;
        scene.a->LogPositions = scene.b->LogPositions = true;
        scene.b->Accepts = true;
        // The pointer ends at 123,30. For b, whose corner is 100,10, that is 23,20; for a, whose
        // corner is 10,10, the end-drag reports 113,20. The source thus gets the drop point in its
        // own coordinates, even far outside its rectangle.
        scene.Run(QStringLiteral("press R a; move b+3; release R"));
        QCOMPARE(scene.log, (QStringList{"a down R @20,20", "b over enter a @23,20", "b over move a @23,20",
                                         "b over leave a @23,20", "b drop a @23,20", "a end b @113,20"}));
    }

    void leftPressCapturesUntilRelease() {
        TScene scene;
        scene.a->LogPositions = scene.b->LogPositions = true;
        // Otherwise the right press in the middle of the script would start a drag and end the
        // left press, and the capture could not be observed.
        scene.a->DragsOnRightPress = false;
        // While the left button is down, a receives everything, wherever the pointer is: 300,300
        // arrives as 290,290, and the move over b as 110,20. Releasing the right button does not
        // give the capture up; the left release does.
        scene.Run(QStringLiteral("press L a; move bg; move b; press R bg; release R bg; release L bg"));
        QCOMPARE(scene.log, (QStringList{"a down L @20,20", "a move @290,290", "a move @110,20",
                                         "a down R @290,290", "a up R @290,290", "a up L @290,290"}));
        scene.log.clear();
        // With the capture gone, calls go to the control under the pointer again, and the move
        // over the bare bench reaches nobody.
        scene.Run(QStringLiteral("move b; move bg; move a+1"));
        QCOMPARE(scene.log, (QStringList{"b move @20,20", "a move @21,20"}));
    }

    void leftMoveFollowsThePointerOutsideItsRectangle() {
        TScene scene;
        scene.a->MovesOnLeftPress = true;
        // The press grabs a 20,20 inside its corner, and that offset is kept: the pointer at
        // 300,300 puts the corner at 280,280, with the size still 40 by 40.
        scene.Run(QStringLiteral("press L a; move bg; release L bg"));
        QCOMPARE(scene.a->BoundsRect(), Rect(280, 280, 320, 320));
    }

    // A lost capture in mid-move ends the move, so the control does not stick to a released pointer.
    void captureLostEndsALeftMove() {
        TScene scene;
        // The control is told "up L" although the button was never released in the script, so its
        // handlers see a matched pair. The next move already goes to b, which shows that the
        // capture is gone too.
        scene.Run(QStringLiteral("press L a; move a+3; lost; move b"));
        QCOMPARE(scene.log, (QStringList{"a down L", "a move", "a up L", "b move"}));
        QVERIFY(!scene.bench.ButtonHeld(TMouseButton::mbLeft));
    }

    void doubleClickOrder() {
        TScene scene;
        scene.bench.MousePress(TMouseButton::mbLeft, {30, 30});
        scene.bench.MouseRelease(TMouseButton::mbLeft, {30, 30});
        // The last argument marks the second press of a double click. The control gets the
        // double-click call first and then an ordinary press flagged as double, followed by its
        // release.
        scene.bench.MousePress(TMouseButton::mbLeft, {30, 30}, true);
        scene.bench.MouseRelease(TMouseButton::mbLeft, {30, 30});
        QCOMPARE(scene.log, (QStringList{"a down L", "a up L", "a dblclick", "a down L double", "a up L"}));
    }

    // Only the left button double-clicks; the others press as usual.
    void otherButtonsDoNotDoubleClick() {
        TScene scene;
        scene.a->DragsOnRightPress = false;
        scene.bench.MousePress(TMouseButton::mbRight, {30, 30}, true);
        scene.bench.MouseRelease(TMouseButton::mbRight, {30, 30});
        scene.bench.MousePress(TMouseButton::mbMiddle, {30, 30}, true);
        QCOMPARE(scene.log, (QStringList{"a down R", "a up R", "a down M"}));
    }

    // A double-click handler that opens a modal box loses the mouse to it: no press follows, so nothing
    // goes on following the pointer once the box is closed.
    void doubleClickThatLosesTheMouseEndsThePress() {
        TScene scene;
        scene.a->MovesOnLeftPress = true;
        // Losing the capture inside the handler stands for the modal box. The control gets an "up
        // L" without a preceding "down L", and although it moves on a left press, the later
        // pointer move leaves it at 10.
        scene.a->OnDblClick = [&](TProbe&) { scene.bench.CaptureLost(); };
        scene.bench.MousePress(TMouseButton::mbLeft, {30, 30}, true);
        scene.bench.MouseMove({200, 200});
        QCOMPARE(scene.log, (QStringList{"a dblclick", "a up L"}));
        QCOMPARE(scene.a->Left(), 10);
    }

    // Over the tool strip or outside the window the pointer is over no item, even where an item lies
    // scrolled out of view at that content position.
    void onlyVisibleItemsAreTargets() {
        TScene scene;
        scene.a->Accepts = true;
        // The visible part now starts at x 60, so a, which spans 10 to 50, is out of view while
        // the centre of b at 120 is still in it. Moving to 30,30 leaves b without entering a, even
        // though a would accept.
        scene.bench.SetVisibleOrigin({60, 0});
        scene.Run(QStringLiteral("press R b; move b+6; move a; release R a"));
        QCOMPARE(scene.log, (QStringList{"b down R", "b over enter b", "b over move b", "b over leave b",
                                         "b end none"}));
    }

    void stackingAndHitTest() {
        TBench bench;
        QStringList log;
        auto* first = new TProbe(&bench, "first", Rect(0, 0, 50, 50), &log);
        auto* second = new TProbe(&bench, "second", Rect(25, 25, 75, 75), &log);
        using Order = std::vector<TGraphicControl*>;
        // The list runs from bottom to top: a new control is appended and so lies above the older
        // ones, and hit testing prefers the later entry where two overlap.
        QVERIFY(bench.Controls() == (Order{first, second}));
        QCOMPARE(bench.ControlAt({30, 30}), second);
        QCOMPARE(bench.ControlAt({10, 10}), first);
        // Rectangles include their left and top edges but not the right and bottom ones. Point
        // 50,50 is therefore outside the first control and inside the second, while 49,49 is in
        // both and goes to the upper one.
        QCOMPARE(bench.ControlAt({50, 50}), second);
        QCOMPARE(bench.ControlAt({49, 49}), second);
        QCOMPARE(bench.ControlAt({75, 30}), nullptr); // right edge is outside
        first->BringToFront();
        QVERIFY(bench.Controls() == (Order{second, first}));
        QCOMPARE(bench.ControlAt({30, 30}), first);
        first->SendToBack();
        QCOMPARE(bench.ControlAt({30, 30}), second);
        auto* third = new TProbe(&bench, "third", Rect(0, 0, 100, 100), &log);
        QCOMPARE(bench.ControlAt({30, 30}), third);
    }

    void extentGrowsWithControlsPastTheEdges() {
        TBench bench;
        int told = 0;
        bench.OnExtentChanged = [&] { ++told; };
        bench.SetClientSize(600, 400);
        QCOMPARE(bench.ExtentWidth(), 600);
        QCOMPARE(bench.ExtentHeight(), 400);
        QStringList log;
        auto* p = new TProbe(&bench, "p", Rect(10, 10, 50, 50), &log);
        QCOMPARE(bench.ExtentWidth(), 600);
        told = 0;
        // The right edge is 580 + 40 = 620 and the bottom 390 + 40 = 430, both past the 600 by 400
        // view, so the extent grows to them.
        p->SetBounds(580, 390, 40, 40);
        QVERIFY(told > 0);
        QCOMPARE(bench.ExtentWidth(), 620);
        QCOMPARE(bench.ExtentHeight(), 430);
        // The two directions are worked out apart: the right edge is now 140, so the width falls
        // back to the view's 600, while the bottom at 430 still sets the height.
        p->SetLeft(100);
        QCOMPARE(bench.ExtentWidth(), 600);
        QCOMPARE(bench.ExtentHeight(), 430);
        told = 0;
        // The extent shrinks as soon as the control is destroyed, before anything has been
        // flushed.
        bench.Destroy(p);
        QVERIFY(told > 0);
        QCOMPARE(bench.ExtentHeight(), 400);
    }

    // The source throws itself away at the end of its own drag, as an item dropped on the waste bin does.
    void destroyInsideEndDrag() {
        TScene scene;
        bool deleted = false;
        scene.a->Deleted = &deleted;
        scene.b->Accepts = true;
        scene.a->OnEndDrag = [&](TProbe& self) {
            self.Bench()->Destroy(&self);
            // Destroying twice must be harmless, since a handler and the code it calls may both
            // ask for it; the object is still freed just once.
            self.Bench()->Destroy(&self);
            // A nested event loop flushing now must not free a control whose handler still runs.
            self.Bench()->FlushDestroyed();
            QVERIFY(!deleted);
            // Writes to the control after the flush, as a real handler might still do, which needs
            // the object to be alive until the handler returns.
            self.Name = QStringLiteral("gone");
        };
        // Calls the bench directly because a script flushes after each step, and the control would
        // be freed before the checks below.
        scene.bench.MousePress(TMouseButton::mbRight, {30, 30});
        scene.bench.MouseMove({120, 30});
        scene.bench.MouseRelease(TMouseButton::mbRight, {120, 30});
        QVERIFY(!deleted);
        // The control leaves the list and the hit test at once, although its memory lives on until
        // the flush.
        QCOMPARE(scene.bench.Controls().size(), std::size_t(1));
        QCOMPARE(scene.bench.ControlAt({30, 30}), nullptr);
        scene.bench.FlushDestroyed();
        QVERIFY(deleted);
        // A second drag shows that the bench kept nothing of the first. b accepts, so dropped on
        // itself it is its own target.
        scene.Run(QStringLiteral("press R b; move b+6; release R"));
        QCOMPARE(scene.log.last(), QStringLiteral("b end b"));
    }

    // A target that leaves the bench while it is the target is not called again; the drag goes on.
    void destroyTheTargetDuringTheDrag() {
        TScene scene;
        scene.b->Accepts = true;
        scene.b->OnDragOver = [](TProbe& self, TDragState state) {
            if (state == TDragState::dsDragMove) self.Bench()->Destroy(&self);
        };
        // b is destroyed within its first move call and freed after that step. The move to b+1
        // finds no control there, so b gets no leave call and no drop, and a is told there was no
        // target although b had accepted.
        scene.Run(QStringLiteral("press R a; move b; move b+1; release R"));
        QCOMPARE(scene.log, (QStringList{"a down R", "b over enter a", "b over move a", "a end none"}));
    }

    void destroyTheCapturedControl() {
        TScene scene;
        bool deleted = false;
        scene.a->Deleted = &deleted;
        scene.a->OnMouseDown = [](TProbe& self) { self.Bench()->Destroy(&self); };
        // The capture goes with the destroyed control. b then receives the move and even the
        // release, without having seen a press.
        scene.Run(QStringLiteral("press L a; move b; release L b"));
        QVERIFY(deleted);
        QCOMPARE(scene.log, (QStringList{"a down L", "b move", "b up L"}));
    }

    void destroyTheSourceWhileItDrags() {
        TScene scene;
        scene.Run(QStringLiteral("press R a; move b"));
        // Ends the drag silently: b gets no leave call, and a no end-drag. The move and release
        // that follow reach b as plain mouse calls.
        scene.bench.Destroy(scene.a);
        scene.bench.FlushDestroyed();
        QVERIFY(!scene.bench.Dragging());
        scene.Run(QStringLiteral("move b+1; release R b+1"));
        QCOMPARE(scene.log, (QStringList{"a down R", "b over enter a", "b over move a", "b move", "b up R"}));
    }

    void benchDeletesEveryControl() {
        bool first = false;
        bool pending = false;
        {
            TScene scene;
            scene.a->Deleted = &first;
            scene.b->Deleted = &pending;
            // Never flushed, so b is still waiting to be freed when the scene goes out of scope;
            // the bench must free it along with the live a. The flags are declared outside the
            // block to outlast both probes.
            scene.bench.Destroy(scene.b);
        }
        QVERIFY(first);
        QVERIFY(pending);
    }

    void controlDeletedDirectlyLeavesTheBench() {
        TScene scene;
        delete scene.b;
        QCOMPARE(scene.bench.ControlAt({120, 30}), nullptr);
        scene.Run(QStringLiteral("move b"));
        QVERIFY(scene.log.isEmpty());
    }

    void focusRectToggles() {
        TScene scene;
        std::vector<TRect> repainted;
        scene.bench.OnInvalidate = [&](const TRect& r) { repainted.push_back(r); };
        // The rectangle is given in the control's coordinates and kept in those of the bench: a's
        // corner 10,10 turns 0,0,40,40 into 10,10,50,50. It is an overlay, so the control is not
        // painted for it.
        scene.a->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        QVERIFY(scene.bench.FocusRects() == std::vector<TRect>{Rect(10, 10, 50, 50)});
        QVERIFY(repainted == std::vector<TRect>{Rect(10, 10, 50, 50)});
        QCOMPARE(scene.a->Paints, 0);
        scene.b->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        // Drawing a second time removes a's rectangle and leaves b's alone, so the toggle works
        // for each control separately.
        scene.a->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        QVERIFY(scene.bench.FocusRects() == std::vector<TRect>{Rect(100, 10, 140, 50)});
        // Drawn again after the control was moved and resized, it still erases the one it drew.
        scene.a->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        scene.a->SetBounds(200, 200, 60, 30);
        // The rectangle passed no longer matches the one drawn before, yet the call erases that
        // one instead of adding a second. Code that pairs its draw calls thus leaves no stray
        // outline after a resize.
        scene.a->Canvas.DrawFocusRect(Rect(0, 0, 60, 30));
        QVERIFY(scene.bench.FocusRects() == std::vector<TRect>{Rect(100, 10, 140, 50)});
        // The overlay of a control that leaves goes with it.
        scene.bench.Destroy(scene.b);
        QVERIFY(scene.bench.FocusRects().empty());
    }

    void retainedSurface() {
        TScene scene;
        std::vector<TRect> repainted;
        scene.bench.OnInvalidate = [&](const TRect& r) { repainted.push_back(r); };
        QCOMPARE(scene.a->Surface().size(), QSize(40, 40));
        QCOMPARE(scene.a->Surface().format(), QImage::Format_ARGB32_Premultiplied);
        // Asking for the surface paints it when there is none yet. The calls above share that one
        // paint because the result is kept.
        QCOMPARE(scene.a->Paints, 1);
        QCOMPARE(scene.a->Surface().pixel(5, 5), qRgb(255, 0, 0));
        QVERIFY(repainted.empty()); // painting for the screen asks for no further paint

        // Drawing from a handler lands on the surface and asks for that part of the bench only.
        scene.a->Canvas.Pen.Color = clBlue;
        scene.a->Canvas.SetPixel(3, 4, clBlue);
        QCOMPARE(scene.a->Surface().pixel(3, 4), qRgb(0, 0, 255));
        // Pixel 3,4 of a control at 10,10 is bench pixel 13,14, and with exclusive right and
        // bottom edges a single pixel gives 13,14,14,15.
        QVERIFY(repainted == std::vector<TRect>{Rect(13, 14, 14, 15)});
        QCOMPARE(scene.a->Paints, 1);

        // Only the position changes here, so the surface is kept, including the pixel drawn by
        // hand.
        scene.a->SetBounds(200, 200, 40, 40);
        QCOMPARE(scene.a->Surface().pixel(3, 4), qRgb(0, 0, 255));
        QCOMPARE(scene.a->Paints, 1);

        // A new size discards the surface. The next request paints again, and the blue pixel,
        // which Paint knows nothing about, is lost.
        scene.a->SetBounds(200, 200, 30, 20);
        QCOMPARE(scene.a->Surface().size(), QSize(30, 20));
        QCOMPARE(scene.a->Paints, 2);
        QCOMPARE(scene.a->Surface().pixel(3, 4), qRgb(255, 0, 0));

        // A repaint starts from a transparent surface.
        scene.a->Fill = clWhite;
        // Repaint paints at once, so the count rises immediately. Invalidate merely marks the
        // surface as stale, and the paint waits until the surface is asked for.
        scene.a->Repaint();
        QCOMPARE(scene.a->Paints, 3);
        QCOMPARE(scene.a->Surface().pixel(3, 4), qRgb(255, 255, 255));
        scene.a->Invalidate();
        QCOMPARE(scene.a->Paints, 3);
        scene.a->Surface();
        QCOMPARE(scene.a->Paints, 4);
    }

    // A repaint shows again only the bands of rows that changed, each as wide as its changes; a few
    // unchanged rows do not split a band. A control out of view composes nothing until it is shown.
    void composedFramesShowOnlyWhatChanged() {
        TBench bench;
        bench.SetClientSize(400, 400);
        std::vector<TRect> repainted;
        bench.OnInvalidate = [&](const TRect& r) { repainted.push_back(r); };
        auto* probe = new TFrameProbe(&bench, Rect(10, 20, 110, 220));
        QCOMPARE(probe->Surface().pixel(50, 50), qRgb(255, 255, 255));
        repainted.clear();

        // The frame is composed again, as the count shows, but it equals what is on the surface,
        // so the bench asks for nothing to be redrawn.
        probe->Repaint();
        QVERIFY(repainted.empty());
        QCOMPARE(probe->Paints, 2);

        probe->Frame.setPixel(3, 4, qRgb(0, 0, 0));
        probe->Frame.setPixel(7, 10, qRgb(0, 0, 0)); // six rows on: the same band
        probe->Frame.setPixel(60, 90, qRgb(0, 0, 255));
        probe->Frame.setPixel(40, 92, qRgb(0, 0, 255));
        probe->Repaint();
        // Changed rows 4 and 10 form one band over columns 3 to 7; with the corner at 10,20 and
        // exclusive edges that is 13,24 to 18,31. Rows 90 and 92 form another over columns 40 to
        // 60, giving 50,110 to 71,113. The long unchanged stretch between them keeps the two
        // apart.
        QVERIFY(repainted == (std::vector<TRect>{Rect(13, 24, 18, 31), Rect(50, 110, 71, 113)}));
        QCOMPARE(probe->Surface().pixel(60, 90), qRgb(0, 0, 255));

        repainted.clear();
        // The view covers x 0 to 400, so at 500 the control is out of sight. The move itself may
        // ask for redrawing, which is why the list is cleared afterwards.
        probe->SetBounds(500, 20, 100, 200);
        repainted.clear();
        const int paints = probe->Paints;
        probe->Frame.setPixel(3, 4, qRgb(255, 255, 255));
        probe->Repaint();
        QCOMPARE(probe->Paints, paints);
        QVERIFY(repainted.empty());
        // The visible part now runs from 300 to 700 and includes the control. The next repaint
        // compares with the frame shown last, so the one pixel changed while out of view is found:
        // 500 + 3 and 20 + 4.
        bench.SetVisibleOrigin(TPoint{300, 0});
        probe->Repaint();
        QCOMPARE(probe->Paints, paints + 1);
        QCOMPARE(probe->Surface().pixel(3, 4), qRgb(255, 255, 255));
        QVERIFY(repainted == std::vector<TRect>{Rect(503, 24, 504, 25)});
    }

    void performIsSynchronous() {
        TScene scene;
        // The handler's result, 2 + 3, comes back from the call itself, and the log already holds
        // the message, so nothing was queued. WM_USER is 1024.
        QCOMPARE(scene.a->Perform(WM_USER, 2, 3), std::intptr_t(5));
        QCOMPARE(scene.log, QStringList{"a message 1024"});
    }
};

// The class carries Q_OBJECT and is defined in a .cpp file, so the generated moc code has to be
// included below; without it the meta-object would be undefined when linking.
QTEST_MAIN(BenchTest)
#include "BenchTest.moc"
