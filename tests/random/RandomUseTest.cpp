// Random use of both lab windows: long seeded runs of events, each followed by the bench rules, and the
// shrunk event lists of the faults such runs found, replayed as regression cases.
#include "Coverage.h"
#include "LabDriver.h"
#include "Regressions.h"
#include "Shrink.h"
#include "UseGenerator.h"

#include <QElapsedTimer>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Events on one fresh window, long enough for an episode's steering to prepare contents and pour them on;
// a failure is shrunk within its episode.
constexpr int EpisodeLength = 4000;
// The start of an episode that two runs of its seed compare, event for event.
constexpr int ComparedEvents = 1500;
// The default run, from seed 1 and at least this long, covers every reachable entry of its lab's map or
// fails; other runs print what they left uncovered.
constexpr long long CoveringEvents = 500000;
#ifdef LABS_SANITIZED_BUILD
constexpr long long DefaultEvents = 10000;
#else
constexpr long long DefaultEvents = 1000000;
#endif

long long EnvNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

// The rule's name, before the details, so that a shrunk list must break the same rule.
std::string RuleOf(const std::string& broken) {
    return broken.substr(0, broken.find(':'));
}

struct TOutcome {
    std::string Broken; // empty when every rule held
    std::size_t At = 0; // the event after which it was found
};

TOutcome Replay(TLab lab, const std::vector<TUseEvent>& events) {
    TLabDriver driver(lab);
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string broken = driver.Play(events[i]);
        if (!broken.empty()) return {broken, i};
    }
    return {};
}

// Every window shown on the offscreen platform says this once; it tells nothing about the labs.
QtMessageHandler TestLogHandler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (TestLogHandler) TestLogHandler(type, context, text);
}

// A crash cannot be shrunk in the process that crashed; it tells at least which episode to replay.
char CrashNote[160] = "";

