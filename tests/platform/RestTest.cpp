// A bench at rest wakes nothing: after input (the pointer over the bench, its items and both tool
// buttons, their hints, the materials menu, items put on the bench, moved, poured and cleared away) the
// only timer that fires is Qt's own tool-tip wake-up 700 ms after the pointer's last move, which every Qt
// window has, and after it no timer is left running at all, the lab's, Qt's or anybody's. Nothing sleeps
// (QtTimers.h lets time pass); the application is opened as the programs open it (OpenApplication).
#include "QtTimers.h"
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "platform/Application.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"

#include "tests/support/LabWindows.h"
#include "tests/support/OffscreenScreens.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Qt's tool-tip wake-up comes this long after the pointer's last move (SH_ToolTip_WakeUpDelay).
constexpr int ToolTipWakeUpMs = 700;

QString ToolTipWakeUp() {
    return QStringLiteral("QApplication (%1 ms)").arg(ToolTipWakeUpMs);
}

// The pointer moved to a point of a widget, as the window system tells it (no button held).
void PointAt(QWidget* widget, QPoint p) {
    QTest::mouseMove(widget, p);
    Settle();
}

QPoint CentreOf(const TBenchView* view, const TBenchItem* item) {
    const TRect r = item->BoundsRect();
    const TPoint origin = view->Bench()->VisibleOrigin();
    return QPoint((r.Left + r.Right) / 2 - origin.x, (r.Top + r.Bottom) / 2 - origin.y) * view->Zoom();
}

} // namespace

class RestTest : public QObject {
    Q_OBJECT

    TSoundRecorder FSound;
    TMessageRecorder FMessages;

    std::unique_ptr<TChildForm> Open(bool solutions) {
        std::unique_ptr<TChildForm> form = LabWindows::Open(solutions);
        QApplication::setActiveWindow(form.get());
        Settle();
        return form;
    }

    static QWidget* Surface(TChildForm& form) { return form.BenchView()->Surface(); }

    // An empty place of the bench, in the surface's pixels: below the tool buttons, left of the bin.
    static QPoint EmptyPlace(TChildForm& form, int x = 250, int y = 200) {
        const TBench* bench = form.Bench();
        for (const TGraphicControl* c : bench->Controls()) {
            const TRect r = c->BoundsRect();
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) qFatal("not an empty place");
        }
        return QPoint(x, y) * form.Zoom();
    }

    // Opens the materials menu with its button, points at the entry and clicks it; the item it put on
    // the bench, or none.
    static const TBenchItem* ChooseFromMenu(TChildForm& form, const char* entry) {
        QTest::mouseClick(form.SubstancesButton(), Qt::LeftButton);
        Settle();
        QMenu* menu = form.SubstancesPopup();
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
        if (!menu->isVisible() || !action) return nullptr;
        const QPoint at = menu->actionGeometry(action).center();
        PointAt(menu, at);
        LetTimePass(300);
        const std::size_t before = form.Bench()->Controls().size();
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        Settle();
        if (menu->isVisible() || form.Bench()->Controls().size() != before + 1) return nullptr;
        return dynamic_cast<const TBenchItem*>(form.Bench()->Controls().back());
    }

    // The timers let pass, after which nothing may be left running.
    static void ExpectNothingRunning() {
        const std::vector<TRunningTimer> left = RunningTimers();
        QVERIFY2(left.empty(), qPrintable(QStringLiteral("still running: ") + Describe(left)));
    }

