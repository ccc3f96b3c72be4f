// TUseGenerator: random events for a lab window, seeded, weighted towards what makes things happen: many
// ticks, drags between items, and new items while the bench is thin. Given a coverage map, it steers one
// event in three towards what the map has not seen yet: a drop that pours what no vessel of that kind was
// poured from or makes contents it never held, an instrument not yet put to a vessel, a transfer ended a
// way it never ended, a pour left to run to its end.
#pragma once

#include "UseEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

class TCoverage;
class TLabDriver;

class TUseGenerator {
public:
    explicit TUseGenerator(std::uint64_t seed, const TCoverage* coverage = nullptr)
        : FState(seed), FCoverage(coverage), FFocus(seed * 0x9E3779B97F4A7C15ull) {}

    // The next event for the bench as the driver has it now.
    TUseEvent Next(const TLabDriver& driver);

private:
    std::uint64_t Draw();
    int Below(int n); // 0 to n - 1
    std::optional<TUseEvent> Steer(const TLabDriver& driver);
    int Worth(const std::string& entry) const;

    std::uint64_t FState;
    const TCoverage* FCoverage;
    std::uint64_t FFocus;
    // What some open cell of the map wants an item to hold, as "beaker of water+salt", by how many cells;
    // worked out again whenever the map has seen something new.
    std::unordered_map<std::string, int> FWantedHeld;
    long long FPreparedFor = -1;
};
