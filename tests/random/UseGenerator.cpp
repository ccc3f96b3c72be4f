// The weights of the events and the draws behind them.
#include "UseGenerator.h"

#include "Coverage.h"
#include "LabDriver.h"

#include "platform/Bench.h"

#include <algorithm>

// splitmix64: the same events from the same seed with every standard library.
std::uint64_t TUseGenerator::Draw() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int TUseGenerator::Below(int n) {
    return n > 0 ? static_cast<int>(Draw() % static_cast<std::uint64_t>(n)) : 0;
}

namespace {

// What a vessel would hold once the source's contents have joined its own.
std::vector<TContents> AfterPour(TContents source, TContents vessel, bool sameLiquid) {
    const auto liquid = [](TContents c) { return c != TContents::Empty && c != TContents::DrySolid; };
    const auto solid = [](TContents c) {
        return c == TContents::Solution || c == TContents::SolutionWithSolid || c == TContents::DrySolid;
    };
    if (vessel == TContents::Empty) return {source};
    if (!liquid(source) && !liquid(vessel)) return {TContents::DrySolid};
    if (!solid(source) && !solid(vessel)) return {sameLiquid ? source : TContents::LiquidMixture};
    return {TContents::Solution, TContents::SolutionWithSolid};
}

// FNV-1a, the same on every standard library.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

} // namespace

// An entry not covered yet counts once; one of the few this seed's episode singles out counts many times,
// so that each episode goes after some of the rare ones in earnest.
int TUseGenerator::Worth(const std::string& entry) const {
    if (!FCoverage->Open(entry)) return 0;
    return (Fingerprint(entry) ^ FFocus) % 16 == 0 ? 40 : 1;
}

// Each event that would cover something new is a candidate as many times as what it would cover is worth.
std::optional<TUseEvent> TUseGenerator::Steer(const TLabDriver& driver) {
    struct TLive {
        int Number;
        const TReportedItem* Item;
        TContents Contents;
        unsigned Substances;
        std::string Composition;
    };
    std::vector<TLive> live;
    for (int number : driver.LiveItems()) {
        const TBenchItem* item = driver.ItemAt(number);
        for (const TReportedItem& r : driver.Reports())
            if (r.Item == item)
                live.push_back(
                    {number, &r, ContentsOf(r.Report), SubstancesOf(r.Report), Composition(r.Report)});
    }
    // Contents worth preparing: what some open cell wants a source or a vessel to hold.
    if (FPreparedFor != FCoverage->Version()) {
        FPreparedFor = FCoverage->Version();
        FWantedHeld.clear();
        for (const TCoverage::TCell& cell : FCoverage->Cells())
            if (FCoverage->Open(cell.Entry)) {
                ++FWantedHeld[cell.Source + " of " + cell.SourceHolds];
                ++FWantedHeld[cell.Vessel + " of " + cell.VesselHolds];
            }
    }
    const auto preparing = [this](const std::string& kind, const std::string& holds) {
        const auto found = FWantedHeld.find(kind + " of " + holds);
        return found == FWantedHeld.end() ? 0 : std::min(found->second, 4);
    };
    std::vector<std::pair<TUseEvent, int>> candidates;
    int sum = 0;
    const auto offer = [&](const TUseEvent& event, int worth) {
        if (worth <= 0) return;
        candidates.emplace_back(event, worth);
        sum += worth;
    };
    for (const TLive& vessel : live) {
        const TItemKind kind = vessel.Item->Kind;
        if (!IsVessel(kind)) continue;
        const TItemReport& v = vessel.Item->Report;
        const std::string name = NameOf(kind);
        if (v.Pouring) {
            // Let it run to its end, now and then: a long pour costs many ticks.
            int open = 0;
            for (const char* pourCase : {"full step", "source runs short", "vessel fills", "both at once"})
                open += FCoverage->Open(std::string("case: ") + pourCase + " into the " + name) ? 1 : 0;
            offer({TUse::Tick, 100, 10 + Below(150), 0}, open);
            offer({TUse::Click, vessel.Number, 0, 0}, Worth("end: click of a pour into the " + name));
            offer({TUse::Clear, driver.NextNumber(), 0, 0}, Worth("end: clear of a pour into the " + name));
            for (const TLive& other : live)
                if (other.Item->Kind == TItemKind::Balance)
                    for (const TBenchItem* held : other.Item->Report.Partners)
                        if (held == vessel.Item->Item)
                            offer({TUse::Click, other.Number, 0, 0},
                                  Worth("end: balance release of a pour into the " + name));
            continue;
        }
        if (v.Dissolving)
            for (const char* end : {"to exactly zero", "up to saturation", "finishing after its transfer"})
                offer({TUse::Tick, 100, 20 + Below(100), 0},
                      Worth(std::string("dissolving: ") + end + " in the " + name));
        if (v.Dissolving || !v.Partners.empty())
            offer({TUse::DragToBin, vessel.Number, 0, 0}, Worth(TCoverage::BinEntry(kind)));
        for (const TLive& source : live) {
            if (source.Number == vessel.Number) continue;
            const TItemKind sourceKind = source.Item->Kind;
            const TItemReport& s = source.Item->Report;
            if (IsInstrument(sourceKind)) {
                // A vessel goes onto the balance; the rod and the pycnometer go into the vessel.
                if (s.Partners.empty())
                    offer(sourceKind == TItemKind::Balance
                              ? TUseEvent{TUse::Drag, vessel.Number, source.Number, 0}
                              : TUseEvent{TUse::Drag, source.Number, vessel.Number, 0},
                          2 * Worth(std::string("instrument: the ") + NameOf(sourceKind) + " with the " +
                                    name));
                continue;
            }
            if (sourceKind == TItemKind::WastesBox || s.Pouring || source.Contents == TContents::Empty)
                continue;
            int worth = 2 * Worth(TCoverage::PourEntry(source.Contents, kind));
            for (TContents after :
                 AfterPour(source.Contents, vessel.Contents, source.Substances == vessel.Substances))
                worth += Worth(TCoverage::HoldsEntry(after, kind));
            const std::string after = Composition(source.Substances | vessel.Substances);
            worth += Worth(TCoverage::CompositionEntry(kind, after));
            if (after != vessel.Composition) worth += preparing(name, after);
            worth += 3 * Worth(TCoverage::DropEntry(sourceKind, source.Composition, kind, vessel.Composition,
                                                    true));
            offer({TUse::Drag, source.Number, vessel.Number, 0}, worth);
        }
    }
    if (candidates.empty()) return std::nullopt;
    int pick = Below(sum);
    for (const auto& [event, worth] : candidates) {
        if (pick < worth) return event;
        pick -= worth;
    }
    return std::nullopt;
}

