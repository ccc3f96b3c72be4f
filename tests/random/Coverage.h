// TCoverage: the map of what matters in a lab's random use, read from the items' reports before and after
// every step: what each kind of vessel was poured from, how each transfer ended, how dissolving ended,
// which instrument stood in or held which vessel, and which drops were accepted or refused. Each lab's
// map names the entries that random use can reach, those the default run must cover and the cells of the
// drop tables it is only steered towards.
#pragma once

#include "BenchChecks.h"
#include "UseEvent.h"

#include "bench/ItemKind.h"
#include "bench/LabNaming.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// What a source holds, as the pour rules tell sources apart.
enum class TContents {
    Empty,
    PureLiquid,
    LiquidMixture,
    Solution,
    SolutionWithSolid, // a solution with undissolved solid in it
    DrySolid,
};

TContents ContentsOf(const TItemReport& report);
const char* NameOf(TContents contents);
bool IsVessel(TItemKind kind);
bool IsInstrument(TItemKind kind);
const char* NameOf(TItemKind kind);
// The substances held, as a set of their codes' bits, and named: "water+salt", or "empty".
unsigned SubstancesOf(const TItemReport& report);
std::string Composition(unsigned substances);
std::string Composition(const TItemReport& report);

// One step of play as the map reads it: the event, the bench's reports before and after, and for a drag
// the item taken and the one under the pointer at the drop.
struct TStep {
    const TUseEvent& Event;
    bool Tick; // one tick of a tick event, or its whole wait at rest
    const std::vector<TReportedItem>& Before;
    const std::vector<TReportedItem>& After;
    const TBenchItem* Source = nullptr;
    const TBenchItem* Target = nullptr;
};

class TCoverage {
public:
    explicit TCoverage(TLab lab);

    void Observe(const TStep& step);
    void Mark(const std::string& entry);
    bool Covered(const std::string& entry) const;
    // Whether the map has the entry, reachable and not covered yet.
    bool Open(const std::string& entry) const;
    // The reachable entries not covered yet, in the map's order: those a run must cover, or those it is
    // only steered towards.
    std::vector<std::string> Uncovered(bool enforced = true) const;
    std::size_t Size(bool enforced = true) const;
    // Everything seen, the map's entries and the drops it does not name, with how often, in name order.
    std::map<std::string, long long> Seen() const { return {FSeen.begin(), FSeen.end()}; }
    // Goes up whenever an entry is seen for the first time.
    long long Version() const { return FVersion; }
    void Merge(const TCoverage& other);

    // The accepted drops the map steers towards, by the kind and contents of source and vessel.
    struct TCell {
        std::string Source, SourceHolds, Vessel, VesselHolds, Entry;
    };
    const std::vector<TCell>& Cells() const { return FCells; }

    static std::string PourEntry(TContents contents, TItemKind vessel);
    static std::string HoldsEntry(TContents contents, TItemKind vessel);
    static std::string BinEntry(TItemKind vessel);
    static std::string CompositionEntry(TItemKind vessel, const std::string& composition);
    static std::string DropEntry(TItemKind source, const std::string& sourceHolds, TItemKind vessel,
                                 const std::string& vesselHolds, bool accepted);

private:
    void Want(const std::string& entry, bool enforced = true);
    void ObserveKeys(const TStep& step);
    void ObserveVessel(const TStep& step, const TReportedItem& after, const TItemReport* before);

    std::vector<std::string> FWanted;
    std::vector<TCell> FCells;
    std::unordered_map<std::string, bool> FWantedSet; // whether a run must cover it
    std::unordered_map<std::string, long long> FSeen;
    long long FVersion = 0;
};
