// The two pouring sounds, synthesised as seamless loops: every event and every modulation is laid on a
// circular timeline one loop long, so the end of the loop runs on into its start without a click.
#pragma once

#include <vector>

namespace Sounds {

constexpr int SampleRate = 22050;
constexpr int LoopSamples = SampleRate * 2; // two seconds

// A liquid being poured: a splashing stream with bubbles gurgling through it.
std::vector<double> PouringLiquid();
// A solid being poured: a dry trickle of grains.
std::vector<double> PouringSolid();

} // namespace Sounds
