// The 10 ml cylinder's contents drawing: which rows a volume fills upright and tilted, the black surface,
// the rows rounded half to even, the drawing each transfer mode chooses, the two stream pictures, and the
// committed pictures' inner geometry.
// Drawn in a colour that shows against the white ground, so that content rows can be told from none.
#include "dissolving/Cylinder10mlDrawing.h"
#include "platform/Bitmap.h"
#include "tests/support/PixelChecks.h"

#include <QtTest>

using namespace Cylinder10mlDrawing;
using namespace PixelChecks;

namespace {

constexpr int UprightWidth = 44, UprightHeight = 105;
constexpr int TiltedWidth = 115, TiltedHeight = 47;

// Upright row k lies at y 101 - k; tilted row k (up to 10) ends at (110, 27 - k).
int UprightY(int k) {
    return 101 - k;
}

TFrame Frame(double volume, TTransferMode mode = TTransferMode::Idle, bool working = false, int stream = 1) {
    TFrame f;
    f.Volume = volume;
    f.State = TMatterState::Liquid;
    f.Color = Stuff;
    f.TransferMode = mode;
    f.Working = working;
    f.StreamFrame = stream;
    return f;
}

} // namespace

class Cylinder10mlDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // One row per 0.125 ml, halves to the even neighbour; rows below the surface in the liquid's colour.
    void uprightRows_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("rows");
        QTest::addRow("full: the surface on the 10 ml mark") << 10.0 << 80;
        QTest::addRow("5 ml") << 5.0 << 40;
        QTest::addRow("one row: the surface alone") << 0.125 << 1;
        QTest::addRow("half a row rounds to none") << 0.0625 << 0;
        QTest::addRow("one and a half rows round to two") << 0.1875 << 2;
        QTest::addRow("two and a half rows round to two") << 0.3125 << 2;
        QTest::addRow("emptied by pouring: nothing") << 0.0 << 0;
    }
    void uprightRows() {
        QFETCH(double, volume);
        QFETCH(int, rows);
        for (TTransferMode mode : {TTransferMode::Idle, TTransferMode::LiquidIn}) {
            TBitmap bitmap(UprightWidth, UprightHeight);
            QVERIFY(!DrawContents(bitmap.Canvas, Frame(volume, mode)));
            for (int k = 1; k <= 80; ++k)
                ExpectPixels(bitmap,
                             {{18, UprightY(k), RowColour(k, rows)}, {25, UprightY(k), RowColour(k, rows)}});
            ExpectPixels(bitmap, {{18, 20, clWhite}});
            if (rows == 0) QVERIFY(AllWhite(bitmap));
        }
    }

    // A row covers the column x 18 to 25 and nothing beside it; nothing is drawn above the 10 ml mark,
    // even for a volume the cylinder cannot hold.
    void uprightRowEnds() {
        TBitmap bitmap(UprightWidth, UprightHeight);
        DrawContents(bitmap.Canvas, Frame(10.5));
        ExpectPixels(bitmap, {{17, 100, clWhite},
                              {18, 100, Stuff},
                              {25, 100, Stuff},
                              {26, 100, clWhite},
                              {17, 21, clWhite},
                              {18, 21, clBlack},
                              {25, 21, clBlack},
                              {26, 21, clWhite},
                              {21, 20, clWhite}});
    }

    // A cylinder that has never been filled shows its picture alone; modes it never uses draw nothing.
    void nothingDrawn_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addRow("never filled") << 0 << 0;
        QTest::addRow("solid coming in") << 2 << 1;
        QTest::addRow("mixing") << 2 << 7;
    }
    void nothingDrawn() {
        QFETCH(int, state);
        QFETCH(int, mode);
        TFrame frame = Frame(5, static_cast<TTransferMode>(mode));
        frame.State = static_cast<TMatterState>(state);
        TBitmap bitmap(UprightWidth, UprightHeight);
        QVERIFY(!DrawContents(bitmap.Canvas, frame));
        QVERIFY(AllWhite(bitmap));
    }

    // Tilted, the rows fan from the lower lip: the first ten climb the closed end at x 110, the rest end
    // along the upper wall at y 17, nearer the mouth the fuller the cylinder.
    void tiltedRows_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("rows");
        QTest::addRow("1 ml") << 1.0 << 8;
        QTest::addRow("full") << 10.0 << 80;
        QTest::addRow("one row") << 0.125 << 1;
    }
    void tiltedRows() {
        QFETCH(double, volume);
        QFETCH(int, rows);
        TBitmap bitmap(TiltedWidth, TiltedHeight);
        QVERIFY(DrawContents(bitmap.Canvas, Frame(volume, TTransferMode::LiquidOut, true)));
        for (int k = 1; k <= 10; ++k)
            ExpectPixels(bitmap, {{110, 27 - k, RowColour(k, rows)}});
        for (int k = 11; k <= 80; ++k)
            ExpectPixels(bitmap, {{120 - k, 17, RowColour(k, rows)}});
        // Every row starts at the lip, the surface last.
        ExpectPixels(bitmap, {{15, 26, clBlack}, {14, 26, clWhite}, {111, 26, clWhite}, {110, 16, clWhite}});
    }

    // While it pours out the stream flickers: frame 1 bends out at (6, 30), frame 2 at (5, 36); both leave
    // the mouth at (9, 26) and are filled with the liquid's colour. The stream shows even when the last
    // drop has gone.
    void stream_data() {
        QTest::addColumn<int>("streamFrame");
        QTest::addColumn<double>("volume");
        QTest::addRow("frame 1") << 1 << 5.0;
        QTest::addRow("frame 2") << 2 << 5.0;
        QTest::addRow("frame 1, emptied") << 1 << 0.0;
    }
    void stream() {
        QFETCH(int, streamFrame);
        QFETCH(double, volume);
        TBitmap bitmap(TiltedWidth, TiltedHeight);
        QVERIFY(DrawContents(bitmap.Canvas, Frame(volume, TTransferMode::LiquidOut, true, streamFrame)));
        const bool first = streamFrame == 1;
        ExpectPixels(bitmap, {{9, 26, clBlack},
                              {11, 32, clBlack},
                              {6, 30, first ? clBlack : clWhite},
                              {5, 36, first ? Stuff : clBlack},
                              {6, 44, Stuff},
                              {12, 32, clWhite}});
        ExpectPixels(bitmap, {{15, 26, volume > 0 ? clBlack : clWhite}});
    }

    // The committed pictures are drawn around the rows and streams: every pixel they cover is white in the
    // picture (or a printed black mark), the walls stand right beside the column, the 10 ml mark lies on
    // the top row, and the tilted cylinder's mouth is open between its two lips.
    void picturesFitTheRows() {
        TBitmap up, down;
        QVERIFY(up.LoadFromResourceName(QStringLiteral("Cylinder10ml_Up")));
        QVERIFY(down.LoadFromResourceName(QStringLiteral("Cylinder10ml_Down")));
        QCOMPARE(up.Width(), UprightWidth);
        QCOMPARE(up.Height(), UprightHeight);
        QCOMPARE(down.Width(), TiltedWidth);
        QCOMPARE(down.Height(), TiltedHeight);

        for (bool working : {false, true}) {
            TBitmap& picture = working ? down : up;
            TBitmap contents(picture.Width(), picture.Height());
            for (int n = 1; n <= RowsWhenFull; ++n)
                for (int stream : {1, 2}) {
                    TFrame f = Frame(n * 0.125, working ? TTransferMode::LiquidOut : TTransferMode::LiquidIn,
                                     working, stream);
                    f.Color = clBlack;
                    DrawContents(contents.Canvas, f);
                }
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x)
                    if (contents.Canvas.Pixel(x, y) == clBlack) {
                        const TColor p = picture.Canvas.Pixel(x, y);
                        QVERIFY2(p == clWhite || p == clBlack,
                                 qPrintable(QString("%1 picture covers content pixel (%2, %3)")
                                                .arg(working ? "tilted" : "upright")
                                                .arg(x)
                                                .arg(y)));
                    }
        }
        ExpectPixels(up, {{17, 60, NotWhite},
                          {18, 60, clWhite},
                          {25, 60, clWhite},
                          {26, 60, NotWhite},
                          {20, 100, clWhite},
                          {20, 101, NotWhite},
                          {21, 21, clBlack},
                          {25, 21, clBlack},
                          {21, 20, clWhite},
                          {21, 22, clWhite}});
        ExpectPixels(down, {{60, 16, NotWhite},
                            {60, 17, clWhite},
                            {60, 26, clWhite},
                            {60, 27, NotWhite},
                            {110, 22, clWhite},
                            {111, 22, NotWhite},
                            {12, 15, NotWhite},
                            {12, 28, NotWhite},
                            {12, 20, clWhite},
                            {13, 25, clWhite},
                            {9, 26, clWhite}});
    }

    // Filling never shows a stream, whichever picture is up.
    void noStreamWhileFilling() {
        TBitmap bitmap(UprightWidth, UprightHeight);
        QVERIFY(!DrawContents(bitmap.Canvas, Frame(5, TTransferMode::LiquidIn)));
        ExpectPixels(bitmap, {{9, 26, clWhite}, {6, 30, clWhite}});
    }
};

QTEST_MAIN(Cylinder10mlDrawingTest)
#include "Cylinder10mlDrawingTest.moc"
