// Qt's own screen scaling (QT_SCALE_FACTOR, set here to 2 before the application starts): the bench,
// the glyphs and the menu pictures are magnified pixel by pixel, as at a zoom of the window's own.
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/GraphicControl.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {

// Every pixel of the image repeated as a square of scale by scale.
bool InSquares(const QImage& image, int scale) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % scale, y - y % scale)) return false;
    return true;
}

} // namespace

class ScreenScaleTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;

private slots:
    void picturesAreMagnifiedPixelByPixel() {
        UseTestServices(clock, sound, messages);
        SetCurrentLab(TLab::Solutions);
        {
            TSolutionForm form;
            form.show();
            QCOMPARE(form.devicePixelRatio(), 2.0);
            const QImage glyph = form.CleanButton()->icon().pixmap(QSize(34, 34), 2.0).toImage();
            QCOMPARE(glyph.size(), QSize(68, 68));
            QVERIFY(InSquares(glyph, 2));
            const QImage entry =
                form.SubstancesPopup()->actions()[0]->icon().pixmap(QSize(16, 16), 2.0).toImage();
            QCOMPARE(entry.size(), QSize(32, 32));
            QVERIFY(InSquares(entry, 2));
            // The bench with its bin, as the screen gets it.
            const TGraphicControl* bin = form.Bench()->Controls().front();
            const QImage shown =
                form.BenchView()->Surface()->grab(QRect(bin->Left(), bin->Top(), 100, 120)).toImage();
            QCOMPARE(shown.size(), QSize(200, 240));
            QVERIFY(InSquares(shown.convertToFormat(QImage::Format_RGB32), 2));
        }
        UseDefaultServices();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScreenScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenScaleTest.moc"
