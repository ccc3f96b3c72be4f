// The lab windows: what a new window shows, its materials menu, clearing the bench, and real mouse
// events reaching the bench.
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/WastesBox.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/GraphicControl.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Opens real lab windows and checks them from outside: their layout and captions, the materials
// menu, the bench with its bin, and what clearing, resizing, scrolling and dragging do to it.
// Before each test init puts the manual clock and the two recorders in place of the default
// services, and cleanup restores the defaults, so sounds and timers can be checked without waiting
// in real time. The clock and recorders are members shared by the tests, while each window is
// local to its test and is destroyed before cleanup runs.
class LabWindowTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;

    // Null stands both for a count other than one and for a single control of another type, so a
    // non-null result proves that the bin is alone on the bench.
    static TWastesBox* OnlyBin(TBench* bench) {
        if (bench->Controls().size() != 1) return nullptr;
        return dynamic_cast<TWastesBox*>(bench->Controls().front());
    }

    // The bin must touch both edges: on a bench 500 wide its left is 500 - 100 = 400. A failed
    // check returns from this helper alone; the test is marked as failed, but the calling function
    // runs on.
    static void ExpectBinInBottomRight(TBench* bench) {
        TWastesBox* bin = OnlyBin(bench);
        QVERIFY(bin);
        QCOMPARE(bin->Width(), 100);
        QCOMPARE(bin->Height(), 120);
        QCOMPARE(bin->Left(), bench->ClientWidth() - 100);
        QCOMPARE(bin->Top(), bench->ClientHeight() - 120);
    }

