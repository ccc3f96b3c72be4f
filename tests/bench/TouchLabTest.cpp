// Both labs by finger, pen and Ctrl with the left button, through Qt's touch, tablet and mouse events on
// the real window: a bottle poured into the beaker and into the tube, an item moved and thrown into the
// bin, a long press on a bottle that pours doing nothing, and a tap that stops the pour.
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/ReagentContainer.h"
#include "bench/ReceivingVessel.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"

#include <QPointingDevice>
#include <QTabletEvent>
#include <QtTest>

#include <memory>

namespace {

// Longer than the longest press-and-hold the platform may set.
constexpr int Hold = 800;

TPoint Centre(const TGraphicControl* c) {
    return TPoint{c->Left() + c->Width() / 2, c->Top() + c->Height() / 2};
}

QPoint At(TPoint p) {
    return QPoint(p.x, p.y);
}

// Counts the mouse events a widget receives.
class TMouseCounter : public QObject {
public:
    int Events = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
            t == QEvent::MouseButtonDblClick)
            ++Events;
        return false;
    }
};

} // namespace

class TouchLabTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    std::unique_ptr<TChildForm> form;
    // Qt's test touch screen belongs to the test that makes it.
    std::unique_ptr<QPointingDevice> touchscreen;
    std::unique_ptr<QPointingDevice> stylus;
    bool penDown = false;
    TMouseCounter mouse;

    void Open(bool solutions) {
        form = LabWindows::Open(solutions);
        LabWindows::Activate(*form);
        Surface()->installEventFilter(&mouse);
        mouse.Events = 0;
    }
    TBench* Bench() const { return form->Bench(); }
    QWidget* Surface() const { return form->BenchView()->Surface(); }
    TGraphicControl* Bin() const { return Bench()->Controls().front(); }
    TBenchItem* Make(const QString& name, int left, int top) {
        return LabWindows::FromMenu(*form, name, left, top);
    }

    // One finger, in bench points (the window is at 1x).
    void FingerDown(TPoint p) { QTest::touchEvent(Surface(), touchscreen.get()).press(0, At(p), Surface()); }
    void FingerMove(TPoint p) { QTest::touchEvent(Surface(), touchscreen.get()).move(0, At(p), Surface()); }
    void FingerUp(TPoint p) { QTest::touchEvent(Surface(), touchscreen.get()).release(0, At(p), Surface()); }
    // Down and along to the point in a few steps, and lifted there.
    void FingerSlide(TPoint from, TPoint to, int holdMs = 0) {
        FingerDown(from);
        clock.Advance(holdMs);
        for (int step = 1; step <= 4; ++step)
            FingerMove(TPoint{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        FingerUp(to);
    }
    void FingerTap(TPoint p) {
        FingerDown(p);
        FingerUp(p);
    }

    // The pen's tip, through the window as the platform delivers it; whether the bench took the event.
    bool Pen(QEvent::Type type, TPoint p) {
        const QPointF global = Surface()->mapToGlobal(QPointF(At(p)));
        if (type != QEvent::TabletMove) penDown = type == QEvent::TabletPress;
        const Qt::MouseButtons buttons = penDown ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
        QTabletEvent event(type, stylus.get(), form->mapFromGlobal(global), global, 0.5, 0, 0, 0, 0, 0,
                           Qt::NoModifier, button, buttons);
        QCoreApplication::sendEvent(form->windowHandle(), &event);
        return event.isAccepted();
    }

    void CtrlLeftDrag(TPoint from, TPoint to) {
        QTest::mousePress(Surface(), Qt::LeftButton, Qt::ControlModifier, At(from));
        QTest::mouseMove(Surface(), At(TPoint{from.x + 10, from.y}));
        QTest::mouseMove(Surface(), At(to));
        // Ctrl let go before the button changes nothing.
        QTest::mouseRelease(Surface(), Qt::LeftButton, Qt::NoModifier, At(to));
    }

private slots:
    void initTestCase() {
        touchscreen.reset(QTest::createTouchDevice());
        stylus = std::make_unique<QPointingDevice>(
            QStringLiteral("pen"), 2, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    }
    void init() { UseTestServices(clock, sound, messages); }
    void cleanup() {
        form.reset();
        UseDefaultServices();
    }

    void vessels_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<QString>("vessel");
        QTest::addRow("beaker") << true << "CMGlass250ml";
        QTest::addRow("tube") << false << "CMTube";
    }

    // Held still, the finger takes the bottle up to act (its focus rectangle shows at once) and pours it
    // into the vessel where it is lifted; held on the bottle while it pours, it does nothing; a tap on the
    // vessel stops the pour. Qt makes no mouse events of the touches.
    void aFingerPours_data() { vessels_data(); }
    void aFingerPours() {
        QFETCH(bool, solutions);
        QFETCH(QString, vessel);
        Open(solutions);
        auto* bottle = dynamic_cast<TReagentContainer*>(Make(QStringLiteral("CMWater"), 20, 20));
        auto* target = dynamic_cast<TReceivingVessel*>(Make(vessel, 250, 120));
        QVERIFY(bottle && target);
        const long double full = bottle->Amount();
        FingerDown(Centre(bottle));
        clock.Advance(499);
        QVERIFY(Bench()->FocusRects().empty());
        clock.Advance(Hold - 499);
        QCOMPARE(Bench()->FocusRects().size(), std::size_t(1));
        QCOMPARE(Bench()->DragSource(), bottle);
        for (int step = 1; step <= 4; ++step)
            FingerMove(TPoint{Centre(bottle).x + (Centre(target).x - Centre(bottle).x) * step / 4,
                              Centre(bottle).y + (Centre(target).y - Centre(bottle).y) * step / 4});
        FingerUp(Centre(target));
        QVERIFY(!Bench()->Dragging());
        QCOMPARE(target->Partner(), bottle);
        clock.Advance(1000);
        QVERIFY(bottle->Amount() < full);

        const TRect working = bottle->BoundsRect();
        FingerSlide(Centre(bottle), TPoint{20, 300}, Hold);
        QVERIFY(!Bench()->Dragging());
        QVERIFY(Bench()->FocusRects().empty());
        QCOMPARE(bottle->BoundsRect(), working);
        QCOMPARE(target->Partner(), bottle);

        FingerTap(Centre(target));
        QVERIFY(!target->Partner());
        QCOMPARE(mouse.Events, 0);
        QCOMPARE(clock.RunningTimers(), 0);
        QCOMPARE(messages.Shown, QStringList());
    }

    // A finger that moves at once moves the vessel by as much as it went, with no timer left once it is
    // lifted; held, it throws the vessel into the bin.
    void aFingerMovesAndThrowsAway_data() { vessels_data(); }
    void aFingerMovesAndThrowsAway() {
        QFETCH(bool, solutions);
        QFETCH(QString, vessel);
        Open(solutions);
        TBenchItem* item = Make(vessel, 100, 40);
        QVERIFY(item);
        const TRect start = item->BoundsRect();
        const TPoint from = Centre(item);
        FingerDown(from);
        QCOMPARE(clock.RunningTimers(), 1);
        FingerMove(TPoint{from.x + 20, from.y});
        FingerMove(TPoint{from.x + 40, from.y + 30});
        clock.Advance(Hold);
        FingerUp(TPoint{from.x + 40, from.y + 30});
        QCOMPARE(item->BoundsRect(),
                 Rect(start.Left + 40, start.Top + 30, start.Right + 40, start.Bottom + 30));
        QCOMPARE(clock.RunningTimers(), 0);

        FingerSlide(Centre(item), TPoint{Bin()->Left() + 50, Bin()->Top() + 80}, Hold);
        QCOMPARE(Bench()->Controls().size(), std::size_t(1));
        QCOMPARE(mouse.Events, 0);
    }

    // The pen does as the finger: held on the bottle, it pours it into the beaker; Qt is told every
    // event of its tip was taken.
    void aPenPours() {
        Open(true);
        auto* bottle = dynamic_cast<TReagentContainer*>(Make(QStringLiteral("CMWater"), 20, 20));
        auto* beaker = dynamic_cast<TReceivingVessel*>(Make(QStringLiteral("CMGlass250ml"), 250, 120));
        QVERIFY(bottle && beaker);
        QVERIFY(Pen(QEvent::TabletPress, Centre(bottle)));
        clock.Advance(Hold);
        QCOMPARE(Bench()->DragSource(), bottle);
        QVERIFY(Pen(QEvent::TabletMove, TPoint{Centre(bottle).x + 20, Centre(bottle).y + 20}));
        QVERIFY(Pen(QEvent::TabletMove, Centre(beaker)));
        QVERIFY(Pen(QEvent::TabletRelease, Centre(beaker)));
        QCOMPARE(beaker->Partner(), bottle);
        // Hovering is the mouse's, made by Qt of the events the bench leaves.
        QVERIFY(!Pen(QEvent::TabletMove, TPoint{20, 300}));
    }

    // Ctrl with the left button is the right button: it pours the bottle into the vessel, and throws the
    // bottle into the bin; the left button alone still moves it.
    void ctrlLeftDragActs_data() { vessels_data(); }
    void ctrlLeftDragActs() {
        QFETCH(bool, solutions);
        QFETCH(QString, vessel);
        Open(solutions);
        auto* bottle = dynamic_cast<TReagentContainer*>(Make(QStringLiteral("CMWater"), 20, 20));
        auto* target = dynamic_cast<TReceivingVessel*>(Make(vessel, 250, 120));
        QVERIFY(bottle && target);
        CtrlLeftDrag(Centre(bottle), Centre(target));
        QCOMPARE(target->Partner(), bottle);
        QVERIFY(!Bench()->ButtonHeld(TMouseButton::mbRight));
        QTest::mouseClick(Surface(), Qt::LeftButton, Qt::NoModifier, At(Centre(target)));
        QVERIFY(!target->Partner());

        const TRect rest = bottle->BoundsRect();
        const QPoint from = At(Centre(bottle));
        QTest::mousePress(Surface(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Surface(), from + QPoint(10, 5));
        QTest::mouseRelease(Surface(), Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 5));
        QCOMPARE(bottle->Left(), rest.Left + 10);
        QCOMPARE(bottle->Top(), rest.Top + 5);

        CtrlLeftDrag(Centre(bottle), TPoint{Bin()->Left() + 50, Bin()->Top() + 80});
        QCOMPARE(Bench()->Controls().size(), std::size_t(2));
        QVERIFY(std::find(Bench()->Controls().begin(), Bench()->Controls().end(), target) !=
                Bench()->Controls().end());
    }
};

QTEST_MAIN(TouchLabTest)
#include "TouchLabTest.moc"
