// The labs' command line: the options read before any display, Qt's own let through to the application
// object, and the programs' answers and exit statuses, including the one sentence when there is no
// display at all.
#include "bench/LabOptions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using TAction = TLabOptions::TAction;

// Tests the options in two ways: by calling the parsing functions directly with tables of
// arguments, and by running programs as child processes and comparing exit status, standard output
// and standard error. The child runs go through Start, and those that must find no screen begin
// from NoDisplay's environment. The test binary is also its own helper: qtsOwnOptionsPass starts
// it again with LABS_LIST_QT_OPTIONS set, and main then prints Qt's option list instead of running
// the tests.
class LabOptionsTest : public QObject {
    Q_OBJECT

    struct TResult {
        // The child's exit code. The tests expect 0 for an answer or a normal run, 1 for no
        // display and 2 for refused arguments.
        int Status;
        QString Out, Err;
    };

    // Runs a program to its end and blocks meanwhile. The environment given replaces the inherited
    // one entirely, so callers start from a copy of the system's and change that.
    static TResult Start(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // The limit is 30 seconds. It keeps a child that opens a window and stays there from
        // holding up the whole test run.
        if (!process.waitForFinished(30000)) process.kill();
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // QT_QPA_PLATFORM goes as well as the two display names: a test run started with it set to
    // offscreen would pass it on, and the child would then open without any display.
    static QProcessEnvironment NoDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private slots:
    // problem: a part of the refusal's reason (untranslated: no catalogue here), "" for no refusal.
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("problem");
        // The actions travel through the table as int, which QFETCH can read without the enum
        // being registered as a Qt metatype.
        const int run = int(TAction::Run), help = int(TAction::Help), version = int(TAction::Version),
                  usage = int(TAction::Usage);
        QTest::addRow("nothing") << QStringList{} << run << 1 << "";
        QTest::addRow("zoom apart") << QStringList{"--zoom", "3"} << run << 3 << "";
        QTest::addRow("zoom joined") << QStringList{"--zoom=4"} << run << 4 << "";
        QTest::addRow("zoom with one dash") << QStringList{"-zoom", "2"} << run << 2 << "";
        QTest::addRow("the last zoom counts") << QStringList{"--zoom", "2", "--zoom", "1"} << run << 1 << "";
        // Arguments are judged from left to right: the 9 is refused before --help is reached. In
        // the next row --help comes first and the same 9 no longer matters.
        QTest::addRow("a bad zoom before help")
            << QStringList{"--zoom", "9", "--help"} << usage << 1 << "«9»";
        QTest::addRow("help before a bad zoom") << QStringList{"--help", "--zoom", "9"} << help << 1 << "";
        QTest::addRow("help first") << QStringList{"-h", "--bogus"} << help << 1 << "";
        // Unlike a bad zoom value, an unknown option does not settle the matter at once: a help
        // option after it still wins.
        QTest::addRow("help after an unknown option") << QStringList{"--bogus", "-?"} << help << 1 << "";
        QTest::addRow("version") << QStringList{"--version"} << version << 1 << "";
        QTest::addRow("version short") << QStringList{"-v", "beaker"} << version << 1 << "";
        QTest::addRow("a language") << QStringList{"--lang", "en", "--zoom", "2"} << run << 2 << "";
        QTest::addRow("Qt's options pass")
            << QStringList{"-platform", "offscreen", "-reverse", "-style=fusion"} << run << 1 << "";
        QTest::addRow("Qt's with two dashes")
            << QStringList{"--platform", "offscreen", "--reverse"} << run << 1 << "";
        // -qwindowtitle takes the next argument as its value, so --help is swallowed as a title
        // and only --zoom 3 is left to act on.
        QTest::addRow("a value of Qt's is no option of ours")
            << QStringList{"-qwindowtitle", "--help", "--zoom", "3"} << run << 3 << "";
        // 0 and 5 lie just outside the accepted range; the rows above accept its ends, 1 and 4. A
        // refusal leaves Zoom at 1.
        QTest::addRow("zoom 0") << QStringList{"--zoom", "0"} << usage << 1 << "«0»";
        QTest::addRow("zoom 5") << QStringList{"--zoom", "5"} << usage << 1 << "«5»";
        QTest::addRow("zoom not a number") << QStringList{"--zoom", "2x"} << usage << 1 << "«2x»";
        QTest::addRow("zoom without value") << QStringList{"--zoom"} << usage << 1 << "«--zoom» θέλει τιμή";
        // The valid 2 read earlier is not kept once the line is refused, so 1 is expected. The
        // message quotes the option as it was typed, here with one dash.
        QTest::addRow("zoom without value again")
            << QStringList{"--zoom", "2", "-zoom"} << usage << 1 << "«-zoom» θέλει τιμή";
        QTest::addRow("lang without value") << QStringList{"--lang"} << usage << 1 << "«--lang» θέλει τιμή";
        QTest::addRow("Qt's without value")
            << QStringList{"-reverse", "-platform"} << usage << 1 << "«-platform» θέλει τιμή";
        QTest::addRow("unknown option")
            << QStringList{"--bogus"} << usage << 1 << "άγνωστη επιλογή «--bogus»";
        QTest::addRow("one of Qt's misspelt")
            << QStringList{"-platfrom", "offscreen"} << usage << 1 << "άγνωστη επιλογή «-platfrom»";
        QTest::addRow("a flag given a value") << QStringList{"-reverse=1"} << usage << 1 << "«-reverse=1»";
        // One plain word is accepted, as the file; the rows below show that a second one is
        // refused, and that it is the second that is named.
        QTest::addRow("a file") << QStringList{"--zoom", "2", "bench.solution"} << run << 2 << "";
        QTest::addRow("a second word")
            << QStringList{"bench.solution", "beaker"} << usage << 1 << "περιττό όρισμα «beaker»";
        QTest::addRow("a lone dash after a file")
            << QStringList{"a", "-"} << usage << 1 << "περιττό όρισμα «-»";
        // After -- nothing counts as an option, so --zoom is a plain word here, and one too many
        // because "a" came first.
        QTest::addRow("a word after the end of options")
            << QStringList{"a", "--", "--zoom"} << usage << 1 << "περιττό όρισμα «--zoom»";
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, zoom);
        QFETCH(QString, problem);
        const TLabOptions options = ParseLabOptions(arguments);
        QCOMPARE(int(options.Action), action);
        QCOMPARE(options.Zoom, zoom);
        // A reason is present exactly when the action is Usage, so a caller may rely on either to
        // recognise a refusal.
        QCOMPARE(options.Problem.isEmpty(), options.Action != TAction::Usage);
        QVERIFY2(options.Problem.contains(problem), qPrintable(options.Problem));
    }

    // The language is found independently of whether the arguments are acceptable, so that even a
    // refusal can be worded in it. Without --lang it is el.
    void requestedLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addRow("none") << QStringList{"--zoom", "2"} << "el";
        QTest::addRow("apart") << QStringList{"--lang", "en"} << "en";
        // The value is brought to lower case: EN gives en.
        QTest::addRow("joined, one dash") << QStringList{"-lang=EN"} << "en";
        QTest::addRow("the last counts") << QStringList{"--lang", "en", "--lang", "el"} << "el";
        QTest::addRow("among refused ones") << QStringList{"--bogus", "--lang", "en", "beaker"} << "en";
        // Here --lang is the window title's value and en is merely a word, so the default stays.
        QTest::addRow("a value of Qt's") << QStringList{"-qwindowtitle", "--lang", "en"} << "el";
    }

    void requestedLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QCOMPARE(RequestedLanguage(arguments), lang);
    }

    // The help is made of the option table: every option in it, with its value's name.
    void helpListsTheTable() {
        const QString help = LabHelp(QStringLiteral("Solution"));
        QVERIFY2(help.startsWith(LabUsage(QStringLiteral("Solution"))), qPrintable(help));
        for (const TLabOptionDeclaration& option : LabOptionTable) {
            // The text sought ends in a space, so a longer option with the same beginning does not
            // match. Nor does the usage line, where a value name is followed by a bracket:
            // "[--zoom N]" does not contain "--zoom N ".
            QString names = QStringLiteral("--%1").arg(QLatin1String(option.Name));
            if (option.ValueName) names += QLatin1Char(' ') + QString::fromUtf8(option.ValueName);
            QVERIFY2(help.contains(names + QLatin1Char(' ')), qPrintable(names));
            QVERIFY2(help.contains(LabOptionDescription(option)), option.Name);
        }
        // The limits are taken from the constants, so help text with other numbers in it fails
        // here.
        QVERIFY(help.contains(QStringLiteral("(%1 έως %2)").arg(MinZoom).arg(MaxZoom)));
    }

    // Every option Qt declares for itself, as its --help-all lists them with X11's, is let through to
    // the application object, with its value if it takes one, and a flag refuses a value.
    void qtsOwnOptionsPass() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LABS_LIST_QT_OPTIONS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt lists its X11 options, such as display, according to the session type, so this is set
        // although the platform is offscreen.
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        const TResult listed = Start(QCoreApplication::applicationFilePath(), {}, environment);
        QCOMPARE(listed.Status, 0);
        // Matches one line of the listing: two spaces, any short spellings, then the long name as
        // capture 1. Capture 2 exists only if a value in angle brackets follows, so "  --platform
        // <...>" gives platform with a value and "  --reverse" gives reverse without one.
        static const QRegularExpression line(QStringLiteral(R"(^  (?:-\S+, )*--([\w-]+)( <[^>]+>)?)"),
                                             QRegularExpression::MultilineOption);
        int options = 0;
        for (const QRegularExpressionMatch& m : line.globalMatch(listed.Out)) {
            const QString name = m.captured(1);
            // The help options belong to the parser in main and not to the application object; the
            // labs answer --help themselves.
            if (name.startsWith(QLatin1String("help"))) continue;
            ++options;
            const bool takesValue = m.hasCaptured(2);
            for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
                QStringList arguments{dashes + name};
                // Any word will do as the value; without one the option would be refused for
                // lacking it.
                if (takesValue) arguments << QStringLiteral("x");
                QVERIFY2(ParseLabOptions(arguments).Action == TAction::Run, qPrintable(arguments.join(' ')));
            }
            if (!takesValue)
                QVERIFY2(ParseLabOptions({QStringLiteral("-%1=1").arg(name)}).Action == TAction::Usage,
                         qPrintable(name));
        }
        // Guards against a listing that is empty or no longer fits the pattern: the loop would
        // then check nothing and the test would pass.
        QVERIFY2(options >= 15, qPrintable(listed.Out)); // platform, style, display, ...
    }

    // Qt's options reach the application object: -platform opens a window without a display.
    void qtsOptionsReachTheApplication() {
        // With the display variables gone, only the -platform argument can give the child a
        // platform, so a first frame proves that the argument arrived.
        QProcessEnvironment environment = NoDisplay();
        environment.insert(QStringLiteral("LABS_QUIT_AT_FIRST_FRAME"), QStringLiteral("1"));
        const TResult result = Start(QStringLiteral(LABS_SOLUTION_PROGRAM),
                                     {"-platform", "offscreen", "-reverse", "--zoom", "2"}, environment);
        QCOMPARE(result.Status, 0);
        QVERIFY2(result.Out.startsWith(QStringLiteral("first frame ")), qPrintable(result.Out + result.Err));
    }

    // environment: what is set besides, on no display.
    void programAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QStringList none;
        QTest::addRow("help") << QStringList{"--help"} << none << 0 << "Χρήση: Solution [--zoom N]"
                              << "";
        QTest::addRow("help in English") << QStringList{"--lang", "en", "-h"} << none << 0
                                         << "Usage: Solution [--zoom N] [--lang LANGUAGE]"
                                         << "";
        QTest::addRow("version") << QStringList{"--version"} << none << 0 << "Solution " LABS_VERSION "\n"
                                 << "";
        // Refusals go to standard error with status 2 and leave standard output empty; help and
        // version do the opposite with status 0.
        QTest::addRow("unknown") << QStringList{"--bogus"} << none << 2 << ""
                                 << "Solution: άγνωστη επιλογή «--bogus»\nΧρήση: Solution [";
        QTest::addRow("unknown in English") << QStringList{"--bogus", "--lang=en"} << none << 2 << ""
                                            << "Solution: unknown option “--bogus”\nUsage: Solution [";
        QTest::addRow("a language not there") << QStringList{"--lang", "xx"} << none << 2 << ""
                                              << "Solution: δεν υπάρχει μετάφραση στη γλώσσα «xx»";
        QTest::addRow("no display") << QStringList{} << none << 1 << ""
                                    << "Solution: δεν βρέθηκε οθόνη";
        // A display named but not there is the same as none.
        QTest::addRow("unreachable display")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4711"} << 1 << ""
            << "Solution: δεν βρέθηκε οθόνη";
    }

    void programAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Every row runs without a display, the help and version rows too, which shows that those
        // answers need none.
        QProcessEnvironment started = NoDisplay();
        // Splits at the first equals sign only: "DISPLAY=:4711" becomes DISPLAY and ":4711", and a
        // value with another equals sign in it would stay whole.
        for (const QString& setting : environment)
            started.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        const TResult result = Start(QStringLiteral(LABS_SOLUTION_PROGRAM), arguments, started);
        QCOMPARE(result.Status, status);
        // An expected text is compared with the beginning of the stream only; an empty expectation
        // demands that nothing was written at all.
        QVERIFY2(out.isEmpty() ? result.Out.isEmpty() : result.Out.startsWith(out), qPrintable(result.Out));
        QVERIFY2(err.isEmpty() ? result.Err.isEmpty() : result.Err.startsWith(err), qPrintable(result.Err));
        if (status == 1) QCOMPARE(result.Err.count(QLatin1Char('\n')), 1); // nothing of Qt's before it
    }
};

// Started with LABS_LIST_QT_OPTIONS, the test lists Qt's own options the way Qt's parser does for
// --help-all, with an application object open (on the platform the environment names), and ends.
int main(int argc, char** argv) {
    // Decided before any application object exists, since a process may have only one at a time
    // and the two uses need different kinds.
    if (qEnvironmentVariableIsSet("LABS_LIST_QT_OPTIONS")) {
        // A full QApplication, because the options listed depend on the kind of application
        // object: a QCoreApplication would leave out those of the windows and widgets.
        QApplication app(argc, argv);
        QCommandLineParser parser;
        parser.addHelpOption();
        // The first element stands for the program's name and is skipped. The parser prints the
        // list and exits with 0, the status qtsOwnOptionsPass requires.
        parser.process(QStringList{QStringLiteral("lab_options_test"), QStringLiteral("--help-all")});
        return 1; // not reached: the parser ends the program
    }
    // No display is needed for the tests themselves, as windows are opened only in the children.
    // The object must exist before they run, because applicationFilePath depends on it.
    QCoreApplication app(argc, argv);
    LabOptionsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "LabOptionsTest.moc"
