// The faces the readings really get: which families count as having Arial's widths, one line for each
// family the machine lacks however often it is drawn in, and the solutions lab naming a missing face once
// on standard error just after its first frame. CTest runs it twice: with the machine's fonts (Liberation
// Sans for "Arial", which scripts/setup.sh installs) and with DejaVu Sans alone
// (LABS_TEST_FONTS=dejavu-only).
#include "platform/Bitmap.h"
#include "platform/FontFamilies.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

bool DejaVuOnly() {
    return qEnvironmentVariable("LABS_TEST_FONTS") == QLatin1String("dejavu-only");
}

} // namespace

class ReadingFontsTest : public QObject {
    Q_OBJECT

    QStringList lines;

private slots:
    void init() {
        lines.clear();
        SetFontReport([this](const QString& line) { lines << line; });
    }
    void cleanup() { SetFontReport({}); }

    void sameWidths_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("got");
        QTest::addColumn<bool>("same");
        QTest::addRow("Arial itself") << "Arial"
                                      << "Arial" << true;
        QTest::addRow("whatever the case") << "Arial"
                                           << "arial" << true;
        QTest::addRow("Liberation Sans") << "Arial"
                                         << "Liberation Sans" << true;
        QTest::addRow("Arimo") << "Arial"
                               << "Arimo" << true;
        QTest::addRow("Helvetica's Nimbus Sans") << "Arial"
                                                 << "Nimbus Sans" << true;
        QTest::addRow("DejaVu Sans") << "Arial"
                                     << "DejaVu Sans" << false;
        QTest::addRow("Liberation Serif") << "Arial"
                                          << "Liberation Serif" << false;
        QTest::addRow("a family without stand-ins, itself") << "Verdana"
                                                            << "Verdana" << true;
        QTest::addRow("a family without stand-ins, another") << "Verdana"
                                                             << "Liberation Sans" << false;
    }
    void sameWidths() {
        QFETCH(QString, requested);
        QFETCH(QString, got);
        QFETCH(bool, same);
        QCOMPARE(HasWidthsOf(requested, got), same);
    }

    // The face got for "Arial": with the machine's fonts one with its widths, with DejaVu alone DejaVu Sans;
    // named without a foundry either way.
    void arialResolves() {
        const QString got = ResolvedFamily(QStringLiteral("Arial"));
        qInfo("\"Arial\" is drawn in \"%s\"", qPrintable(got));
        QVERIFY(!got.contains(QLatin1Char('[')));
        if (DejaVuOnly())
            QCOMPARE(got, QStringLiteral("DejaVu Sans"));
        else
            QVERIFY2(HasWidthsOf(QStringLiteral("Arial"), got),
                     "no face with Arial's widths: install fonts-liberation2 (scripts/setup.sh does)");
    }

    // Each family is checked the first time text is drawn in it, and named once if the machine lacks it.
    void aMissingFamilyIsNamedOnce() {
        TBitmap bitmap(80, 30);
        for (int i = 0; i < 3; ++i) {
            bitmap.Canvas.Font = TFont{clBlack, QStringLiteral("Arial"), 8, false, 0};
            bitmap.Canvas.TextOut(2, 2, QStringLiteral("100,0"));
            bitmap.Canvas.Font.Name = QStringLiteral("No Such Face Anywhere");
            QVERIFY(bitmap.Canvas.TextWidth(QStringLiteral("100,0")) > 0);
            CheckFontFamily(QStringLiteral("Arial"));
        }
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QStringList expected;
        if (DejaVuOnly())
            expected << MissingFontLine(program, QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        expected << MissingFontLine(program, QStringLiteral("No Such Face Anywhere"),
                                    ResolvedFamily(QStringLiteral("No Such Face Anywhere")));
        QCOMPARE(lines, expected);
    }

    void theLineNamesBothFacesAndThePackage() {
        QCOMPARE(MissingFontLine(QStringLiteral("Solution"), QStringLiteral("Arial"),
                                 QStringLiteral("DejaVu Sans")),
                 QStringLiteral(
                     "Solution: λείπει η γραμματοσειρά «Arial»· οι ενδείξεις γράφονται με «DejaVu Sans», "
                     "που έχει άλλα πλάτη (στο Debian τα ίδια πλάτη δίνει το πακέτο fonts-liberation2)."));
        QCOMPARE(
            MissingFontLine(QStringLiteral("Solution"), QStringLiteral("Verdana"),
                            QStringLiteral("DejaVu Sans")),
            QStringLiteral(
                "Solution: λείπει η γραμματοσειρά «Verdana»· οι ενδείξεις γράφονται με «DejaVu Sans», που "
                "έχει άλλα πλάτη."));
    }

    // The solutions lab as started from a terminal: the line just after the first frame, once, in the
    // language asked for; nothing with a face of Arial's widths.
    void theLabNamesAMissingFaceAtStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::addRow("Greek") << QStringList() << "Solution: λείπει η γραμματοσειρά «Arial»";
        QTest::addRow("English")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en")}
            << "Solution: the font “Arial” is missing; readings are drawn in “DejaVu Sans”";
    }
    void theLabNamesAMissingFaceAtStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LABS_QUIT_AT_FIRST_FRAME"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LABS_SOLUTION_PROGRAM), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardOutput())
                    .startsWith(QLatin1String("first frame ")));
        const QStringList named = QString::fromLocal8Bit(process.readAllStandardError())
                                      .split(QLatin1Char('\n'))
                                      .filter(QLatin1String("Arial"));
        if (DejaVuOnly()) {
            QCOMPARE(named.size(), 1);
            QVERIFY2(named.front().startsWith(line), qPrintable(named.front()));
        } else {
            QCOMPARE(named, QStringList());
        }
    }
};

QTEST_MAIN(ReadingFontsTest)
#include "ReadingFontsTest.moc"
