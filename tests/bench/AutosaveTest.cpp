// The autosave of a lab window: when it writes (every finished action, once a second while something
// pours, never at rest, at a normal close), what a program does with it at the next start, the lock
// between two windows, a kept bench that does not open, and a real lab killed in the middle of a pour.
#include "bench/Autosave.h"
#include "bench/BenchFile.h"
#include "bench/BenchFileActions.h"
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/HelpWindow.h"
#include "bench/LabSettings.h"
#include "bench/UndoHistory.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/SolutionForm.h"
#include "tests/random/BenchChecks.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/LabWindows.h"

#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The beaker's total and whether anything pours.
std::pair<long double, bool> BeakerAndPour(const TBench& bench) {
    std::pair<long double, bool> seen{0, false};
    for (const TReportedItem& item : ReportAll(bench)) {
        if (item.Kind == TItemKind::Glass250ml) seen.first = item.Report.Total;
        seen.second = seen.second || item.Report.Pouring;
    }
    return seen;
}

// The beaker's total in a bench file; none when it does not read.
long double KeptTotal(const QString& path) {
    TBenchSnapshot snapshot;
    QString problem;
    if (!ReadBenchFile(Read(path), TLab::Solutions, snapshot, problem)) return -1;
    for (const TItemState& item : snapshot.Items)
        if (item.Kind == TItemKind::Glass250ml) return item.Quantities.at("total");
    return -1;
}

} // namespace

class AutosaveTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TChildForm> form;
    TAutosave* autosave = nullptr;

    TBench& Bench() { return *form->Bench(); }
    QString Folder() const { return folder->path(); }
    // A window as a program opens one, its autosave in the test's folder on the test's clock; offered,
    // the bench kept there is brought back as the start decides, the question answered with key.
    void OpenWindow(bool offer = false, Qt::Key key = Qt::Key_Return) {
        form = std::make_unique<TSolutionForm>();
        form->show();
        autosave = new TAutosave(*form, Folder(), clock);
        if (offer) {
            QTimer::singleShot(0, this, [key] {
                if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, key);
            });
            autosave->Offer();
        }
        form->KeepAutosave(autosave);
    }
    // Gone without a normal close, as when the program is killed.
    void Kill() {
        form.reset();
        autosave = nullptr;
    }
    // A transfer's end is looked at once the tick is over.
    void Run(int ms) {
        clock.Advance(ms);
        QCoreApplication::processEvents();
    }
    // A beaker and water poured into it, the pour just started.
    void StartPour() {
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        TBenchItem* water = LabWindows::FromMenu(*form, "CMWater");
        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(beaker), false);
        QVERIFY(BeakerAndPour(Bench()).second);
    }

