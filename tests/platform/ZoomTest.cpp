// The bench view magnified in whole steps: the same gestures, given at 3x through real Qt events, land
// where they land at 1x (moves, drags, drop points in item coordinates, hit tests); the bench's visible
// part and scroll position are counted in bench pixels; what is shown comes in 3 by 3 blocks.
#include "Probe.h"
#include "platform/BenchView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

struct TOutcome {
    QStringList Log;
    TRect A, B;
};

// A view at the zoom with two probes, one that moves with the left button and one that takes drops.
struct TZoomedBench {
    explicit TZoomedBench(int zoom) : View(std::make_unique<TBenchView>(nullptr)), Zoom(zoom) {
        View->SetZoom(zoom);
        View->resize(300 * zoom, 200 * zoom);
        View->show();
        QApplication::setActiveWindow(View.get());
        QCoreApplication::processEvents();
        A = new TProbe(View->Bench(), QStringLiteral("a"), Rect(10, 10, 50, 50), &Log);
        B = new TProbe(View->Bench(), QStringLiteral("b"), Rect(150, 10, 190, 50), &Log);
        B->Fill = clBlue;
        A->MovesOnLeftPress = true;
        B->Accepts = true;
        A->LogPositions = B->LogPositions = true;
        A->LogMoves = B->LogMoves = false;
    }

    // Bench point to widget point: the middle of the bench pixel's square, or a given corner of it.
    QPoint At(int x, int y, int within = -1) const {
        const int inside = within < 0 ? Zoom / 2 : within;
        return QPoint(x * Zoom + inside, y * Zoom + inside);
    }

    QWidget* Surface() const { return View->Surface(); }

    std::unique_ptr<TBenchView> View;
    int Zoom;
    QStringList Log;
    TProbe* A = nullptr;
    TProbe* B = nullptr;
};

// The gestures, in bench pixels; where in the square of a magnified pixel the pointer is must not matter.
TOutcome Play(int zoom, int within) {
    TZoomedBench bench(zoom);
    QWidget* s = bench.Surface();
    QTest::mousePress(s, Qt::LeftButton, {}, bench.At(30, 30, within));
    QTest::mouseMove(s, bench.At(61, 52, within));
    QTest::mouseMove(s, bench.At(80, 61, within));
    QTest::mouseRelease(s, Qt::LeftButton, {}, bench.At(80, 61, within));
    // a now stands at (60, 41); right-drag it onto b, let go at b's (13, 27).
    QTest::mousePress(s, Qt::RightButton, {}, bench.At(70, 50, within));
    QTest::mouseMove(s, bench.At(76, 50, within));
    QTest::mouseMove(s, bench.At(163, 37, within));
    QTest::mouseRelease(s, Qt::RightButton, {}, bench.At(163, 37, within));
    return {bench.Log, bench.A->BoundsRect(), bench.B->BoundsRect()};
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void gesturesLandWhereTheyDoAtOneTimes_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("within");
        QTest::addRow("3x, top-left of each pixel") << 3 << 0;
        QTest::addRow("3x, bottom-right of each pixel") << 3 << 2;
        QTest::addRow("2x") << 2 << 1;
        QTest::addRow("4x") << 4 << 3;
    }

    void gesturesLandWhereTheyDoAtOneTimes() {
        QFETCH(int, zoom);
        QFETCH(int, within);
        const TOutcome plain = Play(1, 0);
        const TOutcome zoomed = Play(zoom, within);
        QCOMPARE(plain.A, Rect(60, 41, 100, 81));
        QCOMPARE(plain.Log.last(), QStringLiteral("a end b @103,-4"));
        QVERIFY(plain.Log.contains(QStringLiteral("b drop a @13,27")));
        QCOMPARE(zoomed.Log, plain.Log);
        QCOMPARE(zoomed.A, plain.A);
        QCOMPARE(zoomed.B, plain.B);
    }

    void visiblePartAndScrollingCountBenchPixels() {
        TZoomedBench bench(3);
        QCOMPARE(bench.View->Bench()->ClientWidth(), bench.View->viewport()->width() / 3);
        QCOMPARE(bench.View->Bench()->ClientHeight(), bench.View->viewport()->height() / 3);
        bench.B->SetBounds(1400, 10, 40, 40);
        QCoreApplication::processEvents();
        QCOMPARE(bench.Surface()->width(), 1440 * 3);
        bench.View->horizontalScrollBar()->setValue(150);
        QCOMPARE(bench.View->Bench()->VisibleOrigin().x, 50);
        // Back to 1x, the same part of the bench stays in view.
        bench.View->SetZoom(1);
        QCOMPARE(bench.View->horizontalScrollBar()->value(), 50);
        QCOMPARE(bench.View->Bench()->ClientWidth(), bench.View->viewport()->width());
    }

    void tooltipsFindTheItemUnderTheMagnifiedPointer() {
        TZoomedBench bench(3);
        bench.B->SetHint(QStringLiteral("Νερό"));
        bench.B->SetShowHint(true);
        const QPoint p = bench.At(160, 20);
        QHelpEvent help(QEvent::ToolTip, p, bench.Surface()->mapToGlobal(p));
        QCoreApplication::sendEvent(bench.Surface(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Νερό"));
    }

    // Every bench pixel, picture and focus rectangle alike, is a square of 3 by 3 equal screen pixels.
    void theShownBenchComesInThreeByThreeBlocks() {
        TZoomedBench bench(3);
        bench.A->SetBounds(11, 13, 40, 40); // odd places: edges inside the squares would show
        bench.B->Canvas.DrawFocusRect(Rect(0, 0, 40, 40));
        const QImage shown = bench.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), bench.Surface()->size());
        int odd = 0;
        for (int y = 0; y + 2 < shown.height(); y += 3)
            for (int x = 0; x + 2 < shown.width(); x += 3)
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        odd += shown.pixel(x + dx, y + dy) != shown.pixel(x, y) ? 1 : 0;
        QCOMPARE(odd, 0);
        QCOMPARE(shown.pixel(bench.At(20, 20)), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(bench.At(11, 13)), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(bench.At(10, 13)), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(bench.At(150, 10)), qRgb(0, 0, 0)); // the focus rectangle's corner dot
        QCOMPARE(shown.pixel(bench.At(151, 10)), qRgb(0, 0, 255));
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
