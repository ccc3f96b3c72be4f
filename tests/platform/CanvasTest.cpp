// Canvas pixel rules (lines with the end point left out, rectangles, polygons, keyed drawing, copies,
// text), bitmaps, pictures found by name and shared with their key colour clear, how they are embedded,
// and the PNG reader.
#include "platform/Bitmap.h"
#include "platform/PackedPicture.h"
#include "platform/Pictures.h"
#include "platform/PngFile.h"

#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryFile>

#include <QPainter>
#include <QtTest>

#include <random>
#include <set>
#include <utility>

namespace {

using TPixels = std::set<std::pair<int, int>>;

// "x,y x,y ...".
TPixels Parse(const QString& list) {
    // Empty parts are skipped, so "" gives the empty set that the zero-length line expects. Every
    // other part must hold a comma, since xy[1] is read without a test.
    TPixels pixels;
    for (const QString& p : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = p.split(QLatin1Char(','));
        pixels.insert({xy[0].toInt(), xy[1].toInt()});
    }
    return pixels;
}

// Compares what the canvas reads back, not the stored bits, so a clear pixel counts as white here.
TPixels PixelsOf(const TBitmap& bitmap, TColor colour) {
    TPixels pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas.Pixel(x, y) == colour) pixels.insert({x, y});
    return pixels;
}

// The set orders pixels by x and then y, so equal sets give equal text, and a failed QCOMPARE
// prints both lists.
QString Show(const TPixels& pixels) {
    QStringList out;
    for (const auto& p : pixels)
        out << QStringLiteral("%1,%2").arg(p.first).arg(p.second);
    return out.join(QLatin1Char(' '));
}

// Differs from the white of a new bitmap and the black of the default pen, so one read tells fill,
// outline and untouched pixels apart.
constexpr TColor Gray = RGB(90, 90, 90);