#ifndef LABS_SANITIZED_BUILD
void TellCrash(int signal) {
    const ssize_t written = write(STDERR_FILENO, CrashNote, std::strlen(CrashNote));
    (void)written;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

const char* LabName(TLab lab) {
    return lab == TLab::Solutions ? "solutions" : "dissolving";
}

// Every event of a run and the bench after it, two lines an event.
struct TRunLog {
    std::vector<std::string> Lines;
    void Add(const TUseEvent& event, const TLabDriver& driver) {
        Lines.push_back(ToCode(event));
        Lines.push_back(driver.Snapshot());
    }
};

// One episode of a seed on a fresh window: its events, the first rule broken and after which event.
struct TEpisode {
    std::vector<TUseEvent> Events;
    TOutcome Outcome;
    long long WithTransfer = 0;
};

// The episode's own map steers its events, so that its seed alone plays it again; what it covered is
// added to the run's map.
TEpisode PlayEpisode(TLab lab, std::uint64_t seed, long long length, TRunLog* log,
                     const std::function<void(long long)>& between = {}, TCoverage* covered = nullptr) {
    TLabDriver driver(lab);
    TCoverage coverage(lab);
    driver.Cover(&coverage);
    TUseGenerator generator(seed, &coverage);
    TEpisode episode;
    for (long long i = 0; i < length; ++i) {
        if (between) between(i);
        episode.Events.push_back(generator.Next(driver));
        std::string broken = driver.Play(episode.Events.back());
        if (log) log->Add(episode.Events.back(), driver);
        if (!broken.empty()) {
            episode.Outcome = {std::move(broken), static_cast<std::size_t>(i)};
            break;
        }
        if (driver.TransferRunning()) ++episode.WithTransfer;
    }
    if (covered) covered->Merge(coverage);
    return episode;
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

    // Prints the shortest list found that still breaks the same rule, ready for Regressions.h.
    static void ReportFailure(TLab lab, std::uint64_t seed, std::vector<TUseEvent> played,
                              const std::string& broken) {
        const std::string rule = RuleOf(broken);
        int tries = 0;
        const std::vector<TUseEvent> shortest =
            ShrinkEvents(std::move(played), [&](const std::vector<TUseEvent>& events) {
                ++tries;
                return RuleOf(Replay(lab, events).Broken) == rule;
            });
        const TOutcome last = Replay(lab, shortest);
        std::printf(
            "random use, %s lab, seed %llu: %s\nshortest list that still fails (%zu events, %d tried):\n"
            "    {\"%s\", TLab::%s, {\n%s    }},\n",
            LabName(lab), static_cast<unsigned long long>(seed), broken.c_str(), shortest.size(), tries,
            last.Broken.c_str(), lab == TLab::Solutions ? "Solutions" : "Dissolving",
            ToCode(shortest).c_str());
        std::fflush(stdout);
    }

private slots:
    void initTestCase() {
        TestLogHandler = qInstallMessageHandler(DropSizeHintWarnings);
#ifndef LABS_SANITIZED_BUILD
        // The sanitizers report a crash themselves, with its stack.
        for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
            std::signal(signal, TellCrash);
#endif
    }

    // The failure needs two events far apart; everything else goes.
    void shrinkingKeepsOnlyWhatFails() {
        std::vector<TUseEvent> events;
        for (int i = 0; i < 100; ++i)
            events.push_back({TUse::Click, i});
        const auto has = [](const std::vector<TUseEvent>& list, int a) {
            return std::any_of(list.begin(), list.end(), [a](const TUseEvent& e) { return e.A == a; });
        };
        const auto shortest = ShrinkEvents(
            events, [&](const std::vector<TUseEvent>& list) { return has(list, 17) && has(list, 63); });
        QCOMPARE(shortest.size(), std::size_t(2));
        QCOMPARE(shortest[0].A, 17);
        QCOMPARE(shortest[1].A, 63);
    }

    // Each list once broke a rule; every rule holds after each of its events now.
    void regressions() {
        for (const TRegression& regression : Regressions()) {
            const TOutcome outcome = Replay(regression.Lab, regression.Events);
            QVERIFY2(outcome.Broken.empty(), qPrintable(QStringLiteral("%1: %2 after event %3")
                                                            .arg(QString::fromUtf8(regression.Name),
                                                                 QString::fromStdString(outcome.Broken))
                                                            .arg(outcome.At)));
        }
    }

    // The same seed twice, the second time after another seed's episode and with the heap cluttered
    // between events, so that no item takes the address it had the first time: the same events and the
    // same bench after each, line for line.
    void sameSeedSameRun() {
        for (TLab lab : {TLab::Solutions, TLab::Dissolving}) {
            for (std::uint64_t seed : {11u, 12u}) {
                TRunLog first;
                TRunLog second;
                const TEpisode one = PlayEpisode(lab, seed, ComparedEvents, &first);
                PlayEpisode(lab, seed + 100, ComparedEvents / 4, nullptr);
                std::vector<std::unique_ptr<char[]>> clutter;
                const TEpisode two = PlayEpisode(lab, seed, ComparedEvents, &second, [&](long long i) {
                    clutter.push_back(std::make_unique<char[]>(static_cast<std::size_t>(16 + i * 7 % 400)));
                });
                QVERIFY2(one.Outcome.Broken.empty(), one.Outcome.Broken.c_str());
                QCOMPARE(first.Lines.size(), second.Lines.size());
                for (std::size_t i = 0; i < first.Lines.size(); ++i)
                    QVERIFY2(first.Lines[i] == second.Lines[i],
                             qPrintable(QStringLiteral("%1 lab, seed %2, line %3:\n%4\nagainst\n%5")
                                            .arg(LabName(lab))
                                            .arg(seed)
                                            .arg(i)
                                            .arg(QString::fromStdString(first.Lines[i]),
                                                 QString::fromStdString(second.Lines[i]))));
                QCOMPARE(one.WithTransfer, two.WithTransfer);
            }
        }
    }

    void randomUse_data() {
        QTest::addColumn<TLab>("lab");
        // The share of events after which a transfer runs, at least.
        QTest::addColumn<double>("transferShare");
        QTest::addRow("solutions") << TLab::Solutions << 0.02;
        QTest::addRow("dissolving") << TLab::Dissolving << 0.02;
    }
    // LABS_RANDOM_EVENTS sets the number of events per lab, LABS_RANDOM_SEED the first seed;
    // LABS_RANDOM_LOG names a file that gets every event and the bench after it, to compare two runs.
    void randomUse() {
        QFETCH(TLab, lab);
        QFETCH(double, transferShare);
        const long long total = EnvNumber("LABS_RANDOM_EVENTS", DefaultEvents);
        const auto firstSeed = static_cast<std::uint64_t>(EnvNumber("LABS_RANDOM_SEED", 1));
        const char* logName = std::getenv("LABS_RANDOM_LOG");
        std::ofstream logFile;
        if (logName && *logName)
            logFile.open(std::string(logName) + "." + LabName(lab), std::ios::out | std::ios::trunc);
        QElapsedTimer clock;
        clock.start();
        long long played = 0;
        long long withTransfer = 0;
        TCoverage coverage(lab);
        for (std::uint64_t seed = firstSeed; played < total; ++seed) {
            std::snprintf(
                CrashNote, sizeof CrashNote,
                "random use ended by a signal (a crash, or the watchdog): %s lab, LABS_RANDOM_SEED=%llu\n",
                LabName(lab), static_cast<unsigned long long>(seed));
            TRunLog log;
            const long long length = std::min<long long>(EpisodeLength, total - played);
            TEpisode episode =
                PlayEpisode(lab, seed, length, logFile.is_open() ? &log : nullptr, {}, &coverage);
            for (const std::string& line : log.Lines)
                logFile << line << '\n';
            if (!episode.Outcome.Broken.empty()) {
                std::printf("random use, %s lab: first rule broken at event %lld of the run\n", LabName(lab),
                            played + episode.Outcome.At + 1);
                logFile.flush();
                episode.Events.resize(episode.Outcome.At + 1);
                ReportFailure(lab, seed, std::move(episode.Events), episode.Outcome.Broken);
                QFAIL(episode.Outcome.Broken.c_str());
            }
            played += length;
            withTransfer += episode.WithTransfer;
        }
        std::printf(
            "random use, %s lab: %lld events from seed %llu in %.1f s, a transfer running after %lld\n",
            LabName(lab), played, static_cast<unsigned long long>(firstSeed), clock.elapsed() / 1000.0,
            withTransfer);
        const std::vector<std::string> uncovered = coverage.Uncovered();
        std::printf("coverage of the %s lab: %zu of %zu entries, %zu of %zu accepted drops\n", LabName(lab),
                    coverage.Size() - uncovered.size(), coverage.Size(),
                    coverage.Size(false) - coverage.Uncovered(false).size(), coverage.Size(false));
        for (const std::string& entry : uncovered)
            std::printf("    not covered: %s\n", entry.c_str());
        // LABS_RANDOM_COVERAGE=1 prints the whole map, with how often each entry was seen.
        if (std::getenv("LABS_RANDOM_COVERAGE")) {
            for (const std::string& entry : coverage.Uncovered(false))
                std::printf("    not covered: %s\n", entry.c_str());
            for (const auto& [entry, count] : coverage.Seen())
                std::printf("    %lld  %s\n", count, entry.c_str());
        }
        std::fflush(stdout);
        if (firstSeed == 1 && total >= CoveringEvents)
            QVERIFY2(uncovered.empty(), "the run left reachable entries of the coverage map uncovered");
        // A driver whose gestures missed their items would pass every check while doing nothing.
        QVERIFY2(static_cast<double>(withTransfer) >= transferShare * static_cast<double>(played),
                 "too few transfers ran for the run to mean much");
    }
};

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
