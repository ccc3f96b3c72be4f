// Synthesis of the pouring sounds from noise and short resonant events, with a fixed seed so that a
// run of the generator always writes the same files.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sounds {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int N = LoopSamples;

// A small generator of its own, so the sounds do not depend on a library's random distributions.
class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : FState(seed) {}
    double Uniform() { // [0, 1)
        FState ^= FState >> 12;
        FState ^= FState << 25;
        FState ^= FState >> 27;
        return double((FState * 0x2545F4914F6CDD1DULL) >> 11) / 9007199254740992.0;
    }
    double Between(double low, double high) { return low + (high - low) * Uniform(); }
    double Noise() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t FState;
};

double Seconds(int samples) {
    return double(samples) / SampleRate;
}

// A slow swell with a whole number of cycles per loop, between 1 - depth and 1.
double Swell(int i, int cyclesA, int cyclesB, double depth) {
    const double t = double(i) / N;
    const double v = 0.5 + 0.3 * std::sin(2 * Pi * cyclesA * t) + 0.2 * std::sin(2 * Pi * cyclesB * t + 1.3);
    return 1.0 - depth * std::clamp(v, 0.0, 1.0);
}

// Band-limited noise that repeats every loop: the same noise is fed three times through the filters and
// the last pass kept, by which time the filters' memory of the start has died away.
std::vector<double> LoopedNoise(TRandom& random, double lowCutHz, double highCutHz) {
    std::vector<double> white(N);
    for (double& w : white)
        w = random.Noise();
    const double aLow = 1.0 - std::exp(-2 * Pi * highCutHz / SampleRate);
    const double aHigh = std::exp(-2 * Pi * lowCutHz / SampleRate);
    double low1 = 0, low2 = 0, highIn = 0, highOut = 0;
    std::vector<double> out(N);
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < N; ++i) {
            low1 += aLow * (white[i] - low1);
            low2 += aLow * (low1 - low2);
            highOut = aHigh * (highOut + low2 - highIn);
            highIn = low2;
            out[i] = highOut;
        }
    return out;
}

void Normalise(std::vector<double>& samples, double peak) {
    double top = 0;
    for (double s : samples)
        top = std::max(top, std::abs(s));
    if (top > 0)
        for (double& s : samples)
            s *= peak / top;
}

// Adds one decaying, gliding tone (a bubble or a grain) starting at sample 'start', wrapping round.
void AddResonance(std::vector<double>& out, int start, double amplitude, double hz, double glide,
                  double decaySeconds, double attackSeconds) {
    const int length = int(decaySeconds * 7 * SampleRate);
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        const double t = Seconds(i);
        const double attack = std::min(1.0, t / attackSeconds);
        const double f = hz * (1.0 + glide * t / decaySeconds);
        phase += 2 * Pi * f / SampleRate;
        out[std::size_t((start + i) % N)] +=
            amplitude * attack * std::exp(-t / decaySeconds) * std::sin(phase);
    }
}

} // namespace

std::vector<double> PouringLiquid() {
    TRandom random(0x6c6971756964ULL);
    std::vector<double> out(N, 0.0);

    // The stream's splashing hiss, swelling and falling a little as the pour wavers.
    const std::vector<double> splash = LoopedNoise(random, 250, 2500);
    for (int i = 0; i < N; ++i)
        out[i] += 0.9 * splash[i] * Swell(i, 3, 7, 0.5);

    // Bubbles: rising, quickly damped tones, most of them low and full, now and then a small high one.
    for (int b = 0; b < 90; ++b) {
        const int start = int(random.Uniform() * N);
        const double hz = 260.0 * std::pow(2.0, random.Between(0.0, 2.2));
        const double decay = random.Between(0.006, 0.02) * 500.0 / hz + 0.003;
        AddResonance(out, start, random.Between(0.25, 1.0), hz, random.Between(0.1, 0.5), decay, 0.0015);
    }
    // A gurgle: bursts of bubbles close together, where air gets past the stream.
    for (int g = 0; g < 6; ++g) {
        const int centre = int(random.Uniform() * N);
        for (int b = 0; b < 6; ++b) {
            const int start = (centre + int(random.Between(0, 0.08) * SampleRate)) % N;
            const double hz = random.Between(180, 420);
            AddResonance(out, start, random.Between(0.5, 1.0), hz, random.Between(0.2, 0.6), 0.018, 0.002);
        }
    }
    Normalise(out, 0.45);
    return out;
}

std::vector<double> PouringSolid() {
    TRandom random(0x736f6c6964ULL);
    std::vector<double> out(N, 0.0);

    // A soft sandy hiss under the grains.
    const std::vector<double> hiss = LoopedNoise(random, 2000, 7000);
    for (int i = 0; i < N; ++i)
        out[i] += 0.6 * hiss[i] * Swell(i, 4, 9, 0.6);

    // Grains striking: very short, bright ticks, their number rising and falling with the trickle.
    for (int g = 0; g < 2600; ++g) {
        const int start = int(random.Uniform() * N);
        if (random.Uniform() > Swell(start, 2, 5, 0.7)) continue;
        const double hz = random.Between(1800, 7500);
        const double amplitude = std::pow(random.Uniform(), 2.0) + 0.05;
        AddResonance(out, start, amplitude, hz, random.Between(-0.2, 0.2), random.Between(0.0003, 0.0012),
                     0.0001);
    }
    Normalise(out, 0.4);
    return out;
}

} // namespace Sounds
