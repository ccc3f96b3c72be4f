// Every reading the balance and the pycnometer can show keeps its ink inside its display window, in the
// face the program really gets for "Arial"; and the lab window on a Greek desktop shows the probe dipped in
// pure ethanol reading "100,0" whole. CTest runs it twice: with the machine's fonts (Liberation Sans, which
// scripts/setup.sh installs) and with DejaVu Sans alone, as on a desktop that has no face with Arial's widths
// (LABS_TEST_FONTS=dejavu-only). LABS_TEST_SHOT=FILE.png keeps the lab window's picture.
#include "MeasuringTestBench.h"

#include "bench/ChildForm.h"
#include "platform/BenchView.h"
#include "platform/FontFamilies.h"
#include "solutions/BalanceDrawing.h"
#include "solutions/PycnometerDrawing.h"
#include "solutions/SolutionForm.h"
#include "solutions/model/BeakerConstants.h"
#include "solutions/model/CylinderConstants.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/LabWindows.h"
#include "tests/support/TextReading.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

bool DejaVuOnly() {
    return qEnvironmentVariable("LABS_TEST_FONTS") == QLatin1String("dejavu-only");
}

// The heaviest a vessel on the pan can be (doc/model.md). Whatever dissolves takes no room but stays
// below saturation, so a vessel's contents weigh at most the liquid's millilitres times (water's density
// plus the saturation) plus the undissolved solid's millilitres times the solid's density; that is linear
// in how the capacity is shared between the two, so the heaviest is all liquid or all solid: the beaker
// full of dry salt (640 g). The 100 ml cylinder holds liquid only.
long double HeaviestVessel() {
    struct TSolid {
        long double Density;
        long double Saturation; // g per 100 ml of liquid
    };
    long double heaviest = 0;
    for (const TSolid& solid : {TSolid{Beaker::SaltDensity, Beaker::SaltSaturation},
                                TSolid{Beaker::SugarDensity, Beaker::SugarSaturation}}) {
        const long double saturated = Beaker::WaterDensity + solid.Saturation / 100;
        heaviest = std::max({heaviest, Beaker::EmptyMass + Beaker::Capacity * saturated,
                             Beaker::EmptyMass + Beaker::Capacity * solid.Density,
                             Cylinder::EmptyMass + Cylinder::Capacity * saturated});
    }
    return heaviest;
}

