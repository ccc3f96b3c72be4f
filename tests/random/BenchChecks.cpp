// The bench rules, one after another; the first broken one is told with the item and figures that break it.
#include "BenchChecks.h"

#include "bench/BenchItem.h"
#include "platform/Bench.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace {

// Rounding over a few thousand steps stays far below these; a fault does not.
constexpr long double VolumeTolerance = 1e-9L; // ml
constexpr long double GramTolerance = 1e-6L;   // g

// The place in the table is the substance code, so the order here must match the slots of Grams,
// Issued and Binned. A code past the end gives "?", so that a message can still be put together.
const char* SubstanceName(std::size_t code) {
    static const char* const names[] = {"nothing", "water", "ethanol",        "iodine",
                                        "salt",    "sugar", "copper sulfate", "chalk"};
    return code < 8 ? names[code] : "?";
}

// Twelve digits let a message show a difference close to the tolerances: 100.00001 is written in
// full, where the stream's default of six would write 100.
std::string Figure(long double value) {
    std::ostringstream out;
    out.precision(12);
    out << static_cast<double>(value);
    return out.str();
}

// Compares addresses and reads nothing through the item, so it can be asked about an item that is
// already destroyed.
bool OnBench(const TBench& bench, const TBenchItem* item) {
    const auto& controls = bench.Controls();
    return std::find(controls.begin(), controls.end(), item) != controls.end();
}

// Null means that the item gave no report, which is not by itself a fault; callers have to allow
// for it. The pointer leads into the given vector and lasts as long as that does.
const TItemReport* ReportOf(const std::vector<TReportedItem>& reports, const TBenchItem* item) {
    for (const TReportedItem& r : reports)
        if (r.Item == item) return &r.Report;
    return nullptr;
}

bool Names(const TItemReport& report, const TBenchItem* item) {
    return std::find(report.Partners.begin(), report.Partners.end(), item) != report.Partners.end();
}

// The rules come one after another and the first broken one ends the check. Only the undissolved
// part of a solid adds to Total: with Liquid 80, Undissolved 5 and Solid 12, Total must be 85, and
// the other 7 of the solid count as dissolved.
std::string CheckVolumes(const TBench& bench, const TBenchItem* item, const TItemReport& r) {
    // A lambda, so that the search and the demangling in Describe are paid for only when a rule is
    // broken.
    const auto who = [&] { return Describe(bench, item); };
    if (!r.HasVolumes) return {};
    const long double figures[] = {r.Total, r.Liquid, r.Undissolved, r.Solid, r.Ethanol};
    const char* names[] = {"Total", "Liquid", "Undissolved", "Solid", "Ethanol"};
    for (int i = 0; i < 5; ++i)
        if (figures[i] < -VolumeTolerance)
            return std::string("negative volume: ") + who() + " " + names[i] + " " + Figure(figures[i]);
    if (r.Total > r.Capacity + VolumeTolerance)
        return "over capacity: " + who() + " Total " + Figure(r.Total) + " of " + Figure(r.Capacity);
    if (std::fabs(r.Total - (r.Liquid + r.Undissolved)) > VolumeTolerance)
        return "Total is not Liquid + Undissolved: " + who() + " " + Figure(r.Total) + " against " +
               Figure(r.Liquid) + " + " + Figure(r.Undissolved);
    if (r.Ethanol > r.Liquid + VolumeTolerance)
        return "Ethanol over Liquid: " + who() + " " + Figure(r.Ethanol) + " in " + Figure(r.Liquid);
    if (r.Undissolved > r.Solid + VolumeTolerance)
        return "Undissolved over Solid: " + who() + " " + Figure(r.Undissolved) + " of " + Figure(r.Solid);
    return {};
}

std::string CheckMass(const TBench& bench, const TBenchItem* item, const TItemReport& r) {
    const auto who = [&] { return Describe(bench, item); };
    // Stands before the HasMass test, so that an item which tells no mass still has its holdings
    // checked.
    for (std::size_t code = 1; code < r.Grams.size(); ++code)
        if (r.Grams[code] < -GramTolerance)
            return "negative holding: " + who() + " " + SubstanceName(code) + " " + Figure(r.Grams[code]) +
                   " g";
    if (!r.HasMass) return {};
    // With GlassMass 50, 20 g of water and 5 g of salt, Mass must be 75 to within the tolerance.
    long double held = r.GlassMass;
    for (long double g : r.Grams)
        held += g;
    if (std::fabs(r.Mass - held) > GramTolerance)
        return "Mass is not glass + contents: " + who() + " Mass " + Figure(r.Mass) + " against " +
               Figure(held);
    return {};
}

