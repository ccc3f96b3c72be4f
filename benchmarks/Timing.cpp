// The benchmark helpers: medians of timed runs, resident memory, printing.
#include "Timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <vector>

// Counts only the time the calling thread spends on a CPU, so waits and other threads' work are
// left out; 2 s and 500,000 ns give 2000.5.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; 15 values give the
// eighth, an even count the upper of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianMicros(const std::function<void()>& op, int runs, int warmUp) {
    for (int i = 0; i < warmUp; ++i)
        op();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        op();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    // Only the middle element has to land in its sorted place, so a full sort is spared; runs must
    // be at least 1.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

namespace {

// A "Name:   value ..." line of a status file under /proc.
long StatusField(const char* file, const QByteArray& name) {
    QFile status(QString::fromLatin1(file));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // Matching from the line's start with the colon keeps "voluntary_ctxt_switches" from finding
    // the "nonvoluntary_ctxt_switches" line.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').front().toLong();
    return -1;
}

} // namespace

long ResidentKilobytes() {
    return StatusField("/proc/self/status", "VmRSS");
}

// A running total for the calling thread, raised each time it blocks, so callers subtract two
// readings.
long Sleeps() {
    return StatusField("/proc/thread-self/status", "voluntary_ctxt_switches");
}

void PrintRatio(const char* what, double micros, double bareMicros) {
    qInfo("%s: %.1f us a run, %.2f x the bare window's %.1f us", what, micros, micros / bareMicros,
          bareMicros);
}
