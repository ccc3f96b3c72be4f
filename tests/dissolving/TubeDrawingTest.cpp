// The tube's contents drawing: which rows a volume fills and where the black surface lies, the rounded
// bottom rows, grain dots, dashes counted from the bottom of the liquid, and the colours of every mixture.
#include "dissolving/TubeDrawing.h"
#include "dissolving/model/TubeContents.h"
#include "platform/Bitmap.h"
#include "tests/support/FakeSource.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/TypedData.h"

#include <QtTest>

#include <set>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(TColor)

using namespace TubeDrawing;
using namespace PixelChecks;

namespace {

constexpr int Width = 24;
constexpr int Height = 137;

// Row k lies at y 132 - k.
int RowY(int k) {
    return 132 - k;
}

TFrame Pure(TTransferMode mode, double total, TColor color = Stuff) {
    TFrame f;
    f.TransferMode = mode;
    f.Total = total;
    f.Color = color;
    return f;
}

TFrame Mixture(int code, double undissolved, double liquid) {
    TFrame f;
    f.TransferMode = TTransferMode::Mixing;
    f.Code = TMatterCode(code);
    f.Undissolved = undissolved;
    f.Liquid = liquid;
    f.Total = undissolved + liquid;
    return f;
}

// The black pixels of a drawing, as (x, y).
std::set<std::pair<int, int>> BlackPixels(const TBitmap& bitmap) {
    std::set<std::pair<int, int>> black;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas.Pixel(x, y) == clBlack) black.insert({x, y});
    return black;
}

void AddRun(std::set<std::pair<int, int>>& pixels, int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x)
        pixels.insert({x, y});
}

} // namespace

class TubeDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Halves go to the even neighbour; a single row is the surface line alone. x 16 crosses no grain.
    void rowCounts_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("rows");
        QTest::addRow("0.1 ml") << 0.1 << 0;
        QTest::addRow("0.125 ml, half a row") << 0.125 << 0;
        QTest::addRow("0.15 ml") << 0.15 << 1;
        QTest::addRow("0.375 ml, one and a half") << 0.375 << 2;
        QTest::addRow("10 ml") << 10.0 << 40;
        QTest::addRow("30 ml") << 30.0 << 120;
    }
    void rowCounts() {
        QFETCH(double, total);
        QFETCH(int, rows);
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Pure(TTransferMode::SolidIn, total));
        for (int k = 4; k <= 120; ++k)
            ExpectPixels(bitmap, {{16, RowY(k), RowColour(k, rows)}});
        ExpectPixels(bitmap, {{12, RowY(1), RowColour(1, rows)}, {12, RowY(2), RowColour(2, rows)}});
        if (rows == 0) QVERIFY(BlackPixels(bitmap).empty());
        if (rows == 1) QCOMPARE(BlackPixels(bitmap).size(), std::size_t(4));
    }

    void theBottomRowsAreShorter() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Pure(TTransferMode::LiquidIn, 30));
        ExpectPixels(bitmap, {{9, 131, clWhite}, {10, 131, Stuff},  {13, 131, Stuff},  {14, 131, clWhite},
                              {8, 130, clWhite}, {9, 130, Stuff},   {14, 130, Stuff},  {15, 130, clWhite},
                              {7, 129, clWhite}, {8, 129, Stuff},   {15, 129, Stuff},  {16, 129, clWhite},
                              {6, 128, clWhite}, {7, 128, Stuff},   {16, 128, Stuff},  {17, 128, clWhite},
                              {6, 12, clWhite},  {7, 12, clBlack},  {16, 12, clBlack}, {17, 12, clWhite},
                              {7, 11, clWhite},  {12, 132, clWhite}});
    }

    // Water is white, so what shows is the surface on row 120 and the dashes of rows 10 to 110.
    void aFullTubeOfWater() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Pure(TTransferMode::LiquidIn, 30, clWhite));
        std::set<std::pair<int, int>> expected;
        AddRun(expected, 7, 16, 12);
        for (int i = 10; i <= 110; i += 10)
            AddRun(expected, i % 20 == 10 ? 7 : 11, i % 20 == 10 ? 10 : 14, 133 - i);
        QCOMPARE(BlackPixels(bitmap), expected);
    }

    // White solid: the surface and the grains below rows 2, 10, ... 114 and 6, 14, ... 118.
    void aFullTubeOfSolid() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Pure(TTransferMode::SolidIn, 30, clWhite));
        std::set<std::pair<int, int>> expected;
        AddRun(expected, 7, 16, 12);
        for (int b = 2; b <= 114; b += 8)
            expected.insert({11, 133 - b});
        for (int b = 6; b <= 118; b += 8) {
            expected.insert({9, 133 - b});
            expected.insert({14, 133 - b});
        }
        QCOMPARE(BlackPixels(bitmap), expected);
    }

    // Water on 2 ml of salt: 8 solid rows, then the liquid's dashes counted from row 9.
    void liquidOnSolid() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Mixture(8, 2, 10));
        std::set<std::pair<int, int>> expected;
        expected.insert({11, 131}); // grain of solid row 2
        expected.insert({9, 127});  // grains of solid row 6
        expected.insert({14, 127});
        AddRun(expected, 7, 16, RowY(8));  // the solid's surface
        AddRun(expected, 7, 10, 115);      // liquid row 10 is row 18
        AddRun(expected, 11, 14, 105);     // liquid row 20
        AddRun(expected, 7, 10, 95);       // liquid row 30
        AddRun(expected, 7, 16, RowY(48)); // the liquid's surface
        QCOMPARE(BlackPixels(bitmap), expected);
        ExpectPixels(bitmap, {{16, RowY(7), RGB(242, 242, 242)}, {16, RowY(9), clWhite}});
    }

    // At the drop, before any liquid has come, the liquid's surface falls on the solid's.
    void aMixtureWithNoLiquidYetShowsTheSolid() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Mixture(16, 2, 0));
        ExpectPixels(bitmap, {{16, RowY(7), RGB(0, 0, 128)}, {16, RowY(8), clBlack}, {16, RowY(9), clWhite}});
    }

    void mixtureColours_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<TColor>("solid");
        QTest::addColumn<TColor>("liquid");
        const TColor grey = RGB(242, 242, 242);
        for (int code : {8, 9, 12, 13, 18, 19})
            QTest::addRow("%d", code) << code << grey << clWhite;
        QTest::addRow("water and iodine") << 14 << RGB(80, 50, 50) << RGB(160, 32, 0);
        QTest::addRow("ethanol and iodine") << 15 << RGB(80, 50, 50) << RGB(160, 32, 0);
        QTest::addRow("water and copper sulfate") << 16 << RGB(0, 0, 128) << RGB(64, 64, 255);
        QTest::addRow("ethanol and copper sulfate") << 17 << RGB(0, 0, 128) << clWhite;
    }
    void mixtureColours() {
        QFETCH(int, code);
        QFETCH(TColor, solid);
        QFETCH(TColor, liquid);
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, Mixture(code, 1, 5)); // 4 solid rows, 20 liquid rows
        ExpectPixels(bitmap, {{12, RowY(3), solid},
                              {16, RowY(4), clBlack},
                              {16, RowY(5), liquid},
                              {16, RowY(23), liquid},
                              {16, RowY(24), clBlack},
                              {16, RowY(25), clWhite}});
    }

    // A pure solid is drawn in the tube's own colour, which the drop set: iodine dark brown, copper
    // sulfate blue.
    void pureSolidColours_data() {
        QTest::addColumn<TMatterCode>("code");
        QTest::addColumn<TColor>("colour");
        QTest::addRow("iodine") << TMatterCode::Iodine << RGB(80, 50, 50);
        QTest::addRow("copper sulfate") << TMatterCode::CopperSulfate << RGB(0, 0, 255);
        QTest::addRow("salt") << TMatterCode::Salt << clWhite;
    }
    void pureSolidColours() {
        QFETCH(TMatterCode, code);
        QFETCH(TColor, colour);
        TTubeContents tube;
        TFakeSource box{code, 60};
        QVERIFY(tube.AddMaterial(box.Code()));
        for (int tick = 0; tick < 10; ++tick)
            tube.PourStep(TSourceKind::Box, box);
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, FrameOf(tube));
        ExpectPixels(bitmap, {{12, RowY(3), colour}, {16, RowY(4), clBlack}, {16, RowY(5), clWhite}});
    }

    // The picture drawn over the contents: clear wherever a content row lies, glass right beside every
    // row's ends and under the rounded bottom, white (transparent) at the bottom left.
    void thePictureFitsTheRows() {
        TBitmap picture;
        QVERIFY(picture.LoadFromResourceName(QStringLiteral("Tube_Up")));
        QCOMPARE(picture.Width(), Width);
        QCOMPARE(picture.Height(), Height);
        QCOMPARE(picture.Canvas.Pixel(0, Height - 1), clWhite);
        const int ends[3][2] = {{10, 13}, {9, 14}, {8, 15}};
        for (int k = 1; k <= 120; ++k) {
            const int x1 = k <= 3 ? ends[k - 1][0] : 7;
            const int x2 = k <= 3 ? ends[k - 1][1] : 16;
            for (int x = x1; x <= x2; ++x)
                ExpectPixels(picture, {{x, RowY(k), clWhite}});
            ExpectPixels(picture, {{x1 - 1, RowY(k), NotWhite}, {x2 + 1, RowY(k), NotWhite}});
        }
        for (int x = 10; x <= 13; ++x)
            ExpectPixels(picture, {{x, 132, NotWhite}});
    }

    void anEmptyTubeDrawsNothing() {
        TBitmap bitmap(Width, Height);
        DrawContents(bitmap.Canvas, FrameOf(TTubeContents()));
        QVERIFY(AllWhite(bitmap));
    }
};

QTEST_MAIN(TubeDrawingTest)
#include "TubeDrawingTest.moc"
