// The contents drawing of bottles and boxes: which rows a given amount fills, which row is the black
// surface line, where the dashes and grain dots fall, and the two stream frames. Drawn in a colour that
// shows against the white ground, so that rows in the material's colour can be told from no rows.
#include "bench/BottleDrawing.h"
#include "bench/BoxDrawing.h"
#include "platform/Bitmap.h"
#include "tests/support/PixelChecks.h"

#include <QtTest>

#include <utility>
#include <vector>

using namespace PixelChecks;

class ReagentDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Upright bottle: x 70 crosses no dash, so every row shows there in its own colour.
    void uprightBottleRows_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("rows");
        QTest::addRow("full") << 250.0 << 50;
        QTest::addRow("25 ml") << 25.0 << 5;
        QTest::addRow("20 ml") << 20.0 << 4;
        QTest::addRow("12.5 ml, half to even") << 12.5 << 2;
        QTest::addRow("7.5 ml, half to even") << 7.5 << 2;
        QTest::addRow("5 ml") << 5.0 << 1;
        QTest::addRow("2.5 ml") << 2.5 << 0;
        QTest::addRow("empty") << 0.0 << 0;
        QTest::addRow("more than full") << 400.0 << 50;
    }
    void uprightBottleRows() {
        QFETCH(double, amount);
        QFETCH(int, rows);
        TBitmap bitmap(85, 142);
        BottleDrawing::DrawContents(bitmap.Canvas, amount, false, 1, Stuff);
        for (int k = 1; k <= 50; ++k)
            ExpectPixels(bitmap, {{70, 139 - k, RowColour(k, rows)}});
        ExpectPixels(bitmap, {{70, 88, clWhite}});
        // A dash shows only under the surface; the row-4 dash needs 5 rows.
        const std::vector<std::pair<int, TPoint>> dashes = {
            {4, {40, 135}}, {14, {20, 125}}, {24, {45, 115}}, {34, {25, 105}}, {44, {5, 95}}};
        for (const auto& [row, start] : dashes) {
            const bool shown = row < rows;
            ExpectPixels(bitmap, {{start.x, start.y, shown ? clBlack : RowColour(row, rows)},
                                  {start.x + 19, start.y, shown ? clBlack : RowColour(row, rows)},
                                  {start.x + 20, start.y, RowColour(row, rows)}});
        }
    }

    // Both end points of a row are covered and nothing beyond them, also on the narrow bottom rows.
    void uprightBottleRowEnds() {
        TBitmap bitmap(85, 142);
        BottleDrawing::DrawContents(bitmap.Canvas, 250, false, 1, Stuff);
        ExpectPixels(bitmap, {{2, 89, clWhite},
                              {3, 89, clBlack},
                              {81, 89, clBlack},
                              {82, 89, clWhite},
                              {5, 138, clWhite},
                              {6, 138, Stuff},
                              {78, 138, Stuff},
                              {79, 138, clWhite},
                              {4, 137, clWhite},
                              {5, 137, Stuff},
                              {79, 137, Stuff},
                              {80, 137, clWhite},
                              {3, 136, clWhite},
                              {4, 136, Stuff},
                              {80, 136, Stuff},
                              {81, 136, clWhite},
                              {3, 135, Stuff},
                              {81, 135, Stuff}});
        TBitmap one(85, 142);
        BottleDrawing::DrawContents(one.Canvas, 5, false, 1, Stuff);
        ExpectPixels(one, {{5, 138, clWhite},
                           {6, 138, clBlack},
                           {78, 138, clBlack},
                           {79, 138, clWhite},
                           {40, 137, clWhite}});
    }

    // Tipped full: rows 1 to 24 lie flat, 25 to 49 fan out from the neck at (19, 57), 50 is the black
    // slanted surface to (149, 32), and the four working dashes show.
    void tippedFullBottle() {
        TBitmap bitmap(154, 100);
        BottleDrawing::DrawContents(bitmap.Canvas, 250, true, 1, Stuff);
        ExpectPixels(bitmap,
                     {
                         {55, 81, clWhite},  {56, 81, Stuff},    {147, 81, Stuff},   {148, 81, clWhite},
                         {54, 80, clWhite},  {55, 80, Stuff},    {148, 80, Stuff},   {149, 80, clWhite},
                         {53, 79, clWhite},  {54, 79, Stuff},    {148, 79, Stuff},   {149, 79, clWhite},
                         {52, 78, clWhite},  {53, 78, Stuff},    {149, 78, Stuff},   {150, 78, clWhite},
                         {32, 58, clWhite},  {33, 58, Stuff},    {149, 58, Stuff},   {150, 58, clWhite},
                         {18, 57, clWhite},  {100, 57, Stuff},   {149, 57, Stuff},   {150, 57, clWhite},
                         {19, 57, clBlack},  {149, 32, clBlack}, {150, 32, clWhite}, {149, 31, clWhite},
                         {90, 75, clBlack},  {109, 75, clBlack}, {110, 75, Stuff},   {120, 65, clBlack},
                         {139, 65, clBlack}, {140, 65, Stuff},   {100, 55, clBlack}, {119, 55, clBlack},
                         {120, 45, clBlack}, {139, 45, clBlack},
                     });
    }

    void tippedBottleSurfaceRow_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("rows");
        QTest::addRow("one row") << 5.0 << 1;
        QTest::addRow("last flat row") << 120.0 << 24;
        QTest::addRow("first fan row") << 125.0 << 25;
        QTest::addRow("none") << 2.5 << 0;
    }
    void tippedBottleSurfaceRow() {
        QFETCH(double, amount);
        QFETCH(int, rows);
        TBitmap bitmap(154, 100);
        BottleDrawing::DrawContents(bitmap.Canvas, amount, true, 1, Stuff);
        // Next to its right end every row lies at its own y: the fan rows rise less than a pixel there.
        for (int k = 1; k <= 50; ++k)
            ExpectPixels(bitmap, {{k <= 3 ? 147 : 149, 82 - k, RowColour(k, rows)}});
        if (rows < 10) ExpectPixels(bitmap, {{95, 75, RowColour(7, rows)}});
    }

    // The stream alternates between two pictures: each frame has its own drops and outline.
    void bottleStreamFrames_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<TColor>("at10_64");
        QTest::addColumn<TColor>("at10_67");
        QTest::addColumn<TColor>("at9_98");
        QTest::addRow("frame 1") << 1 << Stuff << clBlack << NotWhite;
        QTest::addRow("frame 2") << 2 << clBlack << Stuff << clWhite;
    }
    void bottleStreamFrames() {
        QFETCH(int, frame);
        QFETCH(TColor, at10_64);
        QFETCH(TColor, at10_67);
        QFETCH(TColor, at9_98);
        for (double amount : {250.0, 0.0}) {
            TBitmap bitmap(154, 100);
            BottleDrawing::DrawContents(bitmap.Canvas, amount, true, frame, Stuff);
            ExpectPixels(bitmap, {{10, 64, at10_64}, {10, 67, at10_67}, {9, 98, at9_98}, {14, 59, clBlack}});
        }
        TBitmap upright(154, 100);
        BottleDrawing::DrawContents(upright.Canvas, 250, false, frame, Stuff);
        ExpectPixels(upright, {{10, 64, clWhite}, {5, 70, clWhite}});
    }

    // Upright box: row k at y 55 - k; the dots of rows 2, 6, 10, 14 and 18 one pixel below their row,
    // drawn only while that row is under the surface.
    void uprightBoxRows_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("rows");
        QTest::addRow("full") << 60.0 << 20;
        QTest::addRow("4.5 ml, half to even") << 4.5 << 2;
        QTest::addRow("7.5 ml, half to even") << 7.5 << 2;
        QTest::addRow("9 ml") << 9.0 << 3;
        QTest::addRow("1.5 ml, half to even") << 1.5 << 0;
        QTest::addRow("more than full") << 90.0 << 20;
    }
    void uprightBoxRows() {
        QFETCH(double, amount);
        QFETCH(int, rows);
        TBitmap bitmap(77, 58);
        BoxDrawing::DrawContents(bitmap.Canvas, amount, false, 1, Stuff);
        // x 8 is neither an eight-dot nor a nine-dot column.
        for (int k = 1; k <= 20; ++k)
            ExpectPixels(bitmap, {{8, 55 - k, RowColour(k, rows)}});
        ExpectPixels(bitmap, {{8, 34, clWhite}});
        for (int d : {2, 6, 10, 14, 18}) {
            const int firstX = d == 6 || d == 14 ? 6 : 10;
            const int count = d == 6 || d == 14 ? 9 : 8;
            const TColor under = RowColour(d - 1, rows);
            for (int i = 0; i < count; ++i)
                ExpectPixels(bitmap, {{firstX + 8 * i, 56 - d, d < rows ? clBlack : under}});
            ExpectPixels(bitmap, {{firstX + 4, 56 - d, under}});
        }
        if (rows == 20)
            ExpectPixels(bitmap, {{3, 35, clWhite},
                                  {4, 35, clBlack},
                                  {72, 35, clBlack},
                                  {73, 35, clWhite},
                                  {6, 54, clWhite},
                                  {7, 54, Stuff},
                                  {69, 54, Stuff},
                                  {70, 54, clWhite},
                                  {4, 53, clWhite},
                                  {5, 53, Stuff},
                                  {71, 53, Stuff},
                                  {72, 53, clWhite}});
    }

    // The 23 dots of the tipped pile, by the stage row that adds them.
    void tippedBoxDots_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("dotsDrawn"); // the first dotsDrawn of the list below
        QTest::addRow("full: every stage, the last with 23 dots") << 60.0 << 23;
        QTest::addRow("15 rows: stages up to row 14") << 22.5 << 8;
        QTest::addRow("5 rows: stage 4 only") << 7.5 << 1;
        QTest::addRow("4 rows: row 4 is the surface") << 6.0 << 0;
    }
    void tippedBoxDots() {
        QFETCH(double, amount);
        QFETCH(int, dotsDrawn);
        static const std::vector<TPoint> dots = {{62, 70}, {54, 70}, {46, 70}, {38, 70}, {58, 66}, {50, 66},
                                                 {62, 62}, {30, 70}, {54, 62}, {42, 66}, {58, 58}, {62, 54},
                                                 {46, 62}, {34, 66}, {50, 58}, {22, 70}, {54, 54}, {58, 50},
                                                 {38, 62}, {62, 46}, {42, 58}, {50, 50}, {46, 54}};
        TBitmap bitmap(70, 90);
        BoxDrawing::DrawContents(bitmap.Canvas, amount, true, 1, Stuff);
        for (int i = 0; i < dotsDrawn; ++i)
            ExpectPixels(bitmap, {{dots[i].x, dots[i].y, clBlack}});
        if (dotsDrawn == 0) QVERIFY(bitmap.Canvas.Pixel(62, 70) != clBlack);
    }

    void tippedBoxRows_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("rows");
        QTest::addRow("full") << 60.0 << 40;
        QTest::addRow("1.5 ml: the surface line only") << 1.5 << 1;
        QTest::addRow("4.5 ml") << 4.5 << 3;
        QTest::addRow("0.75 ml, half to even") << 0.75 << 0;
    }
    void tippedBoxRows() {
        QFETCH(double, amount);
        QFETCH(int, rows);
        TBitmap bitmap(70, 90);
        BoxDrawing::DrawContents(bitmap.Canvas, amount, true, 1, Stuff);
        // Each row's own end point, one pixel left of the pixel it must not reach.
        const std::vector<TPoint> ends = {{64, 72}, {65, 71}, {65, 70}, {66, 69}};
        for (int k = 1; k <= 4; ++k)
            ExpectPixels(bitmap, {{ends[k - 1].x, ends[k - 1].y, RowColour(k, rows)},
                                  {ends[k - 1].x + 1, ends[k - 1].y, clWhite}});
        // A slanted row's end pixel is where the line to one past it crosses x 66: y 34 for row 40.
        ExpectPixels(bitmap, {{66, 34, RowColour(40, rows)},
                              {66, 35, RowColour(39, rows)},
                              {66, 33, clWhite},
                              {67, 33, clWhite}});
        if (rows > 0) ExpectPixels(bitmap, {{15, 72, NotWhite}});
    }

    // Seven points in frame 1, six in frame 2: near the bottom only the first reaches x 5.
    void boxStreamFrames() {
        for (int frame : {1, 2}) {
            TBitmap bitmap(70, 90);
            BoxDrawing::DrawContents(bitmap.Canvas, 0, true, frame, Stuff);
            ExpectPixels(bitmap, {{5, 89, frame == 1 ? NotWhite : clWhite},
                                  {11, 73, clBlack},
                                  {8, 86, NotWhite},
                                  {12, 80, clWhite}});
        }
    }
};

QTEST_MAIN(ReagentDrawingTest)
#include "ReagentDrawingTest.moc"
