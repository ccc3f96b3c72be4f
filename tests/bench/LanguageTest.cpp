// The programs' languages: Greek texts as the source, the English catalogue changing the window's
// caption, buttons, menu and hints where they are shown, and Qt's own buttons in Greek from our catalogue.
#include "platform/Bench.h"
#include "platform/BenchView.h"
#include "platform/GraphicControl.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Opens the solutions window once with no catalogue installed and once with the English one, and
// compares the texts each window shows with fixed strings. Show builds the window, copies its
// texts into a TShown and destroys the window, so every call looks the texts up anew under the
// translator installed at that moment. The last test does the same for a message box's button,
// without any lab window.
class LanguageTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;

    struct TShown {
        QString Title, Clean, FirstEntry, BinTip;
    };

    static TShown Show() {
        SetCurrentLab(TLab::Solutions);
        TSolutionForm form;
        form.show();
        QWidget* surface = form.BenchView()->Surface();
        const TGraphicControl* bin = form.Bench()->Controls().front();
        // The bin's place is in bench pixels and the event's in the surface's own, so the point is
        // multiplied by the zoom: 50 right and 60 down inside the bin at 1x.
        const QPoint p = QPoint(bin->Left() + 50, bin->Top() + 60) * form.Zoom();
        QHelpEvent help(QEvent::ToolTip, p, surface->mapToGlobal(p));
        // sendEvent delivers the event before it returns, so the hint can be read on the next line
        // without waiting for the pointer to rest.
        QCoreApplication::sendEvent(surface, &help);
        return {form.windowTitle(), form.CleanButton()->toolTip(),
                form.SubstancesPopup()->actions()[0]->text(), QToolTip::text()};
    }

private slots:
    void init() { UseTestServices(clock, sound, messages); }
    void cleanup() { UseDefaultServices(); }

    void greekUnlessACatalogueIsInstalled() {
        const TShown greek = Show();
        QCOMPARE(greek.Title, QStringLiteral("Διαλύματα"));
        QCOMPARE(greek.Clean, QStringLiteral("Καθάρισμα εργαστηρίου"));
        QCOMPARE(greek.FirstEntry, QStringLiteral("Ποτήρι 250 ml"));
        QCOMPARE(greek.BinTip, QStringLiteral("Κάδος απορριμμάτων"));

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/labs_en.qm")));
        QCoreApplication::installTranslator(&english);
        const TShown shown = Show();
        // The texts are already copied into shown, so the translator can go before the
        // comparisons, each of which leaves the function when it fails.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(shown.Title, QStringLiteral("Solutions"));
        QCOMPARE(shown.Clean, QStringLiteral("Clear the bench"));
        QCOMPARE(shown.FirstEntry, QStringLiteral("Beaker 250 ml"));
        QCOMPARE(shown.BinTip, QStringLiteral("Waste bin"));
    }

    // Qt has no Greek catalogue of its own; ours gives the message box's button its Greek word.
    void qtsOwnButtonInGreek() {
        QTranslator qtGreek;
        QVERIFY(qtGreek.load(QStringLiteral(":/i18n/qt_el.qm")));
        QCoreApplication::installTranslator(&qtGreek);
        // Built while the translator is installed, so the Ok button gets its text through it. The
        // box is never shown; the button exists from construction.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Διαλύματα"), QStringLiteral("1,05 g/ml"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Εντάξει"));
        QCoreApplication::removeTranslator(&qtGreek);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
