// The beaker's contents drawing: which rows a volume fills, which is the black surface, where dashes and
// grain dots fall, the fan rows and streams of the lying beaker, and the rounded mixture that would need a
// 76th row. Drawn in a colour that shows against the white ground, so that content rows can be told from
// no rows.
#include "solutions/Glass250mlDrawing.h"
#include "platform/Bitmap.h"
#include "tests/support/PixelChecks.h"

#include <QtTest>

#include <vector>

using namespace Glass250mlDrawing;
using namespace PixelChecks;

namespace {

constexpr TColor Grey = RGB(242, 242, 242);

// Upright row k lies at y 91 - k.
int RestY(int k) {
    return 91 - k;
}

// The volume that fills exactly n rows.
double VolumeOf(int rows) {
    return static_cast<double>(rows * MillilitresPerRow);
}

TFrame Upright(int state, double total, double liquid = 0, double undissolved = 0) {
    TFrame f;
    f.State = TMatterState(state);
    f.Total = total;
    f.Liquid = liquid;
    f.Undissolved = undissolved;
    f.Color = Stuff;
    return f;
}

TFrame Lying(int mode, double total, double liquid, double undissolved, int streamFrame = 1) {
    TFrame f = Upright(0, total, liquid, undissolved);
    f.TransferMode = TTransferMode(mode);
    f.Working = true;
    f.StreamFrame = streamFrame;
    return f;
}

bool Draw(TBitmap& bitmap, const TFrame& frame) {
    return DrawContents(bitmap.Canvas, frame);
}

} // namespace