private slots:
    void init() {
        SetSoundService(&FSound);
        SetMessageService(&FMessages);
        Settle();
        LetTimePass(60000);
    }
    void cleanup() {
        QToolTip::hideText();
        LetTimePass(60000);
        SetSoundService(nullptr);
        SetMessageService(nullptr);
    }

    // Over an empty place the tool-tip event shows nothing and is not taken, so Qt opens no window of
    // quick hints after it (QApplication's two-second fall-asleep timer).
    void toolTipOverAnEmptyPlaceLeavesNoTimer() {
        auto form = Open(true);
        ForgetFiredTimers();
        PointAt(Surface(*form), EmptyPlace(*form));
        QCOMPARE(LetTimePass(30000).join(", "), ToolTipWakeUp());
        QVERIFY(!QToolTip::isVisible());
        ExpectNothingRunning();
    }

    // Over an item with a hint the hint shows, as before; over an empty place nothing does.
    void hintsShowOverItemsThatHaveOne() {
        auto form = Open(true);
        const TBenchItem* bin = dynamic_cast<const TBenchItem*>(form->Bench()->Controls().front());
        QVERIFY(bin && bin->ShowHint());
        PointAt(Surface(*form), CentreOf(form->BenchView(), bin));
        LetTimePass(ToolTipWakeUpMs);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QCoreApplication::translate("Lab", bin->Hint().toUtf8().constData()));
        PointAt(Surface(*form), EmptyPlace(*form));
        LetTimePass(ToolTipWakeUpMs);
        LetTimePass(1000);
        QVERIFY(!QToolTip::isVisible());
        PointAt(form->CleanButton(), form->CleanButton()->rect().center());
        LetTimePass(ToolTipWakeUpMs);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), form->CleanButton()->toolTip());
    }

    // A tool button under the pointer is drawn raised by the style, which would keep its bevel in Qt's
    // pixmap cache, and the cache flushes itself on a timer.
    void raisedToolButtonLeavesNoTimer() {
        auto form = Open(true);
        PointAt(form->SubstancesButton(), form->SubstancesButton()->rect().center());
        QVERIFY(form->SubstancesButton()->underMouse());
        form->SubstancesButton()->repaint();
        PointAt(Surface(*form), EmptyPlace(*form));
        form->SubstancesButton()->repaint();
        LetTimePass(ToolTipWakeUpMs);
        ExpectNothingRunning();
    }

    void atRestAfterInput_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<QByteArray>("vessel");
        QTest::newRow("solutions") << true << QByteArray("CMGlass250ml");
        QTest::newRow("dissolving") << false << QByteArray("CMTube");
    }

    void atRestAfterInput() {
        QFETCH(bool, solutions);
        QFETCH(QByteArray, vessel);
        auto form = Open(solutions);
        QWidget* surface = Surface(*form);

        // Over the bench, both buttons and their hints.
        PointAt(surface, EmptyPlace(*form, 300, 150));
        LetTimePass(1000);
        PointAt(form->CleanButton(), form->CleanButton()->rect().center());
        LetTimePass(1500);
        QVERIFY(QToolTip::isVisible());
        PointAt(form->SubstancesButton(), form->SubstancesButton()->rect().center());
        LetTimePass(1500);

        // A vessel from the menu, moved aside; a water bottle, its hint, and the water poured into the
        // vessel for a second, with its sound, on the programs' own timer.
        const TBenchItem* receiver = ChooseFromMenu(*form, vessel);
        QVERIFY(receiver);
        const QPoint from = CentreOf(form->BenchView(), receiver);
        const QPoint to = from + QPoint(200 - receiver->Left(), 60 - receiver->Top()) * form->Zoom();
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
        Settle();
        QCOMPARE(receiver->Left(), 200);
        const TBenchItem* bottle = ChooseFromMenu(*form, "CMWater");
        QVERIFY(bottle);
        const QPoint on = CentreOf(form->BenchView(), bottle);
        PointAt(surface, on);
        LetTimePass(1500);
        QVERIFY(QToolTip::isVisible());
        QTest::mousePress(surface, Qt::RightButton, {}, on);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::RightButton, {}, to);
        Settle();
        // The pour runs on the programs' beat, a Qt timer (its ticks keep to a clock of their own, which
        // letting time pass here does not move: the timer fires and is armed again for the tick to come).
        QVERIFY(!FSound.Playing.isEmpty());
        const QStringList pouring = LetTimePass(1000);
        QVERIFY2(std::any_of(pouring.begin(), pouring.end(),
                             [](const QString& fired) { return fired.startsWith("QTimer in QApplication"); }),
                 qPrintable(pouring.join(", ")));
        QTest::mouseClick(surface, Qt::LeftButton, {}, EmptyPlace(*form, 400, 40));
        Settle();

        // Magnified and back, the menu opened and closed, the bench cleared.
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        Settle();
        QCOMPARE(form->Zoom(), 2);
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        Settle();
        QTest::mouseClick(form->SubstancesButton(), Qt::LeftButton);
        Settle();
        QMenu* menu = form->SubstancesPopup();
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        Settle();
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(form->CleanButton(), Qt::LeftButton);
        Settle();
        QCOMPARE(form->Bench()->Controls().size(), std::size_t(1));
        QVERIFY(FSound.Playing.isEmpty());

        // The pointer comes to rest over an empty place. What fired before, the clock's own firings of a
        // step slow enough included, is no part of the rest.
        ForgetFiredTimers();
        PointAt(Surface(*form), EmptyPlace(*form));
        QCOMPARE(LetTimePass(1000).join(", "), ToolTipWakeUp());
        QCOMPARE(LetTimePass(30000).join(", "), QString());
        ExpectNothingRunning();
        QVERIFY(!QToolTip::isVisible());
    }
};

// As QTEST_MAIN, with the application opened as the programs open it.
int main(int argc, char** argv) {
    // A screen that takes the window at twice its size.
    TOffscreenScreens screens{{1920, 1080}};
    const std::unique_ptr<QApplication> app = OpenApplication(argc, argv, QStringLiteral("no display"));
    app->setAttribute(Qt::AA_Use96Dpi, true);
    RestTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "RestTest.moc"
