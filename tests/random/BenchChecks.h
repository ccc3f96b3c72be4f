// The rules every bench must keep after every event, read through the items' own reports: volumes within
// capacity and consistent, masses that add up, partners that name each other, no work without a timer
// and no timer or sound without work, and matter neither lost nor made.
#pragma once

#include "bench/ItemKind.h"
#include "bench/ItemReport.h"

#include <array>
#include <string>
#include <vector>

class TBench;
class TBenchItem;

// Grams of each substance, by code, that came onto the bench from the menu and that went into the bin.
struct TMatterLedger {
    std::array<long double, 8> Issued{};
    std::array<long double, 8> Binned{};
    void Reset() { *this = TMatterLedger(); }
};

struct TReportedItem {
    const TBenchItem* Item = nullptr;
    TItemKind Kind = TItemKind::WastesBox; // to name it once it is gone
    TItemReport Report;
};

// Every item on the bench that reports itself, in stacking order.
std::vector<TReportedItem> ReportAll(const TBench& bench);

// The class of an item and its place on the bench, for messages.
std::string Describe(const TBench& bench, const TBenchItem* item);

struct TServicesSeen {
    int RunningTimers = 0;
    bool SoundPlaying = false;
    std::vector<std::string> Messages; // shown since the last check
};

// The first rule broken, as "rule: details", or empty when all hold.
std::string CheckBench(const TBench& bench, const std::vector<TReportedItem>& reports,
                       const TMatterLedger& ledger, const TServicesSeen& services);