private slots:
    void init() {
        UseTestServices(clock, sound, messages);
        // The recorder is reset in place, so a sound left playing by one test is not seen by the
        // next. The clock is not reset, so tests should rely on how far they advance it and not on
        // its absolute time.
        sound = TSoundRecorder();
        messages.Shown.clear();
    }
    void cleanup() { UseDefaultServices(); }

    void window_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("strip");
        QTest::addRow("solutions") << true << QStringLiteral("Διαλύματα") << QSize(580, 373) << 36;
        QTest::addRow("dissolving") << false << QStringLiteral("Διαλυτότητα ουσιών") << QSize(544, 375) << 37;
    }
    void window() {
        QFETCH(bool, solutions);
        QFETCH(QString, title);
        QFETCH(QSize, outer);
        QFETCH(int, strip);
        auto form = LabWindows::Open(solutions);
        QCOMPARE(form->windowTitle(), title);
        // The expected size covers the window frame as well as the contents, hence frameGeometry
        // and not geometry.
        QCOMPARE(form->frameGeometry().size(), outer);
        // Centred on the screen from the moment it shows.
        const QRect screen = form->screen()->availableGeometry();
        // QRect::center rounds down to whole pixels, so a window centred as well as it can be may
        // still differ by one.
        QVERIFY(qAbs(form->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form->frameGeometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(form->CleanButton()->geometry(), QRect(1, 1, 34, 34));
        // The second button starts two pixels below the first: 1 + 34 + 2 = 37.
        QCOMPARE(form->SubstancesButton()->geometry(), QRect(1, 37, 34, 34));
        QCOMPARE(form->CleanButton()->toolTip(), QStringLiteral("Καθάρισμα εργαστηρίου"));
        QCOMPARE(form->SubstancesButton()->toolTip(), QStringLiteral("Υλικά εργαστηρίου"));
        QVERIFY(!form->CleanButton()->icon().isNull());
        QVERIFY(!form->SubstancesButton()->icon().isNull());
        QCOMPARE(form->BenchView()->geometry().left(), strip);
        QCOMPARE(form->BenchView()->width(), form->width() - strip);
        ExpectBinInBottomRight(form->Bench());
        QCOMPARE(form->Bench()->Controls().front()->Hint(), QStringLiteral("Κάδος απορριμμάτων"));
        QVERIFY(messages.Shown.isEmpty());
        // The menu opens just inside the bench, beside the buttons: with a strip of 36 the point
        // is 38, 39 in the window, then turned into screen coordinates.
        QCOMPARE(form->MaterialsMenuPosition(), form->mapToGlobal(QPoint(strip + 2, 39)));
    }

    // An empty caption stands for a separator. Captions are matched by position, so an entry added
    // to or moved within a menu needs the same change in its row here.
    void menuListsEveryEntryInOrderWithItsPicture_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<QStringList>("captions");
        QTest::addRow("solutions") << true
                                   << QStringList{"Ποτήρι 250 ml",
                                                  "Ογκομετρικός κύλινδρος 100 ml",
                                                  "Ηλεκτρονικός ζυγός",
                                                  "Ηλεκτρονικό πυκνόμετρο",
                                                  "Γυάλινη ράβδος",
                                                  "",
                                                  "Νερό",
                                                  "Οινόπνευμα",
                                                  "Ζάχαρη",
                                                  "Αλάτι"};
        QTest::addRow("dissolving") << false
                                    << QStringList{"Δοκιμαστικός σωλήνας",
                                                   "Ογκομετρικός κύλινδρος 10ml",
                                                   "Ράβδος ανάδευσης",
                                                   "",
                                                   "Νερό",
                                                   "Αιθανόλη (οινόπνευμα)",
                                                   "Χλωριούχο νάτριο (αλάτι)",
                                                   "Ζάχαρη",
                                                   "Ιώδιο",
                                                   "Θειικός χαλκός (γαλαζόπετρα)",
                                                   "Θρυμματισμένη κιμωλία"};
    }
    void menuListsEveryEntryInOrderWithItsPicture() {
        QFETCH(bool, solutions);
        QFETCH(QStringList, captions);
        auto form = LabWindows::Open(solutions);
        const QList<QAction*> actions = form->SubstancesPopup()->actions();
        // Comparing the sizes first ends the test on a mismatch, which keeps captions[i] within
        // range in the loop.
        QCOMPARE(actions.size(), captions.size());
        for (int i = 0; i < actions.size(); ++i) {
            if (captions[i].isEmpty()) {
                QVERIFY(actions[i]->isSeparator());
                continue;
            }
            QCOMPARE(actions[i]->text(), captions[i]);
            QVERIFY2(!actions[i]->icon().isNull(), qPrintable(captions[i]));
            // With no sizes available, value(0) gives an invalid QSize, so the comparison fails
            // instead of reading past the list.
            QCOMPARE(actions[i]->icon().availableSizes().value(0), QSize(16, 16));
        }
    }

    // Every enabled entry puts its item at the visible top left corner, on top of the others.
    void enabledEntriesPutTheirItemAtTheTopLeft() {
        for (bool solutions : {true, false}) {
            auto form = LabWindows::Open(solutions);
            TBench* bench = form->Bench();
            int created = 0;
            for (int i = 0; i < static_cast<int>(form->Setup().Menu.size()); ++i) {
                if (!form->Setup().Menu[static_cast<std::size_t>(i)].Create) continue;
                TBenchItem* item = form->ChooseMenuEntry(i);
                QVERIFY(item);
                ++created;
                QCOMPARE(item->Left(), bench->VisibleOrigin().x + 1);
                QCOMPARE(item->Top(), bench->VisibleOrigin().y + 1);
                // The last control in the list is the topmost one, so this checks the stacking
                // order.
                QCOMPARE(bench->Controls().back(), item);
            }
            // The items pile up on one bench because none is removed between entries; the extra
            // one is the bin that was there from the start.
            QCOMPARE(static_cast<int>(bench->Controls().size()), created + 1);
        }
    }

    void cleaningGivesAFreshBenchWithOneBin() {
        auto form = LabWindows::Open(true);
        TBench* first = form->Bench();
        TWastesBox* bin = OnlyBin(first);
        QVERIFY(bin);
        // The bin is moved out of its corner and a sound is started so that the checks after the
        // click can tell a cleared bench from an untouched one.
        bin->SetBounds(10, 10, bin->Width(), bin->Height());
        PlaySound("pourliq.wav");
        form->CleanButton()->click();
        QVERIFY(form->Bench() != nullptr);
        QCOMPARE(sound.Playing, QString());
        ExpectBinInBottomRight(form->Bench());
    }

    // Clearing while a bottle pours into a beaker: the sound stops, every timer goes with the old bench.
    void cleaningDuringAPourStopsEverything() {
        auto form = LabWindows::Open(true);
        TBench* bench = form->Bench();
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        beaker->SetBounds(200, 200, beaker->Width(), beaker->Height());
        TBenchItem* bottle = LabWindows::FromMenu(*form, "CMWater");
        // The press lands inside the bottle, 40 right and 70 below its corner. The release at 240,
        // 250 lies 40 right and 50 below the corner of the beaker placed at 200, 200.
        const TPoint from{bottle->Left() + 40, bottle->Top() + 70};
        bench->MousePress(TMouseButton::mbRight, from);
        bench->MouseMove({from.x + 10, from.y});
        bench->MouseMove({240, 250});
        bench->MouseRelease(TMouseButton::mbRight, {240, 250});
        clock.Advance(500);
        // These two checks show that a pour is really under way; without them the test could pass
        // with nothing to stop.
        QCOMPARE(sound.Playing, QStringLiteral("pourliq.wav"));
        QCOMPARE(clock.RunningTimers(), 1);
        form->CleanButton()->click();
        QCOMPARE(sound.Playing, QString());
        QCOMPARE(clock.RunningTimers(), 0);
        ExpectBinInBottomRight(form->Bench());
        // Time moves on once more after the clearing, so that a timer still tied to the old bench
        // would fire here and show itself.
        clock.Advance(500);
    }

    // A new item goes to the top left corner of what the pupil sees, also when the bench is scrolled.
    void newItemsGoToTheVisibleCornerOfAScrolledBench() {
        auto form = LabWindows::Open(true);
        TBench* bench = form->Bench();
        TGraphicControl* bin = bench->Controls().front();
        // Putting the bin far out enlarges the bench and gives the scroll bars a range. Events are
        // processed before the values are set because a scroll bar clamps its value to the range
        // it has at that moment.
        bin->SetBounds(1500, 1200, bin->Width(), bin->Height());
        QCoreApplication::processEvents();
        form->BenchView()->horizontalScrollBar()->setValue(300);
        form->BenchView()->verticalScrollBar()->setValue(200);
        QCOMPARE(bench->VisibleOrigin(), (TPoint{300, 200}));
        TBenchItem* bottle = LabWindows::FromMenu(*form, "CMWater");
        QCOMPARE(bottle->Left(), 301);
        QCOMPARE(bottle->Top(), 201);
    }

    // The bin stays where it was put when the window grows; the next clean uses the new corner.
    void enlargingTheWindowMovesOnlyTheNextBin() {
        auto form = LabWindows::Open(true);
        // The bounds are kept as a copy, since they are needed again after the clean has replaced
        // the bin.
        const TRect before = form->Bench()->Controls().front()->BoundsRect();
        form->resize(form->width() + 120, form->height() + 80);
        QCoreApplication::processEvents();
        QCOMPARE(form->Bench()->Controls().front()->BoundsRect(), before);
        form->CleanBench();
        ExpectBinInBottomRight(form->Bench());
        // The strip beside the bench keeps its width, so the whole 120 of extra window width goes
        // to the bench and moves the new bin's left edge by as much.
        QCOMPARE(form->Bench()->Controls().front()->Left(), before.Left + 120);
    }

    // Real Qt mouse events: the left button moves the bin; the bench's scroll range grows with it.
    void realMouseEventsMoveTheBinAndTheBenchScrolls() {
        auto form = LabWindows::Open(true);
        TBench* bench = form->Bench();
        TGraphicControl* bin = bench->Controls().front();
        QWidget* surface = form->BenchView()->Surface();
        // The grab point is the middle of the 100 by 120 bin. The bin should move by the pointer's
        // distance, 150 and 90, wherever inside it the grab was made.
        const QPoint grab(bin->Left() + 50, bin->Top() + 60);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, grab);
        // The move event is built by hand to carry the state of a drag: no button changes, but the
        // left one is listed as held.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(150, 90)),
                         surface->mapToGlobal(QPointF(grab + QPoint(150, 90))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, grab + QPoint(150, 90));
        QCOMPARE(bin->Left(), bench->ClientWidth() - 100 + 150);
        QCOMPARE(bin->Top(), bench->ClientHeight() - 120 + 90);
        QVERIFY(bench->ExtentWidth() >= bin->Left() + 100);
        QVERIFY(bench->ExtentHeight() >= bin->Top() + 120);
        // The surface is measured only after pending events have run, so that a resize waiting in
        // the queue can take effect.
        QCoreApplication::processEvents();
        QVERIFY(surface->width() >= bin->Left() + 100);
    }
};

// Supplies a main function that creates the application object the windows need and runs the
// private slots as tests.
QTEST_MAIN(LabWindowTest)
#include "LabWindowTest.moc"
