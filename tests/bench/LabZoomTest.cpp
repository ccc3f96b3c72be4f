// The lab window magnified for a projector: sizes of the window, tool strip, glyphs and menu pictures at
// each zoom, the keys that change it, a bench cleared at a zoom, and a bottle thrown into the bin with
// real mouse events at 3x.
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/HelpWindow.h"
#include "bench/LabOptions.h"
#include "bench/NotebookWindow.h"
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/GraphicControl.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"
#include "tests/support/OffscreenScreens.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Whether the picture, magnified, is exactly every one of its pixels as a zoom by zoom square, its white
// left out.
bool IsPixelMagnified(const QImage& small, const QImage& large, int zoom) {
    if (large.size() != small.size() * zoom) return false;
    const QImage a = small.convertToFormat(QImage::Format_ARGB32);
    const QImage b = large.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb want = a.pixel(x / zoom, y / zoom), got = b.pixel(x, y);
            const bool clear = qAlpha(want) == 0 || (want & 0xFFFFFFu) == 0xFFFFFFu;
            if (clear ? qAlpha(got) != 0 : want != got) return false;
        }
    return true;
}

// Every pixel of the picture that is not clear, its outermost ring aside, as a zoom by zoom square where
// it falls when the picture's top left is that of what is shown.
bool ShowsEveryPixel(const QImage& picture, const QImage& shown, int zoom) {
    const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage b = shown.convertToFormat(QImage::Format_ARGB32);
    if (b.width() < a.width() * zoom || b.height() < a.height() * zoom) return false;
    for (int y = zoom; y < (a.height() - 1) * zoom; ++y)
        for (int x = zoom; x < (a.width() - 1) * zoom; ++x) {
            const QRgb want = a.pixel(x / zoom, y / zoom);
            if (qAlpha(want) == 0 || (want & 0xFFFFFFu) == 0xFFFFFFu) continue;
            if (b.pixel(x, y) != want) return false;
        }
    return true;
}

} // namespace

class LabZoomTest : public QObject {
    Q_OBJECT

    // The screens of the run, by their place: one large enough for every zoom, a full HD one and a small
    // one.
    static constexpr int Large = 0;
    static constexpr int FullHd = 1;
    static constexpr int Small = 2;

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;

    // The window asked to open at that zoom on the screen given (the large one unless said), as --zoom
    // opens it.
    static std::unique_ptr<TChildForm> Open(bool solutions, int zoom, int screen = 0) {
        std::unique_ptr<TChildForm> form = LabWindows::Make(solutions);
        form->move(QGuiApplication::screens().at(screen)->geometry().topLeft() + QPoint(10, 10));
        form->SetZoom(zoom);
        form->show();
        LabWindows::Activate(*form);
        return form;
    }

private slots:
    void init() { UseTestServices(clock, sound, messages); }
    void cleanup() { UseDefaultServices(); }

