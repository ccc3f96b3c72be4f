// The bench view driven by real Qt events: moving an item with the left button, a right-drag onto a
// target with the pointer shapes, an item's own pointer shape, Escape, what the view paints, its scroll
// range and tooltips, taken only where a hint shows.
#include "platform/BenchView.h"
#include "Probe.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <memory>

class BenchViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TBenchView> FView;
    QStringList FLog;
    TProbe* FA = nullptr;
    TProbe* FB = nullptr;

    QWidget* Surface() const { return FView->Surface(); }

private slots:
    void init() {
        FLog.clear();
        FView = std::make_unique<TBenchView>(nullptr);
        FView->resize(300, 200);
        FView->show();
        QApplication::setActiveWindow(FView.get());
        QCoreApplication::processEvents();
        FA = new TProbe(FView->Bench(), QStringLiteral("a"), Rect(10, 10, 50, 50), &FLog);
        FB = new TProbe(FView->Bench(), QStringLiteral("b"), Rect(150, 10, 190, 50), &FLog);
        FB->Fill = clBlue;
        FA->LogMoves = FB->LogMoves = false;
    }
    void cleanup() { FView.reset(); }

    void benchKnowsItsVisiblePart() {
        QCOMPARE(FView->Bench()->ClientWidth(), FView->viewport()->width());
        QCOMPARE(FView->Bench()->ClientHeight(), FView->viewport()->height());
        QCOMPARE(Surface()->size(), FView->viewport()->size());
    }

    // An item destroyed outside any mouse event, as from a timer tick, is freed once the event loop runs.
    void destroyedOutsideInputIsFreedSoon() {
        bool deleted = false;
        FA->Deleted = &deleted;
        FView->Bench()->Destroy(FA);
        QVERIFY(!deleted);
        QCoreApplication::processEvents();
        QVERIFY(deleted);
    }

    void leftButtonMovesAnItem() {
        FA->MovesOnLeftPress = true;
        QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseMove(Surface(), QPoint(60, 50));
        QTest::mouseMove(Surface(), QPoint(80, 60));
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(80, 60));
        QCOMPARE(FA->BoundsRect(), Rect(60, 40, 100, 80));
        QCOMPARE(FLog, (QStringList{"a down L", "a up L"}));
    }

    void rightDragOntoATarget() {
        FB->Accepts = true;
        QTest::mousePress(Surface(), Qt::RightButton, {}, QPoint(30, 30));
        QCOMPARE(QApplication::focusWidget(), Surface());
        QTest::mouseMove(Surface(), QPoint(40, 30));
        QCOMPARE(Surface()->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseMove(Surface(), QPoint(170, 30));
        QCOMPARE(Surface()->cursor().shape(), Qt::DragMoveCursor);
        QTest::mouseRelease(Surface(), Qt::RightButton, {}, QPoint(170, 30));
        QCOMPARE(Surface()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(FLog.mid(FLog.size() - 3), (QStringList{"b over leave a", "b drop a", "a end b"}));
    }

    // Away from a drag, the pointer takes the shape of the item under it.
    void pointerShapeOfTheItemUnderIt() {
        FB->Cursor = TCursor::crHandPoint;
        QTest::mouseMove(Surface(), QPoint(170, 30));
        QCOMPARE(Surface()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(Surface(), QPoint(30, 30));
        QCOMPARE(Surface()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(Surface(), QPoint(100, 150));
        QCOMPARE(Surface()->cursor().shape(), Qt::ArrowCursor);
    }

    void escapeCancelsADrag() {
        FB->Accepts = true;
        QTest::mousePress(Surface(), Qt::RightButton, {}, QPoint(30, 30));
        QTest::mouseMove(Surface(), QPoint(170, 30));
        QTest::keyClick(Surface(), Qt::Key_Escape);
        QCOMPARE(FLog.mid(FLog.size() - 2), (QStringList{"b over leave a", "a end none"}));
        QVERIFY(!FView->Bench()->Dragging());
    }

    void paintsSurfacesInOrderAndFocusRectsOverThem() {
        FB->SetBounds(30, 30, 40, 40);
        FA->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        const QImage shown = Surface()->grab().toImage();
        QCOMPARE(shown.pixel(15, 15), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(45, 45), qRgb(0, 0, 255)); // b is on top
        QCOMPARE(shown.pixel(100, 100), qRgb(255, 255, 255));
        // A dotted outline along a's edges, inside its rectangle.
        int dark = 0;
        for (int x = 10; x < 30; ++x)
            dark += shown.pixel(x, 10) == qRgb(0, 0, 0) ? 1 : 0;
        QVERIFY(dark >= 8 && dark <= 12);
        QCOMPARE(qGray(shown.pixel(20, 9)), 255);
        int right = 0;
        for (int y = 10; y < 30; ++y)
            right += shown.pixel(49, y) == qRgb(0, 0, 0) ? 1 : 0;
        QVERIFY(right >= 8);
        QCOMPARE(shown.pixel(50, 20), qRgb(255, 255, 255));
    }

    void scrollRangeFollowsTheItems() {
        FB->SetBounds(400, 10, 40, 40);
        QCoreApplication::processEvents();
        QCOMPARE(Surface()->width(), 440);
        QVERIFY(FView->horizontalScrollBar()->maximum() > 0);
        FView->horizontalScrollBar()->setValue(50);
        QCOMPARE(FView->Bench()->VisibleOrigin().x, 50);
    }

    void tooltipShowsTheHintOfTheItemUnderThePointer() {
        FA->SetHint(QStringLiteral("Νερό"));
        FA->SetShowHint(true);
        QHelpEvent help(QEvent::ToolTip, QPoint(30, 30), Surface()->mapToGlobal(QPoint(30, 30)));
        QCoreApplication::sendEvent(Surface(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Νερό"));
        QVERIFY(help.isAccepted());
    }

    // Where no hint is shown the event is not taken, as by a widget without a tool tip: Qt opens its
    // window of quick hints (a timer) only after a taken one.
    void tooltipEventOverNoHintIsNotTaken() {
        FA->SetHint(QStringLiteral("Νερό"));
        FA->SetShowHint(false);
        for (const QPoint p : {QPoint(30, 30), QPoint(100, 150)}) {
            QHelpEvent help(QEvent::ToolTip, p, Surface()->mapToGlobal(p));
            QCoreApplication::sendEvent(Surface(), &help);
            QVERIFY(!help.isAccepted());
            QVERIFY(!QToolTip::isVisible());
        }
    }
};

QTEST_MAIN(BenchViewTest)
#include "BenchViewTest.moc"
