// The help window and the language chosen in the program: F1 and the help button open the guide in the
// language in force; About names the version and the licences; a language picked there says the window
// again in it, keeps the bench with its bottles relabelled, and is the next start's language unless --lang
// asks for another.
#include "bench/HelpWindow.h"
#include "bench/ChildForm.h"
#include "bench/LanguageChoice.h"
#include "platform/Bench.h"
#include "platform/GraphicControl.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"

#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

class HelpWindowTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    QTemporaryDir settings;
    std::unique_ptr<TChildForm> form;

    void Open() { form = LabWindows::Open(TLab::Solutions); }
    // As the pupil picks it in the help window's list.
    void Pick(const QString& lang) {
        QComboBox* list = form->HelpWindow()->Language();
        list->setCurrentIndex(list->findData(lang));
        emit list->activated(list->currentIndex());
    }

private slots:
    void initTestCase() {
        // The user's own settings are never read or written here.
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    void init() { UseTestServices(clock, sound, messages); }
    void cleanup() {
        form.reset();
        QVERIFY(LanguageChoice::Switch(QStringLiteral("el")));
        QSettings(QStringLiteral("chemistrylabs"), QStringLiteral("labs")).clear();
        UseDefaultServices();
    }

    void theButtonOpensTheGuideInGreek() {
        Open();
        QVERIFY(!form->HelpWindow());
        form->HelpButton()->click();
        THelpWindow* help = form->HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Page(), THelpWindow::TPage::Guide);
        QCOMPARE(help->Guide()->source(), QUrl(QStringLiteral("qrc:/guide/el.html")));
        QVERIFY(help->Guide()->toPlainText().contains(QStringLiteral("Οδηγός για τον εκπαιδευτικό")));
        for (const QString& part :
             {QStringLiteral("Διαλύματα"), QStringLiteral(LABS_VERSION), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("LGPL"), QStringLiteral("tools/artwork")})
            QVERIFY2(help->AboutText().contains(part), qPrintable(part));
        QCOMPARE(help->Language()->currentData().toString(), QStringLiteral("el"));
    }

    void aLanguagePickedIsSpokenAtOnceAndKept() {
        Open();
        TGraphicControl* greekBottle = LabWindows::FromMenu(*form, "CMWater");
        QVERIFY(greekBottle);
        greekBottle->SetBounds(200, 10, greekBottle->Width(), greekBottle->Height());
        const QImage greekLabel = greekBottle->Surface();
        const std::size_t items = form->Bench()->Controls().size();
        form->ShowHelp();
        Pick(QStringLiteral("en"));

        QCOMPARE(LanguageChoice::InUse(), QStringLiteral("en"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Solutions"));
        QCOMPARE(form->HelpButton()->toolTip(), QStringLiteral("Help"));
        QCOMPARE(form->SubstancesPopup()->actions()[0]->text(), QStringLiteral("Beaker 250 ml"));
        QCOMPARE(form->HelpWindow()->Guide()->source(), QUrl(QStringLiteral("qrc:/guide/en.html")));
        QVERIFY(form->HelpWindow()->Guide()->toPlainText().contains(QStringLiteral("Teacher's guide")));
        QVERIFY(form->HelpWindow()->KeysText().startsWith(QStringLiteral("Tab, Shift+Tab")));

        // The bench is kept as it was: the bottle on it stays where it stood, labelled in English as a new
        // one is, and only its label changed.
        QCOMPARE(form->Bench()->Controls().size(), items);
        QCOMPARE(greekBottle->Left(), 200);
        const QImage englishLabel = greekBottle->Surface();
        QCOMPARE(LabWindows::FromMenu(*form, "CMWater")->Surface(), englishLabel);
        QCOMPARE(englishLabel.size(), greekLabel.size());
        const int labelTop = 46, labelBottom = 73;
        bool labelDiffers = false;
        for (int y = 0; y < greekLabel.height(); ++y) {
            const bool same = std::equal(greekLabel.constScanLine(y),
                                         greekLabel.constScanLine(y) + greekLabel.bytesPerLine(),
                                         englishLabel.constScanLine(y));
            if (y < labelTop || y > labelBottom)
                QVERIFY2(same, qPrintable(QStringLiteral("row %1").arg(y)));
            else
                labelDiffers = labelDiffers || !same;
        }
        QVERIFY(labelDiffers);
        // A picture without words has one set.
        QCOMPARE(ItemPictureName(QStringLiteral("ROD")), QStringLiteral("ROD7"));
        QCOMPARE(ItemPictureName(QStringLiteral("WaterBottle_Down")), QStringLiteral("WaterBottle_Down7_en"));

        // The next start speaks it, unless its command line asks for another language.
        QCOMPARE(LanguageChoice::AtStart({}), QStringLiteral("en"));
        QCOMPARE(LanguageChoice::AtStart({QStringLiteral("--lang"), QStringLiteral("el")}),
                 QStringLiteral("el"));
        Pick(QStringLiteral("el"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Διαλύματα"));
        QCOMPARE(greekBottle->Surface(), greekLabel);
        QCOMPARE(LanguageChoice::AtStart({}), QStringLiteral("el"));
    }

    // A remembered language the programs do not have (an older or a hand-edited file) is not used.
    void anUnknownRememberedLanguageIsGreek() {
        QSettings(QStringLiteral("chemistrylabs"), QStringLiteral("labs")).setValue("language", "xx");
        QCOMPARE(LanguageChoice::AtStart({}), QStringLiteral("el"));
        QVERIFY(!LanguageChoice::Switch(QStringLiteral("xx")));
        QCOMPARE(LanguageChoice::InUse(), QStringLiteral("el"));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
