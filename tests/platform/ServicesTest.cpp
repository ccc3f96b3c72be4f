// The manual clock (order, self-destroying and newly made timers, refusal), the programs' shared beat
// (one wake a beat, creation order within it, idle at rest), the looping sound channel (missing and
// undecodable files are silent, where files are looked for) and the service switches.
#include "platform/BeatTimers.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"

#include <QtTest>

#include <map>

namespace {

// The shared beat on a clock that moves only when the event loop below is run; it records every wake
// the beat asks for and every tick as "name@ms".
struct TBeatDrive {
    long long now = 0;
    long long wake = -1;
    QStringList wakes;
    QStringList fired;
    TBeatTimers beat{[this] { return now; }, [this](long long due) { wake = due; }};

    std::unique_ptr<TTimer> Make(const char* name, int interval) {
        return beat.CreateTimer(interval, [this, n = QString::fromLatin1(name)] {
            fired << QStringLiteral("%1@%2").arg(n).arg(now);
        });
    }
    // The event loop: sleeps until the moment asked for, then runs the beat, up to the end.
    void RunUntil(long long end) {
        while (wake >= 0 && wake <= end) {
            now = wake;
            wakes << QString::number(now);
            beat.RunDue();
        }
        now = end;
    }
};

} // namespace

class ServicesTest : public QObject {
    Q_OBJECT

    QString FStartFolder;

private slots:
    void initTestCase() { FStartFolder = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(FStartFolder); }

    void dueTimersFireInTimeOrderTiesInCreationOrder() {
        TManualClock clock;
        QStringList fired;
        std::map<QString, std::unique_ptr<TTimer>> timers;
        for (const auto& [name, interval] : {std::pair{"a", 300}, {"b", 200}, {"c", 100}})
            timers[name] = clock.CreateTimer(interval, [&, n = QString::fromLatin1(name)] {
                fired << QStringLiteral("%1@%2").arg(n).arg(clock.Now());
            });
        clock.Advance(250);
        clock.Advance(350);
        QCOMPARE(fired, (QStringList{"c@100", "b@200", "c@200", "a@300", "c@300", "b@400", "c@400", "c@500",
                                     "a@600", "b@600", "c@600"}));
        QCOMPARE(clock.Now(), 600LL);
        QCOMPARE(timers["a"]->Interval(), 300);
        QCOMPARE(clock.RunningTimers(), 3);
    }

    void callbacksMayDestroyAndCreateTimers() {
        TManualClock clock;
        QStringList fired;
        std::unique_ptr<TTimer> self;
        std::unique_ptr<TTimer> other;
        std::unique_ptr<TTimer> made;
        self = clock.CreateTimer(100, [&] {
            fired << QStringLiteral("self@%1").arg(clock.Now());
            self.reset();
            other.reset(); // due at the same moment, created later: it must not fire
            made = clock.CreateTimer(50, [&] { fired << QStringLiteral("made@%1").arg(clock.Now()); });
        });
        other = clock.CreateTimer(100, [&] { fired << QStringLiteral("other"); });
        clock.Advance(200);
        QCOMPARE(fired, (QStringList{"self@100", "made@150", "made@200"}));
        QCOMPARE(clock.RunningTimers(), 1);
        made.reset();
        QCOMPARE(clock.RunningTimers(), 0);
    }

    void timerMayOutliveItsClock() {
        std::unique_ptr<TTimer> timer;
        {
            TManualClock clock;
            timer = clock.CreateTimer(100, [] {});
        }
        timer.reset();
    }

    void refusedTimers() {
        TManualClock clock;
        clock.RefuseTimers = true;
        QVERIFY(!clock.CreateTimer(100, [] {}));
        QCOMPARE(clock.RunningTimers(), 0);
    }

    // Timers made at different moments tick together on the multiples of their interval, the 50 ms one
    // with the 100 ms ones every other beat, and within a beat in the order they were made.
    void beatTicksTogetherInCreationOrder() {
        TBeatDrive d;
        auto a = d.Make("a", 100);
        d.now = 30;
        auto rod = d.Make("rod", 50);
        d.now = 45;
        auto b = d.Make("b", 100);
        d.now = 80; // nearer to 200 than to 100: its first tick waits for the beat after
        auto c = d.Make("c", 100);
        d.RunUntil(300);
        QCOMPARE(d.fired, (QStringList{"a@100", "rod@100", "b@100", "rod@150", "a@200", "rod@200", "b@200",
                                       "c@200", "rod@250", "a@300", "rod@300", "b@300", "c@300"}));
        QCOMPARE(d.wakes, (QStringList{"100", "150", "200", "250", "300"}));
        QCOMPARE(a->Interval(), 100);
        QCOMPARE(d.beat.RunningTimers(), 4);
    }

    // A tick may destroy its own timer and others and make new ones; when the last one goes, the beat
    // asks for no more wakes, so a bench at rest sleeps. A beat woken late ticks each timer once.
    void beatSurvivesTicksThatChangeTheTimers() {
        TBeatDrive d;
        std::unique_ptr<TTimer> self;
        std::unique_ptr<TTimer> other;
        std::unique_ptr<TTimer> made;
        self = d.beat.CreateTimer(100, [&] {
            d.fired << QStringLiteral("self@%1").arg(d.now);
            self.reset();
            other.reset(); // due in the same beat, made later: it must not tick
            made = d.Make("made", 100);
        });
        other = d.Make("other", 100);
        d.RunUntil(100);
        QCOMPARE(d.fired, QStringList{"self@100"});
        QCOMPARE(d.beat.RunningTimers(), 1);
        d.wake = 450; // the program was busy: the wake comes two and a half beats late
        d.RunUntil(450);
        d.RunUntil(500);
        QCOMPARE(d.fired, (QStringList{"self@100", "made@450", "made@500"}));
        made.reset();
        QCOMPARE(d.beat.RunningTimers(), 0);
        QCOMPARE(d.wake, -1LL);
    }

