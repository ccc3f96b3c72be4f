// The 100 ml cylinder's contents drawing: which rows a volume fills and which is the black surface line,
// upright and lying, the two stream pictures, which modes draw at all, and the committed pictures' inner
// geometry that the rows rely on. Drawn in a colour that shows against the white ground.
#include "solutions/Cylinder100mlDrawing.h"
#include "platform/Bitmap.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/TypedData.h"

#include <QtTest>

using namespace Cylinder100mlDrawing;
using namespace PixelChecks;

namespace {

constexpr int UpWidth = 65, UpHeight = 221, DownWidth = 231, DownHeight = 65;

TFrame Upright(double total, TTransferMode mode = TTransferMode::Idle) {
    TFrame f;
    f.State = TMatterState::Liquid;
    f.Total = total;
    f.Color = Stuff;
    f.TransferMode = mode;
    return f;
}

TFrame Lying(double total, int streamFrame = 1) {
    TFrame f = Upright(total, TTransferMode::LiquidOut);
    f.Working = true;
    f.StreamFrame = streamFrame;
    return f;
}

// Upright row k lies at y 216 - k.
int RestY(int k) {
    return 216 - k;
}

} // namespace

Q_DECLARE_METATYPE(Cylinder100mlDrawing::TRedraw)

class Cylinder100mlDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // x 30 crosses no printed mark of the picture, but the rows are drawn under the picture anyway.
    void uprightRows_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("rows");
        QTest::addRow("50 ml") << 50.0 << 100;
        QTest::addRow("100 ml, on the top tick") << 100.0 << 200;
        QTest::addRow("0.5 ml, the surface alone") << 0.5 << 1;
        QTest::addRow("0.75 ml rounds to 2 rows") << 0.75 << 2;
        QTest::addRow("0.25 ml rounds to none") << 0.25 << 0;
        QTest::addRow("0.2 ml") << 0.2 << 0;
        QTest::addRow("empty") << 0.0 << 0;
    }
    void uprightRows() {
        QFETCH(double, total);
        QFETCH(int, rows);
        TBitmap bitmap(UpWidth, UpHeight);
        QVERIFY(!DrawContents(bitmap.Canvas, Upright(total)));
        for (int k = 1; k <= RowsWhenFull; ++k)
            ExpectPixels(bitmap, {{30, RestY(k), RowColour(k, rows)}});
        if (rows == 0) QVERIFY(AllWhite(bitmap));
    }

    // 50 ml: the surface at y 116 covers x 21 to 42 and nothing of the inner margin beside it.
    void uprightRowEnds() {
        TBitmap bitmap(UpWidth, UpHeight);
        DrawContents(bitmap.Canvas, Upright(50));
        ExpectPixels(bitmap, {{20, 116, clWhite},
                              {21, 116, clBlack},
                              {42, 116, clBlack},
                              {43, 116, clWhite},
                              {21, 215, Stuff},
                              {42, 215, Stuff},
                              {43, 215, clWhite},
                              {21, 216, clWhite},
                              {30, 115, clWhite}});
    }

    // Every mode that shows liquid draws the same rows; an idle cylinder whose state is not liquid keeps
    // its last frame, and the modes the cylinder never uses draw nothing.
    void modes_data() {
        QTest::addColumn<TTransferMode>("mode");
        QTest::addColumn<TMatterState>("state");
        QTest::addColumn<TRedraw>("redraw");
        using M = TTransferMode;
        using S = TMatterState;
        QTest::addRow("idle liquid") << M::Idle << S::Liquid << TRedraw::Afresh;
        QTest::addRow("idle solution") << M::Idle << S::LiquidWithSolid << TRedraw::OverLastFrame;
        QTest::addRow("idle empty") << M::Idle << S::None << TRedraw::OverLastFrame;
        QTest::addRow("liquid in") << M::LiquidIn << S::Liquid << TRedraw::Afresh;
        QTest::addRow("solution in") << M::Mixing << S::LiquidWithSolid << TRedraw::Afresh;
        QTest::addRow("pouring out, upright") << M::LiquidOut << S::LiquidWithSolid << TRedraw::Afresh;
        QTest::addRow("solid in") << M::SolidIn << S::Liquid << TRedraw::Nothing;
        QTest::addRow("mixture out") << M::MixtureOut << S::Liquid << TRedraw::Nothing;
    }
    void modes() {
        QFETCH(TTransferMode, mode);
        QFETCH(TMatterState, state);
        QFETCH(TRedraw, redraw);
        TFrame frame = Upright(50, mode);
        frame.State = state;
        QCOMPARE(RedrawOf(frame), redraw);
        TBitmap bitmap(UpWidth, UpHeight);
        QVERIFY(!DrawContents(bitmap.Canvas, frame));
        ExpectPixels(bitmap, {{30, 116, redraw == TRedraw::Afresh ? clBlack : clWhite}});
    }

    // Lying, every row turns about the mouth's inner lower corner: up the foot's wall for the first 24
    // rows, then back along the upper wall. A slanting row is drawn towards one past its end, which is
    // left out, so the top row of a full cylinder stops short of the upper wall.
    void lyingSurface_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<QPoint>>("black");
        QTest::addColumn<QList<QPoint>>("stuff");
        QTest::addColumn<QList<QPoint>>("white");
        QTest::addRow("10 ml, to (226, 25)")
            << 10.0 << QList<QPoint>{{15, 44}, {226, 25}} << QList<QPoint>{{226, 26}, {100, 43}}
            << QList<QPoint>{{226, 24}, {227, 25}};
        QTest::addRow("0.5 ml, along the lower wall")
            << 0.5 << QList<QPoint>{{15, 44}, {226, 44}} << QList<QPoint>{}
            << QList<QPoint>{{226, 43}, {227, 44}, {100, 43}};
        QTest::addRow("12 ml, to the foot's top corner")
            << 12.0 << QList<QPoint>{{226, 21}} << QList<QPoint>{{226, 22}}
            << QList<QPoint>{{227, 21}, {226, 20}};
        QTest::addRow("12.5 ml, the first along the upper wall")
            << 12.5 << QList<QPoint>{{222, 21}, {225, 21}} << QList<QPoint>{{226, 21}}
            << QList<QPoint>{{221, 21}};
        QTest::addRow("100 ml, towards (51, 21)")
            << 100.0 << QList<QPoint>{{15, 44}, {49, 22}, {50, 22}} << QList<QPoint>{{51, 22}, {100, 21}}
            << QList<QPoint>{{51, 21}, {50, 21}, {48, 22}};
    }
    void lyingSurface() {
        QFETCH(double, total);
        QFETCH(QList<QPoint>, black);
        QFETCH(QList<QPoint>, stuff);
        QFETCH(QList<QPoint>, white);
        TBitmap bitmap(DownWidth, DownHeight);
        QVERIFY(DrawContents(bitmap.Canvas, Lying(total)));
        for (const QPoint& p : black)
            ExpectPixels(bitmap, {{p.x(), p.y(), clBlack}});
        for (const QPoint& p : stuff)
            ExpectPixels(bitmap, {{p.x(), p.y(), Stuff}});
        for (const QPoint& p : white)
            ExpectPixels(bitmap, {{p.x(), p.y(), clWhite}});
    }

    // The stream leaves the mouth and alternates between its two pictures; a stream is drawn also when
    // the last drop has gone, until the cylinder stands up again.
    void stream_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("total");
        QTest::addRow("frame 1") << 1 << 40.0;
        QTest::addRow("frame 2") << 2 << 40.0;
        QTest::addRow("frame 1, empty") << 1 << 0.0;
    }
    void stream() {
        QFETCH(int, frame);
        QFETCH(double, total);
        TBitmap bitmap(DownWidth, DownHeight);
        QVERIFY(DrawContents(bitmap.Canvas, Lying(total, frame)));
        ExpectPixels(bitmap, {{9, 44, clBlack}, {11, 50, clBlack}});
        if (frame == 1)
            ExpectPixels(bitmap, {{5, 55, Stuff},
                                  {7, 51, clBlack},
                                  {7, 55, clBlack},
                                  {7, 56, Stuff},
                                  {5, 60, clBlack},
                                  {5, 64, clBlack},
                                  {6, 62, Stuff},
                                  {6, 57, Stuff}});
        else
            ExpectPixels(
                bitmap, {{5, 62, Stuff}, {6, 57, clBlack}, {6, 59, clBlack}, {6, 60, Stuff}, {7, 51, Stuff}});
        // Upright, a cylinder still in its pouring mode shows no stream.
        TBitmap upright(UpWidth, UpHeight);
        TFrame standing = Lying(total, frame);
        standing.Working = false;
        QVERIFY(!DrawContents(upright.Canvas, standing));
    }

    // The pictures are drawn around the rows: every row pixel is white (or a printed black mark), the
    // walls stand right beside the rows, the 100 ml tick lies on the top row and the zero level just
    // under the first, and the lying tube's mouth is open between its two lips.
    void picturesFitTheRows() {
        TBitmap up, down;
        QVERIFY(up.LoadFromResourceName(QStringLiteral("Cylinder100ml_Up7")));
        QVERIFY(down.LoadFromResourceName(QStringLiteral("Cylinder100ml_Down7")));
        QCOMPARE(up.Width(), UpWidth);
        QCOMPARE(up.Height(), UpHeight);
        QCOMPARE(down.Width(), DownWidth);
        QCOMPARE(down.Height(), DownHeight);

        // Rows drawn black on white, laid over the pictures: wherever the picture is not white it must be
        // a printed black mark.
        for (bool working : {false, true}) {
            TBitmap& picture = working ? down : up;
            TBitmap rows(picture.Width(), picture.Height());
            for (int n = 1; n <= RowsWhenFull; ++n) {
                TFrame f = working ? Lying(n * 0.5) : Upright(n * 0.5);
                f.Color = clBlack;
                f.TransferMode = TTransferMode::LiquidIn;
                DrawContents(rows.Canvas, f);
            }
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x)
                    if (rows.Canvas.Pixel(x, y) == clBlack) {
                        const TColor p = picture.Canvas.Pixel(x, y);
                        QVERIFY2(p == clWhite || p == clBlack,
                                 qPrintable(QString("%1 picture covers row pixel (%2, %3)")
                                                .arg(working ? "lying" : "upright")
                                                .arg(x)
                                                .arg(y)));
                    }
        }
        ExpectPixels(up, {{19, 100, NotWhite},
                          {20, 100, clWhite},
                          {43, 100, clWhite},
                          {44, 100, NotWhite},
                          {42, 16, clBlack},
                          {33, 16, clBlack},
                          {42, 15, clWhite},
                          {42, 17, clWhite},
                          {21, 216, NotWhite},
                          {42, 216, NotWhite},
                          {21, 215, clWhite}});
        ExpectPixels(down, {{100, 20, NotWhite},
                            {100, 21, clWhite},
                            {100, 44, clWhite},
                            {100, 45, NotWhite},
                            {226, 30, clWhite},
                            {227, 30, NotWhite},
                            {27, 22, clBlack},
                            {26, 22, clWhite},
                            {28, 22, clWhite},
                            {10, 45, NotWhite},
                            {14, 49, NotWhite},
                            {10, 16, NotWhite},
                            {12, 30, clWhite},
                            {11, 50, clWhite}});
    }
};

QTEST_MAIN(Cylinder100mlDrawingTest)
#include "Cylinder100mlDrawingTest.moc"