// The pixels where a frame differs from another of the same size, as a rectangle; empty when none do.
TRect Difference(const TBitmap& frame, const TBitmap& other) {
    const QImage& a = frame.Image();
    const QImage& b = other.Image();
    const int width = a.width(), height = a.height();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (la[x] != lb[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? TRect{} : Rect(left, top, right + 1, bottom + 1);
}

bool Inside(const TRect& ink, const TRect& box) {
    return ink.Left >= box.Left && ink.Top >= box.Top && ink.Right <= box.Right && ink.Bottom <= box.Bottom;
}

QString Describe(const TRect& r) {
    return QStringLiteral("x %1 to %2, y %3 to %4").arg(r.Left).arg(r.Right - 1).arg(r.Top).arg(r.Bottom - 1);
}

// A picture with its display window cleared to aqua, as the drawings clear it before writing.
void ClearedWindow(TBitmap& frame, const TBitmap& picture, int left, int width, const TRect& window) {
    const int height = picture.Height();
    frame.SetSize(width, height);
    frame.Canvas.CopyRect(Rect(0, 0, width, height), picture.Canvas, Rect(left, 0, left + width, height));
    frame.Canvas.Brush.Color = clAqua;
    frame.Canvas.Brush.Style = TBrushStyle::bsSolid;
    frame.Canvas.FillRect(window);
}

// The number format of a desktop: a comma before the decimals (Greek) or a point (English).
void UseNumbersOf(bool comma) {
    QLocale::setDefault(comma ? QLocale(QLocale::Greek, QLocale::Greece)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

class ReadingsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString got = ResolvedFamily(QLatin1String(BalanceDrawing::Face));
        qInfo("\"Arial\" is drawn in \"%s\"", qPrintable(got));
        if (DejaVuOnly())
            QCOMPARE(got, QStringLiteral("DejaVu Sans"));
        else
            QVERIFY2(HasWidthsOf(QStringLiteral("Arial"), got),
                     "no face with Arial's widths: install fonts-liberation2 (scripts/setup.sh does)");
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // The balance, switched on, from 0,00 g to the heaviest vessel, every hundredth of a gram, with either
    // separator: only its ink changes the frame, always inside its box in the window.
    void balanceReadings_data() {
        QTest::addColumn<bool>("comma");
        QTest::addRow("Greek desktop, 0,00 g") << true;
        QTest::addRow("English desktop, 0.00 g") << false;
    }
    void balanceReadings() {
        QFETCH(bool, comma);
        UseNumbersOf(comma);
        TBitmap picture;
        QVERIFY(picture.LoadFromResourceName(QStringLiteral("Balance7")));
        TBitmap blank;
        ClearedWindow(blank, picture, BalanceDrawing::FrameWidth, BalanceDrawing::FrameWidth,
                      BalanceDrawing::Window);
        const long long heaviest = std::llround(std::ceil(HeaviestVessel() * 100));
        QCOMPARE(heaviest, 64000LL);
#if defined(__SANITIZE_ADDRESS__)
        // Under the sanitizers, which look for memory errors rather than at every reading (each takes them
        // some 25 times as long), every 37th: 37 is prime to 10, so every digit still comes in every place.
        constexpr long long step = 37;
#else
        constexpr long long step = 1;
#endif
        std::vector<long long> cents;
        for (long long c = 0; c <= heaviest; c += step)
            cents.push_back(c);
        cents.push_back(heaviest);
        // Beyond what a vessel can reach, still whole, only smaller.
        cents.insert(cents.end(), {123450, 99999999});
        TBitmap frame;
        for (long long c : cents) {
            const long double grams = static_cast<long double>(c) / 100;
            BalanceDrawing::ComposeFrame(frame, picture, true, grams);
            const TRect ink = Difference(frame, blank);
            const QString text = BalanceDrawing::ReadingText(grams);
            if (ink.Width() == 0 || !Inside(ink, BalanceDrawing::ReadingBox))
                QFAIL(qPrintable(QStringLiteral("\"%1\": ink %2, outside %3")
                                     .arg(text, Describe(ink), Describe(BalanceDrawing::ReadingBox))));
        }
    }

    // The probe's value from 0,0 to 100,0, every tenth, under each unit, with either separator: the value
    // inside its box, the unit inside its own, both inside the window.
    void probeReadings_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("unit");
        for (bool comma : {true, false})
            for (const char* unit : {"", "%w/v", "%v/v"})
                QTest::addRow("%s, \"%s\"", comma ? "Greek desktop" : "English desktop", unit)
                    << comma << QString::fromLatin1(unit);
    }
    void probeReadings() {
        QFETCH(bool, comma);
        QFETCH(QString, unit);
        UseNumbersOf(comma);
        TBitmap picture;
        QVERIFY(picture.LoadFromResourceName(QStringLiteral("Pycnometer7")));
        TBitmap blank;
        ClearedWindow(blank, picture, 0, picture.Width(), PycnometerDrawing::Window);
        std::vector<int> tenths;
        for (int t = 0; t <= 1000; ++t)
            tenths.push_back(t);
        tenths.push_back(1234567);
        TBitmap valueOnly, both;
        for (int t : tenths) {
            const long double value = static_cast<long double>(t) / 10;
            const QString text = PycnometerDrawing::ReadingText(value);
            PycnometerDrawing::ComposeProbe(valueOnly, picture, value, QString());
            const TRect valueInk = Difference(valueOnly, blank);
            if (valueInk.Width() == 0 || !Inside(valueInk, PycnometerDrawing::ValueBox))
                QFAIL(qPrintable(QStringLiteral("\"%1\": ink %2, outside %3")
                                     .arg(text, Describe(valueInk), Describe(PycnometerDrawing::ValueBox))));
            if (unit.isEmpty()) continue;
            PycnometerDrawing::ComposeProbe(both, picture, value, unit);
            const TRect unitInk = Difference(both, valueOnly);
            if (unitInk.Width() == 0 || !Inside(unitInk, PycnometerDrawing::UnitBox))
                QFAIL(qPrintable(
                    QStringLiteral("\"%1\" under \"%2\": ink %3, outside %4")
                        .arg(unit, text, Describe(unitInk), Describe(PycnometerDrawing::UnitBox))));
        }
        QVERIFY(Inside(PycnometerDrawing::ValueBox, PycnometerDrawing::Window));
        QVERIFY(Inside(PycnometerDrawing::UnitBox, PycnometerDrawing::Window));
        QVERIFY(Inside(BalanceDrawing::ReadingBox, BalanceDrawing::Window));
    }

    // A reading that fits is written in its full size: the balance's, the widest digits included, whatever
    // the face; with Arial's widths the probe's value but 100,0 (one pixel smaller), and both units.
    void fullSizeWhereItFits() {
        UseNumbersOf(true);
        TBitmap frame(BalanceDrawing::FrameWidth, 95);
        frame.Canvas.Font =
            TFont{clBlack, QLatin1String(BalanceDrawing::Face), BalanceDrawing::FaceSize, true, 0};
        for (const char* text : {"0,00 g", "640,00 g", "888,88 g"})
            QCOMPARE(frame.Canvas
                         .PlaceCentred(BalanceDrawing::ReadingBox, BalanceDrawing::Window.Left,
                                       BalanceDrawing::Window.Width(), BalanceDrawing::Window.Top,
                                       QLatin1String(text))
                         .Pixels,
                     13);
        if (DejaVuOnly()) return;
        TBitmap probe(32, 200);
        probe.Canvas.Font =
            TFont{clBlack, QLatin1String(PycnometerDrawing::Face), PycnometerDrawing::ValueSize, false, 0};
        const auto pixels = [&](const TRect& box, int top, const char* text) {
            return probe.Canvas
                .PlaceCentred(box, PycnometerDrawing::TextLeft, PycnometerDrawing::TextSpan, top,
                              QLatin1String(text))
                .Pixels;
        };
        QCOMPARE(pixels(PycnometerDrawing::ValueBox, PycnometerDrawing::ValueTop, "88,8"), 11);
        QCOMPARE(pixels(PycnometerDrawing::ValueBox, PycnometerDrawing::ValueTop, "100,0"), 10);
        probe.Canvas.Font.Size = PycnometerDrawing::UnitSize;
        for (const char* unit : {"%w/v", "%v/v"})
            QCOMPARE(pixels(PycnometerDrawing::UnitBox, PycnometerDrawing::UnitTop, unit), 9);
    }

    // As a pupil does it, in the lab window on a Greek desktop: a beaker, ethanol poured into it, the
    // probe dipped in. The window's own picture of the probe reads "100,0" over "%v/v", whole and inside
    // the aqua.
    void pureEthanolReadsOneHundredInTheWindow() {
        UseNumbersOf(true);
        TSoundRecorder sound;
        TMessageRecorder messages;
        TManualClock clock;
        UseTestServices(clock, sound, messages);
        SetCurrentLab(TLab::Solutions);
        {
            auto form = std::make_unique<TSolutionForm>();
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            TBench& bench = *form->Bench();
            TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml", 200, 120);
            TBenchItem* bottle = LabWindows::FromMenu(*form, "CMAlcohol", 60, 40);
            Gestures::RightDragToPoint(bench, bottle, Gestures::Centre(beaker), false);
            clock.Advance(3000);
            Gestures::LeftClick(bench, beaker);
            auto* probe = dynamic_cast<TPycnometer*>(LabWindows::FromMenu(*form, "CMPycnometer"));
            QVERIFY(probe);
            Gestures::RightDragToPoint(bench, probe, Gestures::Centre(beaker), false);
            QCOMPARE(probe->Vessel(), dynamic_cast<TMeasuredVessel*>(beaker));
            QCOMPARE(PycnometerDrawing::ReadingText(probe->Reading()), QStringLiteral("100,0"));
            QCoreApplication::processEvents();

            const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (qEnvironmentVariableIsSet("LABS_TEST_SHOT"))
                shown.save(qEnvironmentVariable("LABS_TEST_SHOT"));
            const QPoint origin =
                form->BenchView()->Surface()->mapTo(form.get(), QPoint(probe->Left(), probe->Top()));
            const auto onScreen = [&](const TRect& r) {
                return Rect(origin.x() + r.Left, origin.y() + r.Top, origin.x() + r.Right,
                            origin.y() + r.Bottom);
            };
            // Nothing black inside the aqua but the two texts, and the frame around it whole.
            const TRect aqua{3, 3, 29, 31};
            for (int y = aqua.Top; y < aqua.Bottom; ++y)
                for (int x = aqua.Left; x < aqua.Right; ++x) {
                    const QRgb rgb = shown.pixel(origin.x() + x, origin.y() + y) & RGB_MASK;
                    const bool inText = PycnometerDrawing::ValueBox.Contains({x, y}) ||
                                        PycnometerDrawing::UnitBox.Contains({x, y});
                    if (!inText)
                        QVERIFY2(rgb == (qRgb(0, 255, 255) & RGB_MASK),
                                 qPrintable(QStringLiteral("the probe's pixel (%1, %2)").arg(x).arg(y)));
                }
            for (int i = 2; i < 30; ++i) {
                QCOMPARE(shown.pixel(origin.x() + i, origin.y() + 2) & RGB_MASK, 0u);
                QCOMPARE(shown.pixel(origin.x() + i, origin.y() + 31) & RGB_MASK, 0u);
                QCOMPARE(shown.pixel(origin.x() + 2, origin.y() + i) & RGB_MASK, 0u);
                QCOMPARE(shown.pixel(origin.x() + 29, origin.y() + i) & RGB_MASK, 0u);
            }
            const QString face = QLatin1String(PycnometerDrawing::Face);
            QCOMPARE(ReadText(shown, onScreen(PycnometerDrawing::ValueBox), face,
                              QStringLiteral("0123456789,."), 11),
                     QStringLiteral("100,0"));
            QCOMPARE(ReadText(shown, onScreen(PycnometerDrawing::UnitBox), face, QStringLiteral("%vw/"), 9),
                     QStringLiteral("%v/v"));
        }
        UseDefaultServices();
    }
};

QTEST_MAIN(ReadingsFitTest)
#include "ReadingsFitTest.moc"
