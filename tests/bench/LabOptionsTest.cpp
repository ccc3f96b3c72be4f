// The labs' command line: the options read before any display, and the programs' answers and exit
// statuses, including the one sentence when there is no display at all.
#include "bench/LabOptions.h"

#include <QProcess>
#include <QtTest>

using TAction = TLabOptions::TAction;

class LabOptionsTest : public QObject {
    Q_OBJECT

    struct TResult {
        int Status;
        QString Out, Err;
    };

    static TResult Start(const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LABS_SOLUTION_PROGRAM), arguments);
        if (!process.waitForFinished(30000)) process.kill();
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    static QProcessEnvironment NoDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("zoom");
        const int run = int(TAction::Run), help = int(TAction::Help), usage = int(TAction::Usage);
        QTest::addRow("nothing") << QStringList{} << run << 1;
        QTest::addRow("zoom apart") << QStringList{"--zoom", "3"} << run << 3;
        QTest::addRow("zoom joined") << QStringList{"--zoom=4"} << run << 4;
        QTest::addRow("the last zoom counts") << QStringList{"--zoom", "2", "--zoom", "1"} << run << 1;
        QTest::addRow("a bad zoom before help") << QStringList{"--zoom", "9", "--help"} << usage << 1;
        QTest::addRow("help first") << QStringList{"-h", "--bogus"} << help << 1;
        QTest::addRow("version") << QStringList{"--version"} << int(TAction::Version) << 1;
        QTest::addRow("a language") << QStringList{"--lang", "en", "--zoom", "2"} << run << 2;
        QTest::addRow("Qt's options pass")
            << QStringList{"-platform", "offscreen", "-reverse", "-style=fusion"} << run << 1;
        QTest::addRow("zoom 0") << QStringList{"--zoom", "0"} << usage << 1;
        QTest::addRow("zoom 5") << QStringList{"--zoom", "5"} << usage << 1;
        QTest::addRow("zoom not a number") << QStringList{"--zoom", "2x"} << usage << 1;
        QTest::addRow("zoom without value") << QStringList{"--zoom"} << usage << 1;
        QTest::addRow("unknown option") << QStringList{"--bogus"} << usage << 1;
        QTest::addRow("a flag given a value") << QStringList{"-reverse=1"} << usage << 1;
        QTest::addRow("a stray word") << QStringList{"beaker"} << usage << 1;
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, zoom);
        const TLabOptions options = ParseLabOptions(arguments);
        QCOMPARE(int(options.Action), action);
        QCOMPARE(options.Zoom, zoom);
        QCOMPARE(options.Problem.isEmpty(), options.Action != TAction::Usage);
    }

    void programAnswersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addRow("help") << QStringList{"--help"} << 0 << "Χρήση: Solution"
                              << "";
        QTest::addRow("version") << QStringList{"--version"} << 0 << "Solution " LABS_VERSION "\n"
                                 << "";
        QTest::addRow("unknown") << QStringList{"--bogus"} << 2 << ""
                                 << "Solution: άγνωστη επιλογή «--bogus»";
        QTest::addRow("no display") << QStringList{} << 1 << ""
                                    << "Solution: δεν βρέθηκε οθόνη";
    }

    void programAnswersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TResult result = Start(arguments, NoDisplay());
        QCOMPARE(result.Status, status);
        QVERIFY2(out.isEmpty() ? result.Out.isEmpty() : result.Out.startsWith(out), qPrintable(result.Out));
        QVERIFY2(err.isEmpty() ? result.Err.isEmpty() : result.Err.startsWith(err), qPrintable(result.Err));
        if (status == 1) QCOMPARE(result.Err.count(QLatin1Char('\n')), 1); // nothing of Qt's before it
        if (status == 2 && !arguments.contains("xx"))
            QVERIFY(result.Err.contains(QStringLiteral("Χρήση:")) ||
                    result.Err.contains(QStringLiteral("Usage:")));
    }

    // A display named but not there is the same as none.
    void unreachableDisplay() {
        QProcessEnvironment environment = NoDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
        const TResult result = Start({}, environment);
        QCOMPARE(result.Status, 1);
        QCOMPARE(result.Err.count(QLatin1Char('\n')), 1);
    }
};

QTEST_GUILESS_MAIN(LabOptionsTest)
#include "LabOptionsTest.moc"