// The line rule as first written, one checked pixel at a time: Bresenham from the pen position until the
// end point is reached, which stays unpainted.
void ReferenceLine(QImage& image, QPoint from, QPoint to) {
    int cx = from.x();
    int cy = from.y();
    // dx is never negative and dy never positive, so one error term serves all directions. From
    // 0,0 to 5,2 they are 5 and -2 and err starts at 3; the doubled errors 6, 2, 8, 4, 10 then
    // paint 0,0 1,0 2,1 3,1 4,2 and stop at the end point.
    const int dx = std::abs(to.x() - cx);
    const int dy = -std::abs(to.y() - cy);
    // Equal coordinates give -1, but that step is never taken: with dx 0 the x test below fails on
    // every round, and with dy 0 the y test does.
    const int sx = cx < to.x() ? 1 : -1;
    const int sy = cy < to.y() ? 1 : -1;
    int err = dx + dy;
    while (cx != to.x() || cy != to.y()) {
        // Points outside are walked but not painted, so a line that enters across an edge keeps
        // the slope it had from its true start.
        if (image.rect().contains(cx, cy)) image.setPixel(cx, cy, qRgb(0, 0, 0));
        // Taken once for both tests: the x step changes err, and testing the changed value for the
        // y step would bend the line.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for its
// namesake, and init and cleanup run around every row.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // The hidden list belongs to Pictures and outlasts a test. A failing check returns from its
    // test at once, so the test's own reset may not be reached; clearing here and in cleanup keeps
    // the next test independent.
    void init() { Pictures::SetHidden({}); }
    void cleanup() { Pictures::SetHidden({}); }

    void lineLeavesOutItsEndPoint_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("pixels");
        QTest::addRow("row drawn to x2 + 1 covers x1..x2")
            << QPoint(2, 3) << QPoint(7, 3) << "2,3 3,3 4,3 5,3 6,3";
        QTest::addRow("vertical stroke covers y1..y2 - 1")
            << QPoint(4, 1) << QPoint(4, 5) << "4,1 4,2 4,3 4,4";
        QTest::addRow("upwards") << QPoint(4, 5) << QPoint(4, 1) << "4,5 4,4 4,3 4,2";
        QTest::addRow("shallow slant") << QPoint(0, 0) << QPoint(5, 2) << "0,0 1,0 2,1 3,1 4,2";
        QTest::addRow("shallow slant backwards") << QPoint(5, 2) << QPoint(0, 0) << "5,2 4,2 3,1 2,1 1,0";
        QTest::addRow("steep slant") << QPoint(1, 6) << QPoint(3, 0) << "1,6 1,5 2,4 2,3 2,2 3,1";
        QTest::addRow("diagonal") << QPoint(0, 3) << QPoint(3, 0) << "0,3 1,2 2,1";
        QTest::addRow("to the pen position itself: nothing") << QPoint(3, 3) << QPoint(3, 3) << "";
        // x -2 and -1 are walked unpainted, 0 and 1 are painted, and 2 is the end point.
        QTest::addRow("clipped at the edge") << QPoint(-2, 0) << QPoint(2, 0) << "0,0 1,0";
    }
    void lineLeavesOutItsEndPoint() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, pixels);
        TBitmap bitmap(10, 10);
        bitmap.Canvas.Pen.Color = clBlack;
        bitmap.Canvas.MoveTo(from.x(), from.y());
        bitmap.Canvas.LineTo(to.x(), to.y());
        QCOMPARE(Show(PixelsOf(bitmap, clBlack)), Show(Parse(pixels)));
        // The pen lands on the end point although that pixel is unpainted. The next LineTo starts
        // there and paints it.
        QCOMPARE(bitmap.Canvas.PenPos(), (TPoint{to.x(), to.y()}));
    }

    // The canvas writes rows as spans and other lines straight into the scanlines; pixel for pixel the
    // same as the reference, in every direction and across every edge.
    void linesMatchTheReferenceRule_data() {
        QTest::addColumn<int>("dxLimit");
        QTest::addColumn<int>("dyLimit");
        // How far outside the 40 by 30 image the start may lie. The end is an offset from the
        // start, so it may leave the image even with reach 0: a column from y 20 can end at y 60.
        QTest::addColumn<int>("reach");
        QTest::addRow("rows") << 40 << 0 << 0;
        QTest::addRow("columns") << 0 << 40 << 0;
        QTest::addRow("any slant inside") << 30 << 30 << 0;
        QTest::addRow("rows across the edges") << 80 << 0 << 25;
        QTest::addRow("any slant across the edges") << 60 << 60 << 25;
    }
    void linesMatchTheReferenceRule() {
        QFETCH(int, dxLimit);
        QFETCH(int, dyLimit);
        QFETCH(int, reach);
        // The fixed seed is renewed for each data row, so a failing line comes up again on the
        // next run.
        std::mt19937 random(1234);
        const auto in = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int i = 0; i < 500; ++i) {
            const QPoint from(in(-reach, 39 + reach), in(-reach, 29 + reach));
            const QPoint to = from + QPoint(in(-dxLimit, dxLimit), in(-dyLimit, dyLimit));
            // QImage equality also needs equal formats, so the reference uses the bitmap's own
            // premultiplied one.
            QImage reference(40, 30, QImage::Format_ARGB32_Premultiplied);
            reference.fill(Qt::white);
            ReferenceLine(reference, from, to);
            TBitmap bitmap(40, 30);
            bitmap.Canvas.MoveTo(from.x(), from.y());
            bitmap.Canvas.LineTo(to.x(), to.y());
            QVERIFY2(bitmap.Image() == reference, qPrintable(QStringLiteral("(%1, %2) to (%3, %4)")
                                                                 .arg(from.x())
                                                                 .arg(from.y())
                                                                 .arg(to.x())
                                                                 .arg(to.y())));
        }
    }

    void consecutiveLinesJoin() {
        TBitmap bitmap(10, 10);
        std::vector<TRect> changed;
        bitmap.Canvas.OnChange = [&](const TRect& r) { changed.push_back(r); };
        bitmap.Canvas.MoveTo(1, 1);
        bitmap.Canvas.LineTo(4, 1);
        bitmap.Canvas.LineTo(4, 4);
        QCOMPARE(Show(PixelsOf(bitmap, clBlack)), Show(Parse("1,1 2,1 3,1 4,1 4,2 4,3")));
        // Each LineTo reports one rectangle and MoveTo none. Right and bottom are exclusive, but
        // the unpainted end point is taken in: the stroke from 1,1 to 4,1 reports x 1..4, though
        // 4,1 is painted only by the next stroke.
        QVERIFY(changed == (std::vector<TRect>{Rect(1, 1, 5, 2), Rect(4, 1, 5, 5)}));
    }

    void rectangleIsRightAndBottomExclusive() {
        TBitmap bitmap(8, 8);
        bitmap.Canvas.Brush.Color = Gray;
        // Covers x 1..4 and y 1..3: ten outline pixels in the pen colour, which leaves 2,2 and 3,2
        // for the brush.
        bitmap.Canvas.Rectangle(1, 1, 5, 4);
        QCOMPARE(Show(PixelsOf(bitmap, clBlack)), Show(Parse("1,1 2,1 3,1 4,1 1,2 4,2 1,3 2,3 3,3 4,3")));
        QCOMPARE(Show(PixelsOf(bitmap, Gray)), Show(Parse("2,2 3,2")));
        // Reaches past the 8 by 8 image; only the part inside, 6..7 each way, can be filled.
        bitmap.Canvas.FillRect(Rect(6, 6, 20, 20));
        QCOMPARE(bitmap.Canvas.Pixel(7, 7), Gray);
    }

    void polygonFillsThenOutlines() {
        TBitmap bitmap(10, 10);
        bitmap.Canvas.Brush.Color = Gray;
        // Parks the pen away from the shape, so the last check shows that Polygon does not move
        // it.
        bitmap.Canvas.MoveTo(9, 9);
        bitmap.Canvas.Polygon({{1, 1}, {8, 1}, {1, 8}});
        // The points lie on all three edges: the top row, the slant where x + y is 9, and the
        // closing edge from 1,8 back to 1,1, which the corner list leaves implied.
        for (const auto& p : Parse("1,1 4,1 8,1 1,4 1,8 4,5 5,4 7,2"))
            QVERIFY2(bitmap.Canvas.Pixel(p.first, p.second) == clBlack, qPrintable(Show({p})));
        QCOMPARE(bitmap.Canvas.Pixel(3, 3), Gray);
        QCOMPARE(bitmap.Canvas.Pixel(7, 7), clWhite);
        QCOMPARE(bitmap.Canvas.PenPos(), (TPoint{9, 9}));
    }

    // The fill is the canvas's own scan conversion; pixel for pixel the same as QPainter's aliased
    // odd-even fill, for shapes of every sort, also reaching above and below the image (and, through
    // QPainter itself, past its sides).
    void polygonFillMatchesQPainter_data() {
        // The upper limit: each shape draws its own count from 3 up to this.
        QTest::addColumn<int>("points");
        // The sign chooses the sides. 12 lets only y leave the image, from -12 to 36; -12 gives y
        // the same range and also lets x run from -12 to 41.
        QTest::addColumn<int>("reach");
        QTest::addRow("triangles") << 3 << 0;
        QTest::addRow("streams and patches of up to eight points") << 8 << 0;
        QTest::addRow("crossing themselves, many points") << 20 << 0;
        QTest::addRow("above and below the image") << 8 << 12;
        QTest::addRow("past every edge") << 6 << -12;
    }
    void polygonFillMatchesQPainter() {
        QFETCH(int, points);
        QFETCH(int, reach);
        std::mt19937 random(4321);
        const auto in = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const int side = reach < 0 ? -reach : 0;
        for (int i = 0; i < 400; ++i) {
            std::vector<TPoint> polygon;
            const int n = in(3, points);
            for (int k = 0; k < n; ++k)
                polygon.push_back(TPoint{in(-side, 29 + side), in(-std::abs(reach), 24 + std::abs(reach))});
            QImage reference(30, 25, QImage::Format_ARGB32_Premultiplied);
            reference.fill(Qt::white);
            {
                QPolygon q;
                for (const TPoint& p : polygon)
                    q << QPoint(p.x, p.y);
                // The block ends the painter before the canvas below writes to the same image.
                // Without a pen it paints the fill alone.
                QPainter painter(&reference);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(90, 90, 90));
                painter.drawPolygon(q, Qt::OddEvenFill);
            }
            // The outline uses the canvas's own lines, which linesMatchTheReferenceRule checks
            // separately, so a mismatch here points to the fill or to the order of fill and
            // outline.
            TCanvas outline(&reference);
            outline.MoveTo(polygon.front().x, polygon.front().y);
            for (std::size_t k = 1; k < polygon.size(); ++k)
                outline.LineTo(polygon[k].x, polygon[k].y);
            outline.LineTo(polygon.front().x, polygon.front().y);
            // The closing edge stops short of the first corner. The first edge that leaves this
            // corner has painted it already; only when all corners coincide does no line paint
            // anything, and this pixel is the whole outline.
            outline.SetPixel(polygon.front().x, polygon.front().y, clBlack);
            TBitmap bitmap(30, 25);
            bitmap.Canvas.Brush.Color = Gray;
            bitmap.Canvas.Polygon(polygon);
            QString shape;
            for (const TPoint& p : polygon)
                shape += QStringLiteral("(%1, %2) ").arg(p.x).arg(p.y);
            QVERIFY2(bitmap.Image() == reference, qPrintable(shape));
        }
    }

    void pixelsAreBgr() {
        TBitmap bitmap(3, 3);
        bitmap.Canvas.SetPixel(1, 1, RGB(1, 2, 3));
        QCOMPARE(bitmap.Image().pixel(1, 1), qRgb(1, 2, 3));
        // Red sits in the low byte of a TColor but in the high colour byte of a QRgb, so the two
        // values must not be mixed without conversion.
        QCOMPARE(bitmap.Canvas.Pixel(1, 1), TColor(0x030201));
        // x 5 is outside the 3 pixel wide image; such a read gives white.
        QCOMPARE(bitmap.Canvas.Pixel(5, 1), clWhite);
        QImage clear(2, 2, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        TCanvas canvas(&clear);
        // A clear pixel reads as white too, so white from Pixel alone does not prove that white is
        // stored.
        QCOMPARE(canvas.Pixel(0, 0), clWhite);
    }

    // The key colour is the bitmap's bottom-left pixel, whatever colour that is.
    void transparentDrawLeavesOutTheKeyColour() {
        TBitmap picture(3, 2);
        // Bottom-left, so green becomes the key; 1,1 repeats it to show that the colour counts and
        // not the place. Red and the remaining white must survive.
        picture.Canvas.SetPixel(0, 1, clGreen);
        picture.Canvas.SetPixel(1, 1, clGreen);
        picture.Canvas.SetPixel(0, 0, clRed);
        for (bool transparent : {true, false}) {
            picture.Transparent = transparent;
            TBitmap target(5, 4);
            target.Canvas.Brush.Color = Gray;
            target.Canvas.FillRect(Rect(0, 0, 5, 4));
            target.Canvas.Draw(1, 1, picture);
            QCOMPARE(target.Canvas.Pixel(1, 1), clRed);
            // White from the picture's 1,0 covers the gray in both modes, because it is not the
            // key here.
            QCOMPARE(target.Canvas.Pixel(2, 1), clWhite);
            QCOMPARE(target.Canvas.Pixel(1, 2), transparent ? Gray : clGreen);
            QCOMPARE(target.Canvas.Pixel(2, 2), transparent ? Gray : clGreen);
            QCOMPARE(target.Canvas.Pixel(3, 2), clWhite);
            QCOMPARE(target.Canvas.Pixel(0, 0), Gray);
        }
    }

    void copyRectIsOpaque() {
        TBitmap source(4, 4);
        source.Canvas.SetPixel(2, 2, clBlue);
        TBitmap target(6, 6);
        target.Canvas.Brush.Color = Gray;
        target.Canvas.FillRect(Rect(0, 0, 6, 6));
        // Both rectangles are 2 by 2, so nothing is scaled: source 1,1 goes to 3,3 and 2,2 to 4,4.
        // The source's bottom-left pixel is white, so a keyed copy would have left 3,3 gray.
        target.Canvas.CopyRect(Rect(3, 3, 5, 5), source.Canvas, Rect(1, 1, 3, 3));
        QCOMPARE(target.Canvas.Pixel(3, 3), clWhite);
        QCOMPARE(target.Canvas.Pixel(4, 4), clBlue);
        QCOMPARE(target.Canvas.Pixel(5, 5), Gray);
        QCOMPARE(target.Canvas.Pixel(2, 2), Gray);
    }

    void textOutDrawsInItsCell() {
        TBitmap bitmap(80, 30);
        bitmap.Canvas.Brush.Color = Gray;
        bitmap.Canvas.TextOut(5, 5, QStringLiteral("100,00 g"));
        // Asks only for some pure black, since the shape of the glyphs depends on the font. The
        // cell's corner shows the brush, and its neighbours left and above stay white.
        QVERIFY(!PixelsOf(bitmap, clBlack).empty());
        QCOMPARE(bitmap.Canvas.Pixel(5, 5), Gray);
        QCOMPARE(bitmap.Canvas.Pixel(4, 5), clWhite);
        QCOMPARE(bitmap.Canvas.Pixel(5, 4), clWhite);
    }

    void focusRectDrawsNoPixels() {
        TBitmap bitmap(5, 5);
        std::vector<TRect> told;
        bitmap.Canvas.OnFocusRect = [&](const TRect& r) { told.push_back(r); };
        bitmap.Canvas.DrawFocusRect(Rect(0, 0, 5, 5));
        QVERIFY(told == std::vector<TRect>{Rect(0, 0, 5, 5)});
        // All 25 pixels are still white: the rectangle is only handed to OnFocusRect.
        QCOMPARE(PixelsOf(bitmap, clWhite).size(), std::size_t(25));
    }

    void resizingKeepsThePictureAndAddsWhite() {
        TBitmap bitmap(2, 2);
        bitmap.Canvas.SetPixel(1, 1, clRed);
        bitmap.SetSize(4, 3);
        QCOMPARE(bitmap.Width(), 4);
        QCOMPARE(bitmap.Canvas.Pixel(1, 1), clRed);
        QCOMPARE(bitmap.Canvas.Pixel(3, 2), clWhite);
        // Looks at the stored value, because Canvas.Pixel would give white for a clear pixel as
        // well.
        QCOMPARE(bitmap.Image().pixel(3, 2), qRgb(255, 255, 255));
    }

    void picturesByNameWithoutRegardToCase() {
        for (const char* name : {"Probe_Up", "probe_up", "PROBE_UP"}) {
            const QImage image = Pictures::Load(QLatin1String(name));
            QCOMPARE(image.size(), QSize(4, 3));
            QCOMPARE(image.format(), QImage::Format_ARGB32);
        }
        TBitmap bitmap;
        QVERIFY(bitmap.LoadFromResourceName(QStringLiteral("PROBE_up")));
        QCOMPARE(bitmap.Canvas.Pixel(1, 1), RGB(10, 20, 30));
        QCOMPARE(bitmap.TransparentColor(), clWhite);
        // An unknown name gives a null image.
        QVERIFY(Pictures::Load(QStringLiteral("Probe_Down")).isNull());
    }

    // One decoded picture for every bitmap that shows it, until one draws into its own; its key colour
    // is clear, yet reads, copies and opaque draws still give that colour.
    void picturesAreSharedWithTheirKeyColourClear() {
        TBitmap a;
        TBitmap b;
        QVERIFY(a.LoadFromResourceName(QStringLiteral("Probe_Up")));
        QVERIFY(b.LoadFromResourceName(QStringLiteral("probe_up")));
        // Equal addresses mean one shared pixel buffer. constBits is used because bits() would
        // detach the image and end the sharing.
        QCOMPARE(a.Image().constBits(), b.Image().constBits());
        QCOMPARE(a.Image().format(), QImage::Format_ARGB32_Premultiplied);
        // 0,2 is the bottom-left pixel of the 4 by 3 picture, hence its key. Its alpha is 0, yet
        // the reads below give white.
        QCOMPARE(qAlpha(a.Image().pixel(0, 2)), 0);
        QCOMPARE(a.Canvas.Pixel(0, 2), clWhite);
        QCOMPARE(a.TransparentColor(), clWhite);
        a.Canvas.SetPixel(1, 1, clGreen);
        // The write gave a a buffer of its own; b must keep the picture's colour at 1,1.
        QVERIFY(a.Image().constBits() != b.Image().constBits());
        QCOMPARE(a.Canvas.Pixel(1, 1), clGreen);
        QCOMPARE(b.Canvas.Pixel(1, 1), RGB(10, 20, 30));

        for (bool transparent : {true, false}) {
            b.Transparent = transparent;
            TBitmap drawn(6, 5);
            drawn.Canvas.Brush.Color = Gray;
            drawn.Canvas.FillRect(Rect(0, 0, 6, 5));
            drawn.Canvas.Draw(1, 1, b);
            // Drawn at 1,1, the key pixel 0,2 lands on 1,3: gray shows through when transparent,
            // and otherwise the key colour is painted although it is stored clear.
            QCOMPARE(drawn.Canvas.Pixel(1, 3), transparent ? Gray : clWhite);
            QCOMPARE(drawn.Canvas.Pixel(2, 2), RGB(10, 20, 30));
        }
        TBitmap copied(6, 5);
        copied.Canvas.Brush.Color = Gray;
        copied.Canvas.FillRect(Rect(0, 0, 6, 5));
        copied.Canvas.CopyRect(Rect(0, 0, 4, 3), b.Canvas, Rect(0, 0, 4, 3));
        // Checked in the stored image, since a copied clear pixel would also read as white through
        // the canvas.
        QCOMPARE(copied.Image().pixel(0, 2), qRgb(255, 255, 255));
        QCOMPARE(copied.Canvas.Pixel(1, 1), RGB(10, 20, 30));
    }

    // Every picture the programs carry is its PNG as Qt reads it, pixel for pixel, and so is every
    // icon read through the program's own PNG reader.
    void picturesAndIconsAreTheirPngFiles() {
        int pictures = 0;
        QDirIterator sources(QStringLiteral(LABS_PICTURES_SOURCE_DIR), {QStringLiteral("*.png")},
                             QDir::Files);
        while (sources.hasNext()) {
            const QString path = sources.next();
            // Brought to the format Load returns, as images of different formats never compare
            // equal.
            const QImage expected = QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!expected.isNull(), qPrintable(path));
            // Only the last suffix is dropped from the file name, and the rest must be the name
            // the picture is found by.
            QCOMPARE(Pictures::Load(QFileInfo(path).completeBaseName()), expected);
            ++pictures;
        }
        // Keeps the test from passing on an empty or wrong directory, where the loop would check
        // nothing.
        QVERIFY(pictures > 50);
        int icons = 0;
        QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QCOMPARE(ReadPng(path), QImageReader(path).read().convertToFormat(QImage::Format_ARGB32));
            ++icons;
        }
        QVERIFY(icons > 0);
    }

    // A packed picture reads back whole wherever its bytes lie; anything else is no picture.
    void packedPicturesReadBackOrNotAtAll() {
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(10, 20, 30, 255));
        // One clear pixel among opaque ones shows that alpha is packed too.
        picture.setPixel(2, 1, qRgba(0, 0, 0, 0));
        const QByteArray packed = PackedPicture::Pack(picture);
        // A 16 byte header and four bytes for each of the 6 pixels: 40 bytes.
        QCOMPARE(packed.size(), 16 + 3 * 2 * 4);
        // Read in place, and from an odd address, where it is copied.
        QByteArray shifted = QByteArray(1, '\0') + packed;
        QCOMPARE(PackedPicture::Unpack(reinterpret_cast<const uchar*>(packed.constData()), packed.size()),
                 picture);
        QCOMPARE(
            PackedPicture::Unpack(reinterpret_cast<const uchar*>(shifted.constData()) + 1, packed.size()),
            picture);

        QByteArray badMagic = packed;
        badMagic[0] = 'X';
        QByteArray noWidth = packed;
        // Bytes 8 to 11 hold the width, lowest byte first.
        noWidth[8] = noWidth[9] = noWidth[10] = noWidth[11] = '\0';
        QByteArray huge = packed;
        // Sets the width's top byte, turning 3 into 0x7f000003. Four bytes for each such pixel
        // exceed 32 bits, so a size worked out in 32 bits could wrap round.
        huge[11] = '\x7f';
        // Against the right 40 bytes, the wrong lengths are 0, 12, 39 and 44, so the size must
        // match exactly and not merely suffice.
        const std::pair<const char*, QByteArray> faults[] = {
            {"empty", QByteArray()},
            {"header cut short", packed.left(12)},
            {"pixels cut short", packed.left(packed.size() - 1)},
            {"bytes beyond the pixels", packed + QByteArray(4, '\0')},
            {"another magic", badMagic},
            {"no width", noWidth},
            {"a width beyond any picture", huge},
        };
        for (const auto& [what, bytes] : faults)
            QVERIFY2(PackedPicture::Unpack(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())
                         .isNull(),
                     what);
        // The empty QByteArray above still hands over a valid address; this is the case with no
        // address at all.
        QVERIFY(PackedPicture::Unpack(nullptr, 0).isNull());
    }

    // What is not a whole PNG reads as no picture.
    void pngReaderRefusesWhatIsNoPicture() {
        QFile png(QStringLiteral(LABS_PICTURES_SOURCE_DIR "/CleanSB.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray whole = png.readAll();
        // 33 bytes are the PNG signature and its header chunk. Cutting 20 from the end removes the
        // 12 byte closing chunk and 8 bytes of the chunk before it.
        const std::pair<const char*, QByteArray> cases[] = {
            {"empty", QByteArray()},
            {"not a PNG", QByteArray("RIFF....WAVEfmt ")},
            {"header only", whole.left(33)},
            {"cut short in the pixels", whole.left(whole.size() - 20)},
        };
        for (const auto& [what, bytes] : cases) {
            QTemporaryFile file;
            QVERIFY(file.open());
            file.write(bytes);
            // Closing writes the buffered bytes out before ReadPng opens the file by name. The
            // file itself stays until the object goes, at the end of each round.
            file.close();
            QVERIFY2(ReadPng(file.fileName()).isNull(), what);
        }
        QVERIFY(ReadPng(QStringLiteral(":/icons/no_such_icon.png")).isNull());
        // The undamaged file does read, so the refusals above come from the damage.
        QVERIFY(!ReadPng(png.fileName()).isNull());
    }

    void hiddenPictureLoadsAsMissing() {
        Pictures::SetHidden({QStringLiteral("probe_up")});
        QVERIFY(Pictures::Load(QStringLiteral("Probe_Up")).isNull());
        TBitmap bitmap(3, 3);
        QVERIFY(!bitmap.LoadFromResourceName(QStringLiteral("Probe_Up")));
        // A failed load empties the bitmap and does not leave the earlier 3 by 3 picture in place.
        QVERIFY(bitmap.Empty());
        Pictures::SetHidden({});
        QVERIFY(!Pictures::Load(QStringLiteral("Probe_Up")).isNull());
    }
};

// Sets up a Qt application object first, which drawing text needs for its fonts.
QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