TUseEvent TUseGenerator::Next(const TLabDriver& driver) {
    if (FCoverage && Below(3) == 0)
        if (const std::optional<TUseEvent> steered = Steer(driver)) return *steered;
    const std::vector<int> live = driver.LiveItems();
    const int items = static_cast<int>(live.size());
    const auto anyItem = [&] { return live[static_cast<std::size_t>(Below(items))]; };
    const std::vector<int> menu = driver.MenuChoices();
    // New items come often on a thin bench and seldom on a crowded one; a crowded one is thrown away more.
    const int menuWeight = menu.empty() ? 0 : items < 4 ? 200 : items < 14 ? 60 : 5;
    const int binWeight = items < 10 ? 30 : 90;
    struct TWeight {
        TUse Use;
        int Weight;
    };
    const TWeight weights[] = {
        {TUse::Tick, 400},
        {TUse::Drag, 220},
        {TUse::Move, 110},
        {TUse::Menu, menuWeight},
        {TUse::DragToBin, binWeight},
        {TUse::CancelDrag, 30},
        {TUse::Click, 60},
        {TUse::DoubleClick, 20},
        {TUse::RightClick, 10},
        {TUse::Clear, 3},
        {TUse::Scroll, 10},
        {TUse::Keys, 40},
        {TUse::Touch, 30},
        {TUse::SaveOpen, 5},
    };
    int sum = 0;
    for (const TWeight& w : weights)
        sum += w.Weight;
    int pick = Below(sum);
    TUse use = TUse::Tick;
    for (const TWeight& w : weights) {
        if (pick < w.Weight) {
            use = w.Use;
            break;
        }
        pick -= w.Weight;
    }

    TUseEvent event;
    event.Use = use;
    switch (use) {
    case TUse::Menu:
        event.A = menu[static_cast<std::size_t>(Below(static_cast<int>(menu.size())))];
        event.B = driver.NextNumber();
        break;
    case TUse::Move:
        event.A = anyItem();
        event.B = Below(driver.Bench().ClientWidth() * 5 / 4);
        event.C = Below(driver.Bench().ClientHeight() * 5 / 4);
        break;
    case TUse::Drag:
    case TUse::CancelDrag:
        event.A = anyItem();
        event.B = anyItem();
        // Now and then the clock goes on while the pointer rests over the target.
        event.C = Below(10) == 0 ? 1 + Below(5) : 0;
        break;
    case TUse::DragToBin:
    case TUse::Click:
    case TUse::DoubleClick:
    case TUse::RightClick:
        event.A = anyItem();
        break;
    case TUse::Clear:
        event.A = driver.NextNumber();
        break;
    case TUse::Scroll:
        // Back to the top left as often as anywhere else, as a pupil goes back to where things stand.
        if (Below(2) == 0) {
            event.A = Below(driver.Bench().ExtentWidth());
            event.B = Below(driver.Bench().ExtentHeight());
        }
        break;
    case TUse::Keys:
        event.A = anyItem();
        event.B = Below(6);
        event.C = event.B == 0 ? Below(8) : Below(4);
        break;
    case TUse::Touch:
        event.A = anyItem();
        event.B = Below(4);
        event.C = event.B == 2 ? anyItem() : Below(4);
        break;
    case TUse::SaveOpen:
        break;
    case TUse::Tick:
        event.A = Below(3) == 0 ? 50 : 100;
        // Now and then a longer wait, so that transfers also run to their end.
        // A very long one now and then lets a bottle or a box run dry or a vessel fill.
        event.B = Below(8) == 0 ? 2 + Below(120) : Below(60) == 0 ? 200 + Below(500) : 1;
        break;
    }
    return event;
}