private slots:
    void initTestCase() {
        UseTestServices(clock, sound, messages);
        SetCurrentLab(TLab::Solutions);
    }
    void cleanupTestCase() { UseDefaultServices(); }
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        messages.Shown.clear();
    }
    void cleanup() {
        Kill();
        LabSettings().remove(QStringLiteral("benchComesBack"));
    }

    void atStart_data() {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("closedCleanly");
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<Autosave::TAtStart>("atStart");
        QTest::addRow("nothing kept") << false << false << true << Autosave::TAtStart::Empty;
        QTest::addRow("killed") << true << false << false << Autosave::TAtStart::Ask;
        QTest::addRow("killed, comes back") << true << false << true << Autosave::TAtStart::Ask;
        QTest::addRow("closed") << true << true << false << Autosave::TAtStart::Empty;
        QTest::addRow("closed, comes back") << true << true << true << Autosave::TAtStart::Restore;
    }
    void atStart() {
        QFETCH(bool, found);
        QFETCH(bool, closedCleanly);
        QFETCH(bool, comesBack);
        QFETCH(Autosave::TAtStart, atStart);
        QCOMPARE(Autosave::AtStart(found, closedCleanly, comesBack), atStart);
    }

    // Written at the start and after each finished action, as the bench file would be; a gesture that
    // changes nothing writes nothing, and at rest there is no timer.
    void everyFinishedActionIsWritten() {
        OpenWindow();
        QCOMPARE(autosave->Writes(), 1);
        TBenchItem* beaker = LabWindows::FromMenu(*form, "CMGlass250ml");
        QCOMPARE(autosave->Writes(), 2);
        Gestures::LeftDrag(Bench(), beaker, 150, 120);
        QCOMPARE(autosave->Writes(), 3);
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
        Gestures::LeftClick(Bench(), beaker);
        QVERIFY(form->Undo()->Undo());
        QCOMPARE(autosave->Writes(), 4);
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
        Run(10000);
        QCOMPARE(autosave->Writes(), 4);
        QVERIFY(!autosave->Waiting());
        QCOMPARE(clock.RunningTimers(), 0);
    }

    // While something pours, one write a second on its own timer, each a bench that opens pouring; once
    // the pour is over, the bench at its end, and no timer left.
    void aPourIsWrittenOnceASecond() {
        OpenWindow();
        StartPour();
        const int atStart = autosave->Writes();
        QVERIFY(autosave->Waiting());
        Run(999);
        QCOMPARE(autosave->Writes(), atStart);
        Run(1);
        QCOMPARE(autosave->Writes(), atStart + 1);
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
        Run(1000);
        QCOMPARE(autosave->Writes(), atStart + 2);
        const QByteArray midPour = Read(autosave->Path());
        Run(120000);
        QVERIFY(!BeakerAndPour(Bench()).second);
        QVERIFY(autosave->Writes() <= atStart + 123);
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
        QVERIFY(!autosave->Waiting());
        QCOMPARE(clock.RunningTimers(), 0);

        Kill();
        OpenWindow();
        QVERIFY(messages.Shown.isEmpty());
        QFile file(Folder() + QStringLiteral("/mid-pour.solution"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(midPour) == midPour.size());
        file.close();
        QCOMPARE(form->FileActions()->OpenFrom(file.fileName()), QString());
        QVERIFY(BeakerAndPour(Bench()).second);
    }

    // A normal close writes the bench and takes the running mark away; a kill leaves the mark, and the
    // next window finds the bench kept and the program not closed.
    void theMarkTellsACloseFromAKill() {
        OpenWindow();
        QVERIFY(QFile::exists(Folder() + QStringLiteral("/running")));
        LabWindows::FromMenu(*form, "CMGlass250ml");
        autosave->Close();
        QVERIFY(!QFile::exists(Folder() + QStringLiteral("/running")));
        Kill();
        OpenWindow();
        QVERIFY(autosave->Found());
        QVERIFY(autosave->ClosedCleanly());
        Kill();
        OpenWindow();
        QVERIFY(autosave->Found());
        QVERIFY(!autosave->ClosedCleanly());
    }

    // A second window of the same lab keeps nothing and leaves the first one's bench alone.
    void aSecondWindowKeepsNone() {
        OpenWindow();
        LabWindows::FromMenu(*form, "CMGlass250ml");
        const QByteArray first = Read(autosave->Path());
        TSolutionForm second;
        second.show();
        auto* other = new TAutosave(second, Folder(), clock);
        second.KeepAutosave(other);
        QVERIFY(!other->Kept());
        QVERIFY(!other->Found());
        LabWindows::FromMenu(second, "CMWater");
        QCOMPARE(other->Writes(), 0);
        QCOMPARE(Read(autosave->Path()), first);
    }

    // After a kill, Return brings the bench back and Escape starts empty; the teacher's choice brings it
    // back after a normal close without asking.
    void theBenchComesBack_data() {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("items");
        QTest::addRow("killed, Return") << false << false << int(Qt::Key_Return) << 3;
        QTest::addRow("killed, Escape") << false << false << int(Qt::Key_Escape) << 1;
        QTest::addRow("closed") << true << false << int(Qt::Key_Return) << 1;
        QTest::addRow("closed, comes back") << true << true << int(Qt::Key_Escape) << 3;
    }
    void theBenchComesBack() {
        QFETCH(bool, closed);
        QFETCH(bool, comesBack);
        QFETCH(int, key);
        QFETCH(int, items);
        OpenWindow();
        LabWindows::FromMenu(*form, "CMGlass250ml");
        LabWindows::FromMenu(*form, "CMWater");
        if (closed) autosave->Close();
        Kill();
        if (comesBack) {
            form = std::make_unique<TSolutionForm>();
            form->ShowHelp();
            form->HelpWindow()->BenchComesBack()->setChecked(true);
            Kill();
        }
        OpenWindow(true, static_cast<Qt::Key>(key));
        QCOMPARE(static_cast<int>(Bench().Controls().size()), items);
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
        QVERIFY(messages.Shown.isEmpty());
    }

    // A kept bench that does not open is told, the bench stays empty, and it is not offered again.
    void anUnreadableBenchIsSetAside() {
        OpenWindow();
        Kill();
        QFile file(Folder() + QStringLiteral("/bench.solution"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": \"labs-bench\", \"ver") > 0);
        file.close();
        OpenWindow(true);
        QCOMPARE(messages.Shown.size(), 1);
        QCOMPARE(static_cast<int>(Bench().Controls().size()), 1);
        QVERIFY(QFile::exists(autosave->Path() + QStringLiteral(".unreadable")));
        QCOMPARE(Read(autosave->Path()), form->FileActions()->Bytes());
    }

    // The real lab opened on a bench saved in the middle of a pour and killed while it pours: what it kept
    // is a bench that opens pouring, the pour gone on past the file's, and its next start asks.
    void aLabKilledMidPourComesBack() {
        OpenWindow();
        StartPour();
        Run(2000);
        const QString start = Folder() + QStringLiteral("/start.solution");
        QCOMPARE(form->FileActions()->SaveTo(start), QString());
        const long double saved = BeakerAndPour(Bench()).first;
        Kill();
        QTemporaryDir state;
        QProcess lab;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), state.path());
        lab.setProcessEnvironment(environment);
        lab.start(QStringLiteral(LABS_SOLUTION_PROGRAM), {"-platform", "offscreen", start});
        QVERIFY(lab.waitForStarted());
        const QString kept = state.path() + QStringLiteral("/chemistrylabs/Solution");
        // Its first write is the bench as opened; the next, a second later, has the pour gone on.
        QTRY_VERIFY_WITH_TIMEOUT(KeptTotal(kept + QStringLiteral("/bench.solution")) > saved, 20000);
        lab.kill();
        QVERIFY(lab.waitForFinished());

        form = std::make_unique<TSolutionForm>();
        form->show();
        autosave = new TAutosave(*form, kept, clock);
        QVERIFY(autosave->Found());
        QVERIFY(!autosave->ClosedCleanly());
        QTimer::singleShot(0, this,
                           [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        autosave->Offer();
        QVERIFY(messages.Shown.isEmpty());
        const auto [total, pouring] = BeakerAndPour(Bench());
        QVERIFY(pouring);
        QVERIFY(total > saved);
        Kill(); // its lock leaves the folder before the folder goes
    }
};

QTEST_MAIN(AutosaveTest)
#include "AutosaveTest.moc"