// Takes the reports of the whole bench, since a link can be judged only from both of its ends.
std::string CheckPartners(const TBench& bench, const std::vector<TReportedItem>& reports,
                          const TReportedItem& item) {
    const auto who = [&] { return Describe(bench, item.Item); };
    for (const TBenchItem* partner : item.Report.Partners) {
        // Must come before anything else is done with the partner: Describe reads the type through
        // the pointer, which needs a living object. For that reason the message names the holder
        // alone.
        if (!OnBench(bench, partner))
            return "partner gone: " + who() + " names an item no longer on the bench";
        // A partner that gives no report cannot be asked for its side of the link, so it passes
        // here.
        const TItemReport* other = ReportOf(reports, partner);
        if (other && !Names(*other, item.Item))
            return "partners not mutual: " + who() + " names " + Describe(bench, partner) +
                   ", which does not name it";
    }
    if (item.Report.Busy && item.Report.Partners.empty()) return "busy without a partner: " + who();
    // A balance reads what the vessel on it weighs, and nothing without one.
    if (item.Report.HasReading) {
        // Only the first partner is weighed. With no partner, or one without a mass, the expected
        // reading is 0, so a reading of 75 left behind by a vessel taken away is told as wrong.
        const TItemReport* weighed =
            item.Report.Partners.empty() ? nullptr : ReportOf(reports, item.Report.Partners.front());
        const long double mass = weighed && weighed->HasMass ? weighed->Mass : 0;
        if (std::fabs(item.Report.Reading - mass) > GramTolerance)
            return "reading wrong: " + who() + " reads " + Figure(item.Report.Reading) + " g where " +
                   Figure(mass) + " g stand on it";
    }
    // HasTimer and working must agree both ways: a timer with nothing to do is as much a fault as
    // work that no timer would carry on.
    const bool working = item.Report.Pouring || item.Report.Dissolving || item.Report.Stirring;
    const auto figures = [&] {
        const TItemReport& r = item.Report;
        return " (Total " + Figure(r.Total) + ", Liquid " + Figure(r.Liquid) + ", Undissolved " +
               Figure(r.Undissolved) + ", Solid " + Figure(r.Solid) + ")";
    };
    if (item.Report.HasTimer && !working) return "timer without work: " + who() + figures();
    if (!item.Report.HasTimer && working) return "work without a timer: " + who() + figures();
    return {};
}

} // namespace

// The reports hold plain pointers to the items, so they serve to inspect items only while those
// live; afterwards the pointers are good for comparing addresses.
std::vector<TReportedItem> ReportAll(const TBench& bench) {
    std::vector<TReportedItem> reports;
    reports.reserve(bench.Controls().size());
    for (const TGraphicControl* control : bench.Controls()) {
        // Controls may hold things that are no bench items; these are passed over, so a place in
        // the reports can differ from the place that Describe tells.
        const auto* item = dynamic_cast<const TBenchItem*>(control);
        if (!item) continue;
        TReportedItem entry;
        entry.Item = item;
        entry.Kind = item->Kind();
        if (item->Inspect(entry.Report)) reports.push_back(std::move(entry));
    }
    return reports;
}

// The item must be alive, for typeid looks at the object itself. The number counts from 0 among
// all controls, so the third one is #2, and an item that is not among them gets #-1.
std::string Describe(const TBench& bench, const TBenchItem* item) {
    int status = 0;
    // __cxa_demangle hands over a buffer from malloc, which has to go back through free, not
    // delete. When it fails, status is not 0 and the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*item).name(), nullptr, nullptr, &status), std::free);
    const auto& controls = bench.Controls();
    const auto at = std::find(controls.begin(), controls.end(), item);
    return std::string(status == 0 ? name.get() : typeid(*item).name()) + " #" +
           std::to_string(at == controls.end() ? -1 : at - controls.begin());
}

// The reports must be taken from the bench as it stands now, since their pointers are looked up
// among its controls. Rules for single items come first; timers, sound and matter need the sums
// over all reports and so come after the loop.
std::string CheckBench(const TBench& bench, const std::vector<TReportedItem>& reports,
                       const TMatterLedger& ledger, const TServicesSeen& services) {
    if (bench.Dragging()) return "drag left running";
    if (!bench.FocusRects().empty()) return "focus rectangle left on the bench";
    for (const std::string& text : services.Messages)
        if (text == "No more Timers" || text.find("not loaded") != std::string::npos)
            return "unexpected message: " + text;

    std::array<long double, 8> held{};
    int timers = 0;
    bool pouring = false;
    for (const TReportedItem& item : reports) {
        // The list is built before the loop runs, so all three checks are carried out for an item;
        // their order decides which broken rule is told.
        for (const std::string& broken :
             {CheckVolumes(bench, item.Item, item.Report), CheckMass(bench, item.Item, item.Report),
              CheckPartners(bench, reports, item)})
            if (!broken.empty()) return broken;
        for (std::size_t code = 0; code < held.size(); ++code)
            held[code] += item.Report.Grams[code];
        timers += item.Report.HasTimer ? 1 : 0;
        pouring = pouring || item.Report.Pouring;
    }
    // The counts must be equal: 2 running with 1 held means a timer outlived its work, and 1
    // running with 2 held means an item counts on a timer that is not there.
    if (services.RunningTimers != timers)
        return "timers not owned: " + std::to_string(services.RunningTimers) + " running, " +
               std::to_string(timers) + " held by items";
    // Only pouring sounds: neither stirring nor dissolving after the pouring has ended.
    if (services.SoundPlaying && !pouring) return "sound with nothing pouring";

    // For each substance, bench and bin together must give what was issued: of 100 g of water with
    // 30 g binned, 70 g must still be on the bench. Code 0 is no substance and is left out.
    for (std::size_t code = 1; code < held.size(); ++code) {
        const long double accounted = held[code] + ledger.Binned[code];
        if (std::fabs(accounted - ledger.Issued[code]) > GramTolerance)
            return std::string("matter not conserved: ") + SubstanceName(code) + " on the bench " +
                   Figure(held[code]) + " g + in the bin " + Figure(ledger.Binned[code]) +
                   " g, from the menu " + Figure(ledger.Issued[code]) + " g";
    }
    return {};
}
