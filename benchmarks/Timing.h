// Timing helpers of the bench benchmarks: a robust per-run time, the recorded services, and the
// process's resident memory.
#pragma once

#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"

#include <functional>
#include <vector>

// The median wall-clock time of one run of op, in microseconds, after a warm-up; a median, because the
// machine is shared and a few runs are always slow.
double MedianMicros(const std::function<void()>& op, int runs = 300, int warmUp = 50);

// The CPU time the calling thread has used so far, in milliseconds: what a tick costs, whatever else the
// shared machine runs.
double ThreadCpuMs();
// The middle one of the values (the upper middle of an even number).
double Median(std::vector<double> values);

// The manual clock, a sound recorder and a message recorder in force while it lives.
struct TRecordedServices {
    TManualClock clock;
    TSoundRecorder sound;
    TMessageRecorder messages;

private:
    TBenchFixture::TServices FInstalled{clock, sound, messages};
};

// What the process holds in memory now, in kilobytes (VmRSS).
long ResidentKilobytes();
// How often the calling thread has gone to sleep so far; each sleep ends in a wake-up.
long Sleeps();

// "1.23 ms (0.95 x the bare window's 1.29 ms)".
void PrintRatio(const char* what, double micros, double bareMicros);