class Glass250mlDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // At rest the drawing follows the state; x 70 crosses no dash and no grain column.
    void uprightLiquidRows_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("rows");
        QTest::addRow("100 ml") << 100.0 << 30;
        QTest::addRow("full") << 250.0 << 75;
        QTest::addRow("5 ml") << 5.0 << 2;
        QTest::addRow("3 ml, one row: nothing") << 3.0 << 1;
        QTest::addRow("1.7 ml rounds up to one row") << 1.7 << 1;
        QTest::addRow("1.6 ml rounds down") << 1.6 << 0;
        QTest::addRow("empty") << 0.0 << 0;
    }
    void uprightLiquidRows() {
        QFETCH(double, total);
        QFETCH(int, rows);
        TBitmap bitmap(85, 96);
        QVERIFY(!Draw(bitmap, Upright(2, total, total)));
        const int drawn = rows < 2 ? 0 : rows;
        for (int k = 1; k <= 75; ++k)
            ExpectPixels(bitmap, {{70, RestY(k), RowColour(k, drawn)}});
        ExpectPixels(bitmap, {{70, 15, clWhite}});
        if (drawn == 0) QVERIFY(AllWhite(bitmap));
    }

    // A dash shows once the liquid has more rows than its trigger row; the second and third lie on lower
    // rows than the ones that trigger them.
    void uprightLiquidDashes_data() {
        QTest::addColumn<int>("rows");
        QTest::addRow("14 rows") << 14;
        QTest::addRow("15 rows") << 15;
        QTest::addRow("30 rows (100 ml)") << 30;
        QTest::addRow("40 rows") << 40;
        QTest::addRow("41 rows") << 41;
        QTest::addRow("60 rows") << 60;
        QTest::addRow("61 rows") << 61;
    }
    void uprightLiquidDashes() {
        QFETCH(int, rows);
        TBitmap bitmap(85, 96);
        Draw(bitmap, Upright(2, VolumeOf(rows), VolumeOf(rows)));
        struct TDash {
            int trigger;
            int x1;
            int x2;
            int y;
        };
        for (const TDash& d : {TDash{14, 17, 47, 77}, TDash{40, 41, 61, 55}, TDash{60, 23, 53, 34}}) {
            const int row = 91 - d.y;
            const TColor plain = RowColour(row, rows);
            const TColor dash = rows > d.trigger ? clBlack : plain;
            ExpectPixels(bitmap, {{d.x1, d.y, dash}, {d.x2 - 1, d.y, dash}, {d.x2, d.y, plain}});
        }
    }

    // The row ends: the two bottom rows are shorter, the others run from x 14 to 76.
    void uprightRowEnds() {
        TBitmap bitmap(85, 96);
        Draw(bitmap, Upright(2, 250, 250));
        ExpectPixels(bitmap, {{15, 90, clWhite},
                              {16, 90, Stuff},
                              {74, 90, Stuff},
                              {75, 90, clWhite},
                              {14, 89, clWhite},
                              {15, 89, Stuff},
                              {75, 89, Stuff},
                              {76, 89, clWhite},
                              {13, 88, clWhite},
                              {14, 88, Stuff},
                              {76, 88, Stuff},
                              {77, 88, clWhite},
                              {14, 16, clBlack},
                              {76, 16, clBlack},
                              {77, 16, clWhite}});
    }

    void uprightDrySolid_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("rows");
        QTest::addRow("3 ml: the surface alone") << 3.0 << 1;
        QTest::addRow("20 ml") << 20.0 << 6;
        QTest::addRow("full") << 250.0 << 75;
        QTest::addRow("empty") << 0.0 << 0;
    }
    void uprightDrySolid() {
        QFETCH(double, total);
        QFETCH(int, rows);
        TBitmap bitmap(85, 96);
        Draw(bitmap, Upright(3, total));
        // x 71 is no grain column.
        for (int k = 1; k <= 75; ++k)
            ExpectPixels(bitmap, {{71, RestY(k), RowColour(k, rows)}});
        // Grains of row b sit at y 92 - b, drawn only for rows under the surface.
        for (int b = 2; b <= 74; b += 8)
            for (int x = 21; x <= 69; x += 8)
                ExpectPixels(bitmap, {{x, 92 - b, b < rows ? clBlack : RowColour(b - 1, rows)}});
        for (int b = 6; b <= 70; b += 8)
            for (int x = 17; x <= 73; x += 8)
                ExpectPixels(bitmap, {{x, 92 - b, b < rows ? clBlack : RowColour(b - 1, rows)}});
    }

    // 10 ml undissolved under 100 ml of liquid: grey rows 1 and 2 with the grains of row 2, black row 3,
    // white rows 4 to 32, black row 33, and the first dash moved up by the three solid rows.
    void uprightMixture() {
        TBitmap bitmap(85, 96);
        Draw(bitmap, Upright(4, 110, 100, 10));
        ExpectPixels(bitmap, {{70, 90, Grey},
                              {70, 89, Grey},
                              {70, 88, clBlack},
                              {21, 90, clBlack},
                              {69, 90, clBlack},
                              {70, 87, clWhite},
                              {70, 59, clWhite},
                              {70, 58, clBlack},
                              {70, 57, clWhite},
                              {17, 74, clBlack},
                              {46, 74, clBlack},
                              {17, 77, clWhite},
                              {41, 52, clWhite}});
        // The receiving beaker in mode 7 draws the same.
        TBitmap mixing(85, 96);
        TFrame frame = Upright(0, 110, 100, 10);
        frame.TransferMode = TTransferMode::Mixing;
        Draw(mixing, frame);
        QCOMPARE(mixing.Image(), bitmap.Image());
    }

    // 5 ml undissolved (2 rows) and 245 ml of liquid (73.5 rows, to 74) would need a 76th row: the
    // surface stays on row 75, so the frame is the one of 2 solid rows under 73 liquid rows.
    void mixtureOfSeventySixRows_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("working");
        QTest::addRow("upright") << 7 << false;
        QTest::addRow("pouring") << 8 << true;
    }
    void mixtureOfSeventySixRows() {
        QFETCH(int, mode);
        QFETCH(bool, working);
        TFrame over = Upright(4, 250, 245, 5);
        over.TransferMode = static_cast<TTransferMode>(mode);
        over.Working = working;
        TFrame fits = over;
        fits.Liquid = VolumeOf(73);
        fits.Total = fits.Liquid + fits.Undissolved;
        TBitmap drawnOver(110, 100);
        TBitmap drawnFits(110, 100);
        Draw(drawnOver, over);
        Draw(drawnFits, fits);
        QCOMPARE(drawnOver.Image(), drawnFits.Image());
        if (!working)
            ExpectPixels(drawnOver,
                         {{70, 90, Grey}, {70, 89, clBlack}, {70, 16, clBlack}, {70, 15, clWhite}});
    }

    void pictureAlone_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("working");
        QTest::addRow("new beaker") << 0 << 0 << false;
        QTest::addRow("unknown state") << 0 << 5 << false;
        QTest::addRow("unknown mode") << 3 << 2 << false;
        QTest::addRow("liquid, lying") << 2 << 2 << true;
        QTest::addRow("dry solid, lying") << 1 << 3 << true;
        QTest::addRow("mixture, lying") << 7 << 4 << true;
        QTest::addRow("by state, lying") << 0 << 2 << true;
    }
    void pictureAlone() {
        QFETCH(int, mode);
        QFETCH(int, state);
        QFETCH(bool, working);
        TFrame frame = Upright(state, 100, 90, 10);
        frame.TransferMode = static_cast<TTransferMode>(mode);
        frame.Working = working;
        TBitmap bitmap(110, 100);
        QVERIFY(!Draw(bitmap, frame));
        QVERIFY(AllWhite(bitmap));
    }

    // 100 ml pouring: 30 fan rows from the lip corner, row 30 black to (104, 41), the spout patch and the
    // liquid stream with its drops.
    void pouringLiquid() {
        TBitmap bitmap(110, 100);
        QVERIFY(Draw(bitmap, Lying(5, 100, 100, 0)));
        ExpectPixels(bitmap, {{104, 42, Stuff},
                              {104, 41, clBlack},
                              {105, 41, clWhite},
                              {104, 40, clWhite},
                              {102, 70, Stuff},
                              {103, 70, clWhite},
                              {20, 74, Stuff},
                              {14, 71, clBlack},
                              {10, 75, clBlack},
                              {7, 82, clBlack},
                              {4, 92, clBlack}});
    }

    // The fan's ends on the low rows, where a slanted row still reaches its end pixel, and nothing beyond
    // the bottom wall or above the upper wall however full the beaker is.
    void lyingRowEnds() {
        TBitmap bitmap(110, 100);
        Draw(bitmap, Lying(5, 250, 250, 0));
        ExpectPixels(bitmap, {{102, 70, Stuff},
                              {103, 70, clWhite},
                              {103, 69, Stuff},
                              {104, 68, Stuff},
                              {104, 41, Stuff},
                              {19, 71, clBlack}});
        for (int y = 0; y < 100; ++y)
            ExpectPixels(bitmap, {{105, y, clWhite}});
        for (int x = 19; x < 110; ++x)
            ExpectPixels(bitmap, {{x, 7, clWhite}});
    }

    // The two frames of each stream differ: the liquid's drops lie at different places, the solid stream
    // bends differently.
    void liquidStreamFrames_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<TColor>("at10_75");
        QTest::addColumn<TColor>("at8_79");
        QTest::addColumn<TColor>("at4_93");
        QTest::addRow("frame 1") << 1 << clBlack << Stuff << clBlack;
        QTest::addRow("frame 2") << 2 << Stuff << clBlack << Stuff;
    }
    void liquidStreamFrames() {
        QFETCH(int, frame);
        QFETCH(TColor, at10_75);
        QFETCH(TColor, at8_79);
        QFETCH(TColor, at4_93);
        TBitmap bitmap(110, 100);
        QVERIFY(Draw(bitmap, Lying(5, 20, 20, 0, frame)));
        ExpectPixels(bitmap, {{10, 75, at10_75}, {8, 79, at8_79}, {4, 93, at4_93}, {14, 71, clBlack}});
    }

    void solidStreamFrames_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<TColor>("at6_90");
        QTest::addColumn<TColor>("at7_92");
        QTest::addRow("frame 1") << 1 << clBlack << Stuff;
        QTest::addRow("frame 2") << 2 << clWhite << clBlack;
    }
    void solidStreamFrames() {
        QFETCH(int, frame);
        QFETCH(TColor, at6_90);
        QFETCH(TColor, at7_92);
        TBitmap bitmap(110, 100);
        QVERIFY(Draw(bitmap, Lying(4, 20, 0, 20, frame)));
        ExpectPixels(bitmap, {{6, 90, at6_90}, {7, 92, at7_92}, {14, 71, clBlack}, {4, 93, clWhite}});
    }

    // 20 ml of dry salt pouring: 6 fan rows, the five grains of the row-4 group, row 6 black, and the
    // solid stream.
    void pouringDrySolid() {
        TBitmap bitmap(110, 100);
        QVERIFY(Draw(bitmap, Lying(4, 20, 0, 20)));
        ExpectPixels(bitmap, {{68, 70, clBlack},
                              {76, 70, clBlack},
                              {84, 70, clBlack},
                              {92, 70, clBlack},
                              {100, 70, clBlack},
                              {104, 65, clBlack},
                              {104, 66, Stuff},
                              {104, 64, clWhite},
                              {8, 90, Stuff},
                              {20, 74, Stuff}});
    }

    // A full fan of dry solid has had every grain group drawn, the last after row 20.
    void pouringDrySolidAllGroups() {
        TBitmap bitmap(110, 100);
        Draw(bitmap, Lying(4, VolumeOf(21), 0, VolumeOf(21)));
        ExpectPixels(bitmap, {{28, 70, clBlack},
                              {56, 66, clBlack},
                              {48, 66, clBlack},
                              {104, 58, clBlack},
                              {96, 58, clBlack},
                              {104, 50, clBlack}});
    }

    // Pouring a mixture: the liquid's rows above the grey solid ones, the liquid stream while there is
    // liquid, the solid stream once only solid is left, and no stream without either.
    void pouringMixture_data() {
        QTest::addColumn<double>("liquid");
        QTest::addColumn<double>("undissolved");
        QTest::addColumn<bool>("stream");
        QTest::addColumn<TColor>("at10_75");
        QTest::addColumn<TColor>("at7_82");
        QTest::addRow("liquid over solid") << 100.0 << 20.0 << true << clBlack << clBlack;
        QTest::addRow("solid left") << 0.0 << 20.0 << true << clBlack << clWhite;
        QTest::addRow("nothing left") << 0.0 << 0.0 << false << clWhite << clWhite;
    }
    void pouringMixture() {
        QFETCH(double, liquid);
        QFETCH(double, undissolved);
        QFETCH(bool, stream);
        QFETCH(TColor, at10_75);
        QFETCH(TColor, at7_82);
        TBitmap bitmap(110, 100);
        QCOMPARE(Draw(bitmap, Lying(8, liquid + undissolved, liquid, undissolved)), stream);
        ExpectPixels(bitmap, {{10, 75, at10_75}, {7, 82, at7_82}});
        const int u = undissolved > 0 ? 6 : 0;
        if (u > 0) ExpectPixels(bitmap, {{104, 66, Grey}, {104, 65, clBlack}, {68, 70, clBlack}});
        if (liquid > 0) ExpectPixels(bitmap, {{104, 64, Stuff}, {104, 35, clBlack}, {104, 34, clWhite}});
    }
};

QTEST_GUILESS_MAIN(Glass250mlDrawingTest)
#include "Glass250mlDrawingTest.moc"