    void settersWithNoneRestoreTheDefaults() {
        TManualClock clock;
        TSoundRecorder sound;
        TMessageRecorder messages;
        TTimerService& qtTimers = Timers();
        SetTimerService(&clock);
        SetSoundService(&sound);
        SetMessageService(&messages);
        QCOMPARE(&Timers(), static_cast<TTimerService*>(&clock));
        PlaySound("pourliq.wav");
        PlaySound(nullptr);
        ShowMessage(QStringLiteral("No more Timers"));
        SetTimerService(nullptr);
        SetSoundService(nullptr);
        SetMessageService(nullptr);
        QCOMPARE(&Timers(), &qtTimers);
        QVERIFY(&Sound() != static_cast<TSoundService*>(&sound));
        QVERIFY(&Messages() != static_cast<TMessageService*>(&messages));
        QCOMPARE(sound.Log, (QStringList{"play pourliq.wav", "stop"}));
        QVERIFY(sound.Playing.isEmpty());
        QCOMPARE(messages.Shown, QStringList{"No more Timers"});
        auto timer = Timers().CreateTimer(100, [] {});
        QVERIFY(timer);
        QCOMPARE(timer->Interval(), 100);
    }

    // Four places, each holding the file or not: the first that has it wins.
    void soundFilesAreLookedForInOrder_data() {
        QTest::addColumn<QString>("holders"); // which of here, beside, data, embedded have the file
        QTest::addColumn<QString>("found");
        QTest::addRow("everywhere") << "hbde"
                                    << "h";
        QTest::addRow("all but here") << "bde"
                                      << "b";
        QTest::addRow("installed and embedded") << "de"
                                                << "d";
        QTest::addRow("embedded only") << "e"
                                       << "e";
        QTest::addRow("here and embedded") << "he"
                                           << "h";
        QTest::addRow("beside only") << "b"
                                     << "b";
        QTest::addRow("nowhere") << ""
                                 << "";
    }

    void soundFilesAreLookedForInOrder() {
        QFETCH(QString, holders);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString name = QStringLiteral("probe.wav");
        const QString noEmbedded = QStringLiteral(":/no-such-folder");
        // Stand-ins for the current folder, the program's folder and the data folder.
        QMap<QChar, QString> folders{{'h', root.filePath("here")},
                                     {'b', root.filePath("beside")},
                                     {'d', root.filePath("data")},
                                     {'e', holders.contains('e') ? QStringLiteral(":/sounds") : noEmbedded}};
        for (QChar place : QStringLiteral("hbd")) {
            QVERIFY(QDir().mkpath(folders[place]));
            if (!holders.contains(place)) continue;
            QFile file(QDir(folders[place]).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString path = FindSoundFile(name, {folders['h'], folders['b'], folders['d'], folders['e']});
        QCOMPARE(path, found.isEmpty() ? QString() : QDir(folders[found[0]]).filePath(name));
    }

    // The real list: here, beside the program, the data folder (from the program's place, then its
    // configured place), the embedded copies last.
    void theProgramsFoldersComeInThatOrder() {
        const QStringList folders = SoundFolders();
        QVERIFY(folders.size() >= 4);
        QCOMPARE(folders[0], QDir::currentPath());
        QCOMPARE(folders[1], QCoreApplication::applicationDirPath());
        QVERIFY2(folders[2].endsWith(QStringLiteral("/labs/sounds")), qPrintable(folders[2]));
        QVERIFY2(folders[folders.size() - 2].startsWith('/'), qPrintable(folders.join(' ')));
        QCOMPARE(folders.last(), QStringLiteral(":/sounds"));
    }

    // No message, no crash and no wait, whatever the file and whether there is an audio device at all.
    void theSoundChannelIsSilentWhenItCannotPlay() {
        TMessageRecorder messages;
        SetMessageService(&messages);
        QTemporaryDir here;
        QDir::setCurrent(here.path());
        QFile garbage(QDir(here.path()).filePath(QStringLiteral("garbage.wav")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a sound at all");
        garbage.close();
        // A well-formed 16-bit PCM file: a tenth of a second of silence at 8 kHz, mono.
        QFile valid(QDir(here.path()).filePath(QStringLiteral("valid.wav")));
        QVERIFY(valid.open(QIODevice::WriteOnly));
        QDataStream wav(&valid);
        wav.setByteOrder(QDataStream::LittleEndian);
        const quint32 dataBytes = 1600;
        wav.writeRawData("RIFF", 4);
        wav << quint32(36 + dataBytes);
        wav.writeRawData("WAVEfmt ", 8);
        wav << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
            << quint16(16);
        wav.writeRawData("data", 4);
        wav << dataBytes;
        valid.write(QByteArray(int(dataBytes), '\0'));
        valid.close();
        QElapsedTimer took;
        took.start();
        PlaySound("missing.wav");
        PlaySound("garbage.wav");
        PlaySound("valid.wav");
        QCoreApplication::processEvents();
        PlaySound("missing.wav");
        PlaySound("valid.wav");
        PlaySound(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(took.elapsed() < 2000);
        SetMessageService(nullptr);
        QVERIFY(messages.Shown.isEmpty());
    }
};

QTEST_MAIN(ServicesTest)
#include "ServicesTest.moc"