    void everythingGrowsByTheZoom_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("strip");
        QTest::addRow("solutions 1x") << true << 1 << QSize(580, 373) << 36;
        QTest::addRow("solutions 3x") << true << 3 << QSize(580, 373) << 36;
        QTest::addRow("dissolving 2x") << false << 2 << QSize(544, 375) << 37;
        QTest::addRow("dissolving 4x") << false << 4 << QSize(544, 375) << 37;
    }

    void everythingGrowsByTheZoom() {
        QFETCH(bool, solutions);
        QFETCH(int, zoom);
        QFETCH(QSize, outer);
        QFETCH(int, strip);
        auto form = Open(solutions, zoom);
        QCOMPARE(form->Zoom(), zoom);
        // The window's frame, where there is one, is the desktop's and keeps its size.
        const QSize frame = form->frameGeometry().size() - form->size();
        const QSize inner = outer - frame;
        QCOMPARE(form->size(), inner * zoom);
        QCOMPARE(form->CleanButton()->geometry(), QRect(zoom, zoom, 34 * zoom, 34 * zoom));
        QCOMPARE(form->SubstancesButton()->geometry(), QRect(zoom, 37 * zoom, 34 * zoom, 34 * zoom));
        QCOMPARE(form->CleanButton()->iconSize(), QSize(34, 34) * zoom);
        QCOMPARE(form->SubstancesButton()->iconSize(), QSize(32, 32) * zoom);
        QCOMPARE(form->BenchView()->geometry().left(), strip * zoom);
        QCOMPARE(form->MaterialsMenuPosition(), form->mapToGlobal(QPoint(strip + 2, 39) * zoom));
        // The bench shows as many bench pixels as at 1x, and the bin stands in its bottom right corner.
        TBench* bench = form->Bench();
        QCOMPARE(bench->ClientWidth(), inner.width() - strip);
        QCOMPARE(bench->ClientHeight(), inner.height());
        const TGraphicControl* bin = bench->Controls().front();
        QCOMPARE(bin->Left(), bench->ClientWidth() - 100);
        QCOMPARE(bin->Top(), bench->ClientHeight() - 120);
        // The glyphs and the menu pictures are their pictures, every pixel a square.
        QVERIFY(IsPixelMagnified(Pictures::Load("CleanSB"),
                                 form->CleanButton()->icon().pixmap(34 * zoom).toImage(), zoom));
        // As the button draws it: the clean glyph is as large as the button and is shown at its full size
        // over the button's frame, not squeezed into the frame's inside (the frame's own line may cover
        // the glyph's outermost pixels).
        QVERIFY(ShowsEveryPixel(Pictures::Load("CleanSB"), form->CleanButton()->grab().toImage(), zoom));
        const QList<QAction*> actions = form->SubstancesPopup()->actions();
        QVERIFY(IsPixelMagnified(Pictures::Load("Menu_" + actions[0]->objectName()),
                                 actions[0]->icon().pixmap(16 * zoom).toImage(), zoom));
        QCOMPARE(form->SubstancesPopup()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr,
                                                               form->SubstancesPopup()),
                 16 * zoom);
    }

    // Ctrl with plus (or =, or the keypad's plus) and minus change the zoom a step within 1 to 4, Ctrl+0
    // goes back to 1x; the window grows and shrinks with it.
    void keysChangeTheZoomInWholeSteps() {
        auto form = Open(true, 1);
        const QSize plain = form->size();
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            QTest::keyClick(form.get(), key, modifiers);
            return form->Zoom();
        };
        QCOMPARE(press(Qt::Key_Plus), 2);
        QCOMPARE(form->size(), plain * 2);
        QCOMPARE(press(Qt::Key_Equal), 3);
        QCOMPARE(press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), 4);
        QCOMPARE(press(Qt::Key_Plus), MaxZoom);
        QCOMPARE(form->size(), plain * 4);
        QCOMPARE(press(Qt::Key_Minus), 3);
        QCOMPARE(press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier), 2);
        QCOMPARE(press(Qt::Key_0), 1);
        QCOMPARE(press(Qt::Key_Minus), MinZoom);
        QCOMPARE(form->size(), plain);
        QCOMPARE(press(Qt::Key_Plus, Qt::NoModifier), 1);
    }

    // The help's text is the window's font at its zoom, opened at one and changed while it is open; the
    // help grows and shrinks with the window.
    void theHelpFollowsTheZoom() {
        auto form = Open(true, 2);
        form->ShowHelp();
        const THelpWindow* help = form->HelpWindow();
        const qreal plain = form->font().pointSizeF();
        QCOMPARE(help->Guide()->document()->defaultFont().pointSizeF(), plain * 2);
        QCOMPARE(help->Language()->font().pointSizeF(), plain * 2);
        QCOMPARE(help->size(), QSize(1280, 1040));
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(help->Guide()->document()->defaultFont().pointSizeF(), plain * 3);
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(help->Guide()->document()->defaultFont().pointSizeF(), plain);
        QCOMPARE(help->size(), QSize(640, 520));
    }

    // The notebook opens beside the lab window, not over it: on a 1024-pixel screen the centred lab window
    // moves aside to make room; on a large screen it stays where it is.
    void theNotebookOpensBesideTheLab_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("labMoves");
        QTest::addRow("1024x768") << Small << true;
        QTest::addRow("2560x1600") << Large << false;
    }
    void theNotebookOpensBesideTheLab() {
        QFETCH(int, screen);
        QFETCH(bool, labMoves);
        auto form = Open(true, 1, screen);
        const QRect available = QGuiApplication::screens().at(screen)->availableGeometry();
        form->move(available.center() - QPoint(form->width() / 2, form->height() / 2));
        const QPoint before = form->pos();
        form->ToggleNotebook();
        const QRect notebook = form->NotebookWindow()->frameGeometry();
        QVERIFY(!notebook.intersects(form->frameGeometry()));
        QVERIFY(available.contains(notebook));
        QVERIFY(available.contains(form->frameGeometry()));
        QCOMPARE(form->pos() != before, labMoves);
    }

    // On a screen too small for the factor asked for, the largest that fits is taken, the title names it,
    // and the whole window stands on the screen.
    void theZoomFitsTheScreen_data() {
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("zoom");
        QTest::addRow("solutions 4x on 1920x1080") << true << FullHd << 4 << 2;
        QTest::addRow("solutions 2x on 1920x1080") << true << FullHd << 2 << 2;
        QTest::addRow("dissolving 3x on 1920x1080") << false << FullHd << 3 << 2;
        QTest::addRow("solutions 4x on 1024x768") << true << Small << 4 << 1;
        QTest::addRow("dissolving 2x on 1024x768") << false << Small << 2 << 1;
        QTest::addRow("solutions 4x on 2560x1600") << true << Large << 4 << 4;
    }
    void theZoomFitsTheScreen() {
        QFETCH(bool, solutions);
        QFETCH(int, screen);
        QFETCH(int, asked);
        QFETCH(int, zoom);
        auto form = Open(solutions, asked, screen);
        QCOMPARE(form->Zoom(), zoom);
        QCOMPARE(form->size(),
                 (form->Setup().OuterSize - (form->frameGeometry().size() - form->size())) * zoom);
        const QRect available = QGuiApplication::screens().at(screen)->availableGeometry();
        QVERIFY(available.contains(form->frameGeometry()));
        const QString title = form->windowTitle();
        QCOMPARE(title.endsWith(QStringLiteral(" (×%1)").arg(zoom)), zoom > 1);
    }

    // Ctrl+plus at the largest factor that fits does nothing; a window that grows past the screen's edge
    // is moved back inside.
    void theKeysStopAtTheScreen() {
        auto form = Open(true, 1, FullHd);
        const QRect available = QGuiApplication::screens().at(FullHd)->availableGeometry();
        form->move(available.bottomRight() - QPoint(form->width(), form->height()));
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 2);
        QVERIFY(available.contains(form->frameGeometry()));
        const QRect grown = form->geometry();
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 2);
        QCOMPARE(form->geometry(), grown);
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Διαλύματα"));
    }

    void aClearedBenchKeepsTheZoom() {
        auto form = Open(false, 3);
        form->CleanBench();
        QCOMPARE(form->BenchView()->Zoom(), 3);
        QCOMPARE(form->Bench()->Controls().front()->Left(), form->Bench()->ClientWidth() - 100);
    }

    // At 3x with real Qt events: the bin's lid opens under a bottle dragged over it, and the bottle dropped
    // there is thrown away.
    void aBottleGoesIntoTheBinAtThreeTimes() {
        auto form = Open(true, 3);
        TBench* bench = form->Bench();
        TGraphicControl* bin = bench->Controls().front();
        TBenchItem* bottle = LabWindows::FromMenu(*form, "CMWater");
        QVERIFY(bottle);
        QWidget* surface = form->BenchView()->Surface();
        const auto at = [](const TGraphicControl* c, int dx, int dy) {
            return QPoint(c->Left() + dx, c->Top() + dy) * 3 + QPoint(1, 1);
        };
        const QImage closed = bin->Surface().copy();
        const QPoint target = at(bin, 50, 80);
        QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, at(bottle, 10, 30));
        QTest::mouseMove(surface, at(bottle, 10, 40));
        QTest::mouseMove(surface, target - QPoint(3, 3));
        QTest::mouseMove(surface, target);
        QVERIFY(bin->Surface() != closed);
        QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, target);
        QCoreApplication::processEvents();
        QCOMPARE(bench->Controls().size(), std::size_t(1));
        QCOMPARE(bin->Surface(), closed);
    }
};

int main(int argc, char** argv) {
    TOffscreenScreens screens{{2560, 1600}, {1920, 1080}, {1024, 768}};
    QApplication application(argc, argv);
    LabZoomTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LabZoomTest.moc"
