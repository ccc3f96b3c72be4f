// The coverage map: each lab's entries, and how a step between two reports of the bench marks them.
#include "Coverage.h"

#include "DropCells.h"

#include <algorithm>

namespace {

// Below this a volume is gone; exact zeros are told apart where the rules fix them.
constexpr long double Gone = 1e-9L; // ml

// The index is the substance code, also used as the bit number in SubstancesOf. The names become
// part of the entries, which are compared as text, so a name changed here changes the keys of the
// map.
const char* const SubstanceNames[] = {"",     "water", "ethanol",        "iodine",
                                      "salt", "sugar", "copper sulfate", "chalk"};

// The mask 0x6 takes away bits 1 and 2, water and ethanol, and whatever is left is a solid. Water
// with salt is 0x12, which leaves 0x10, so a solid is held.
bool HoldsSolid(const TItemReport& r) {
    return (SubstancesOf(r) & ~0x6u) != 0;
}

// Null tells that the item is not in that report of the bench; comparing Before with After this
// way shows what has gone or is new. The pointer leads into the vector given.
const TReportedItem* Find(const std::vector<TReportedItem>& reports, const TBenchItem* item) {
    for (const TReportedItem& r : reports)
        if (r.Item == item) return &r;
    return nullptr;
}

// The partner a receiving vessel pours from: the one that is no instrument.
const TReportedItem* PouringFrom(const std::vector<TReportedItem>& reports, const TItemReport& vessel) {
    for (const TBenchItem* partner : vessel.Partners)
        if (const TReportedItem* found = Find(reports, partner); found && !IsInstrument(found->Kind))
            return found;
    return nullptr;
}

// The constructor goes through these vessels to build the map, so a vessel missing here gets no
// entries of its own.
std::vector<TItemKind> VesselsOf(TLab lab) {
    if (lab == TLab::Solutions) return {TItemKind::Glass250ml, TItemKind::Cylinder100ml};
    return {TItemKind::Tube, TItemKind::Cylinder10ml};
}

// These words are spelled again where ObserveVessel marks them. The two must agree to the letter,
// or the wanted entry stays uncovered for good; the same holds for Ends.
const char* const PourCases[] = {"full step", "source runs short", "vessel fills", "both at once"};
const char* const Ends[] = {"click", "balance release", "clear"};

} // namespace

// Volumes are measured against Gone, while substances count from any amount above zero. Liquid 50
// with water and salt is a solution while Undissolved is at most Gone, and a solution with solid
// above that. Solid grams without liquid and without a Total above Gone count as empty.
TContents ContentsOf(const TItemReport& r) {
    const bool liquid = r.Liquid > Gone;
    const bool solid = HoldsSolid(r);
    if (!liquid) return solid && r.Total > Gone ? TContents::DrySolid : TContents::Empty;
    if (!solid) return r.Grams[1] > 0 && r.Grams[2] > 0 ? TContents::LiquidMixture : TContents::PureLiquid;
    return r.Undissolved > Gone ? TContents::SolutionWithSolid : TContents::Solution;
}

// The text goes into the entries. There is no default case, so a compiler can warn when a new
// value is left without a name.
const char* NameOf(TContents contents) {
    switch (contents) {
    case TContents::Empty:
        return "nothing";
    case TContents::PureLiquid:
        return "pure liquid";
    case TContents::LiquidMixture:
        return "mixture of liquids";
    case TContents::Solution:
        return "solution";
    case TContents::SolutionWithSolid:
        return "solution with undissolved solid";
    case TContents::DrySolid:
        return "dry solid";
    }
    return "?";
}

// Covers the vessels of both labs, as VesselsOf lists them; a new vessel has to be added in both
// places.
bool IsVessel(TItemKind kind) {
    return kind == TItemKind::Glass250ml || kind == TItemKind::Cylinder100ml || kind == TItemKind::Tube ||
           kind == TItemKind::Cylinder10ml;
}

// PouringFrom relies on this to tell the source of a pour from whatever else is a partner of the
// vessel, so an instrument left out here could be taken for the source.
bool IsInstrument(TItemKind kind) {
    return kind == TItemKind::Rod || kind == TItemKind::Pycnometer || kind == TItemKind::Balance;
}

// Kinds that stand for a substance are asked about first and come down to "bottle" or "box" by
// their state. Which substance it is comes from the composition beside the name, as in "bottle of
// water".
const char* NameOf(TItemKind kind) {
    if (const TSubstance* substance = SubstanceOfKind(kind))
        return substance->State == TMatterState::Liquid ? "bottle" : "box";
    switch (kind) {
    case TItemKind::WastesBox:
        return "bin";
    case TItemKind::Rod:
        return "rod";
    case TItemKind::Glass250ml:
        return "beaker";
    case TItemKind::Cylinder100ml:
        return "100 ml cylinder";
    case TItemKind::Balance:
        return "balance";
    case TItemKind::Pycnometer:
        return "pycnometer";
    case TItemKind::Tube:
        return "tube";
    case TItemKind::Cylinder10ml:
        return "10 ml cylinder";
    default:
        return "?";
    }
}

// One bit for each code with any amount above zero, however small, so Gone plays no part. Water
// and sugar give 2 + 32 = 34; bit 0 is never set.
unsigned SubstancesOf(const TItemReport& r) {
    unsigned substances = 0;
    for (std::size_t code = 1; code < r.Grams.size(); ++code)
        if (r.Grams[code] > 0) substances |= 1u << code;
    return substances;
}

// Goes by rising code, so the same set gives the same text whatever order things were poured in:
// 34 becomes "water+sugar". No bits at all give "empty", never an empty string.
std::string Composition(unsigned substances) {
    std::string out;
    for (unsigned code = 1; code < 8; ++code)
        if (substances & (1u << code)) out += (out.empty() ? "" : "+") + std::string(SubstanceNames[code]);
    return out.empty() ? "empty" : out;
}

std::string Composition(const TItemReport& r) {
    return Composition(SubstancesOf(r));
}

// Wanting and marking both go through this builder, as they do through the ones below for bin and
// contents, which keeps the two spellings the same.
std::string TCoverage::PourEntry(TContents contents, TItemKind vessel) {
    return std::string("pour: ") + NameOf(contents) + " into the " + NameOf(vessel);
}

std::string TCoverage::BinEntry(TItemKind vessel) {
    return std::string("end: bin of the ") + NameOf(vessel) + " with what stands or dissolves in it";
}

std::string TCoverage::CompositionEntry(TItemKind vessel, const std::string& composition) {
    return std::string("holds: the ") + NameOf(vessel) + " of " + composition;
}

std::string TCoverage::HoldsEntry(TContents contents, TItemKind vessel) {
    return std::string("holds: the ") + NameOf(vessel) + " " + NameOf(contents);
}

// An accepted cell reads like "drop: bottle of water onto the beaker of empty, accepted". The
// constructor cuts such cells apart at these very words, so the wording here and the cutting there
// have to change together.
std::string TCoverage::DropEntry(TItemKind source, const std::string& sourceHolds, TItemKind vessel,
                                 const std::string& vesselHolds, bool accepted) {
    return std::string("drop: ") + NameOf(source) + " of " + sourceHolds + " onto the " + NameOf(vessel) +
           " of " + vesselHolds + (accepted ? ", accepted" : ", refused");
}

// Entries no random use can reach are left out of the map, each for the reason told beside it.
TCoverage::TCoverage(TLab lab) {
    for (TItemKind vessel : VesselsOf(lab)) {
        const bool tube = vessel == TItemKind::Tube;
        const bool small = vessel == TItemKind::Cylinder10ml;
        const bool cylinder = vessel == TItemKind::Cylinder100ml || small;
        for (TContents contents : {TContents::PureLiquid, TContents::LiquidMixture, TContents::Solution,
                                   TContents::SolutionWithSolid, TContents::DrySolid}) {
            const bool solid = contents == TContents::SolutionWithSolid || contents == TContents::DrySolid;
            // The two conditions below work out so: the beaker gets all five contents in both; the
            // 100 ml cylinder gets pure liquid, mixture and solution; the 10 ml cylinder pure
            // liquid alone. The tube is poured pure liquid and dry solid, but may also hold a
            // solution, with or without solid, since that comes about inside it.
            const bool pure = contents == TContents::PureLiquid || contents == TContents::DrySolid;
            // The cylinders measure liquids: no solid comes into one. The 10 ml cylinder takes only pure
            // liquid, and the tube only what bottles, boxes and the 10 ml cylinder hold: pure substances.
            if (!(cylinder && solid) && !(small && contents != TContents::PureLiquid) && !(tube && !pure))
                Want(PourEntry(contents, vessel));
            // Water and ethanol never meet in the tube.
            if (!(cylinder && solid) && !(small && contents != TContents::PureLiquid) &&
                !(tube && contents == TContents::LiquidMixture))
                Want(HoldsEntry(contents, vessel));
        }
        for (const char* pourCase : PourCases)
            Want(std::string("case: ") + pourCase + " into the " + NameOf(vessel));
        for (const char* end : Ends)
            // Only the solutions lab has a balance.
            if (lab == TLab::Solutions || std::string(end) != "balance release")
                Want(std::string("end: ") + end + " of a pour into the " + NameOf(vessel));
        // A vessel is taken up only when nothing pours into or out of it; what ends with it then is what
        // stands in it. Nothing stands in the 10 ml cylinder, and a tube with its rod cannot be taken up.
        if (!small) Want(BinEntry(vessel), !tube);
        // ObserveVessel does not ask which vessel it has when it marks saturation or a late
        // finish. For the beaker such marks are counted as seen, but as they are not wanted here
        // they neither help nor hurt the coverage.
        if (!cylinder) {
            Want(std::string("dissolving: to exactly zero in the ") + NameOf(vessel));
            if (tube) {
                Want(std::string("dissolving: up to saturation in the ") + NameOf(vessel));
                Want(std::string("dissolving: finishing after its transfer in the ") + NameOf(vessel));
            }
        }
        // The rod goes into the tube only, in the dissolving lab.
        for (TItemKind instrument : {TItemKind::Rod, TItemKind::Pycnometer, TItemKind::Balance})
            if (lab == TLab::Solutions || (instrument == TItemKind::Rod && tube))
                Want(std::string("instrument: the ") + NameOf(instrument) + " with the " + NameOf(vessel));
    }
    for (const std::string& entry : HeldCompositions(lab))
        Want(entry);
    // The keyboard's ways to what the mouse does.
    for (const char* keys : {"a pour started by Return", "a pour stopped by Space", "thrown away by Return",
                             "thrown away by Delete"})
        Want(std::string("keys: ") + keys);
    for (const char* touch :
         {"a pour started by a held finger", "a pour stopped by a tap", "thrown away by a held finger"})
        Want(std::string("touch: ") + touch);
    for (const char* file :
         {"a bench saved and opened while something pours", "a bench saved and opened at rest"})
        Want(std::string("file: ") + file);
    // Every accepted cell is steered for; each source's contents and each vessel's contents before must
    // be accepted at least once, which a default run reaches where all the cells together it may not.
    for (const std::string& cell : AcceptedDrops(lab)) {
        Want(cell, false);
        // In "drop: bottle of water onto the beaker of empty, accepted" this is found at 21. The
        // next " of " is sought from there, to pass over the one in the source, and is found at
        // 37. The fixed steps are the lengths of the words: 6 for "drop: ", 10 for " onto the ", 4
        // for " of ".
        const std::size_t onto = cell.find(" onto the ");
        const std::size_t of = cell.find(" of ", onto);
        const std::string vessel = cell.substr(onto + 10, of - onto - 10);
        const std::string source = cell.substr(6, onto - 6);
        const std::string before = cell.substr(of + 4, cell.rfind(", accepted") - of - 4);
        // Many cells lead to the same two entries; Want keeps the first and drops the repeats.
        Want("accepted: " + source + " onto the " + vessel);
        Want("accepted: a drop onto the " + vessel + " of " + before);
        const std::size_t sourceOf = source.find(" of ");
        // Keeps the cell in pieces beside its full text: "bottle", "water", "beaker" and "empty"
        // for the example above.
        FCells.push_back({source.substr(0, sourceOf), source.substr(sourceOf + 4), vessel, before, cell});
    }
}

// The first call for an entry settles whether it is enforced; a later one with another flag
// changes nothing. FWanted keeps the order of asking, FWantedSet the flag and the quick look-up.
void TCoverage::Want(const std::string& entry, bool enforced) {
    if (FWantedSet.emplace(entry, enforced).second) FWanted.push_back(entry);
}

// Takes any entry, wanted or not. The version goes up only at the first sighting, so an unchanged
// version means that no new entry was marked.
void TCoverage::Mark(const std::string& entry) {
    if (++FSeen[entry] == 1) ++FVersion;
}

bool TCoverage::Covered(const std::string& entry) const {
    return FSeen.count(entry) != 0;
}

// False has two meanings, already covered or not wanted at all, so it cannot stand in for Covered.
bool TCoverage::Open(const std::string& entry) const {
    return FWantedSet.count(entry) != 0 && !Covered(entry);
}

// Lists in the order the entries were wanted. The look-up with at cannot fail, since Want puts an
// entry into the set before it lists it.
std::vector<std::string> TCoverage::Uncovered(bool enforced) const {
    std::vector<std::string> uncovered;
    for (const std::string& entry : FWanted)
        if (FWantedSet.at(entry) == enforced && !Covered(entry)) uncovered.push_back(entry);
    return uncovered;
}

std::size_t TCoverage::Size(bool enforced) const {
    return static_cast<std::size_t>(std::count_if(
        FWantedSet.begin(), FWantedSet.end(), [&](const auto& entry) { return entry.second == enforced; }));
}

// Adds up the sightings and leaves the wanted entries as they are. The version goes up once for
// each merge, even when the other map brings nothing new.
void TCoverage::Merge(const TCoverage& other) {
    for (const auto& [entry, count] : other.FSeen)
        FSeen[entry] += count;
    ++FVersion;
}

// Save and open comes first and clear second, and both return, because items cannot be followed
// from Before to After across them. After that, what the user did is looked at only when the step
// is no tick; a tick's changes are judged in ObserveVessel.
void TCoverage::Observe(const TStep& step) {
    const TUseEvent& e = step.Event;
    // The opened bench's items are others than the saved one's: nothing is read as a change of an item.
    if (e.Use == TUse::SaveOpen) {
        const bool pouring = std::any_of(step.Before.begin(), step.Before.end(),
                                         [](const TReportedItem& item) { return item.Report.Pouring; });
        Mark(pouring ? "file: a bench saved and opened while something pours"
                     : "file: a bench saved and opened at rest");
        return;
    }
    if (!step.Tick && e.Use == TUse::Clear) {
        // Read from Before, where the pours that the clear puts an end to can still be seen.
        for (const TReportedItem& item : step.Before)
            if (IsVessel(item.Kind) && item.Report.Pouring)
                Mark(std::string("end: clear of a pour into the ") + NameOf(item.Kind));
        return;
    }
    // Goes through After, so a vessel that has vanished is not met here; the loop over Before
    // further down looks after those.
    for (const TReportedItem& item : step.After) {
        if (IsInstrument(item.Kind))
            for (const TBenchItem* partner : item.Report.Partners)
                if (const TReportedItem* vessel = Find(step.After, partner); vessel && IsVessel(vessel->Kind))
                    Mark(std::string("instrument: the ") + NameOf(item.Kind) + " with the " +
                         NameOf(vessel->Kind));
        if (!IsVessel(item.Kind)) continue;
        // A vessel new in this step has no earlier report. Null is passed on then, and only what
        // it holds is marked.
        const TReportedItem* before = Find(step.Before, item.Item);
        ObserveVessel(step, item, before ? &before->Report : nullptr);
    }
    if (!step.Tick && (e.Use == TUse::Keys || e.Use == TUse::Touch)) ObserveKeys(step);
    // A vessel that stood there with no partner and nothing dissolving gives no mark when it is
    // binned, since the entry is about what ends with it.
    if (!step.Tick && e.Use == TUse::DragToBin)
        for (const TReportedItem& item : step.Before)
            if (IsVessel(item.Kind) && (item.Report.Dissolving || !item.Report.Partners.empty()) &&
                !Find(step.After, item.Item))
                Mark(BinEntry(item.Kind));
}

// What the keys and a finger did: an item gone, a pour begun or ended by them.
void TCoverage::ObserveKeys(const TStep& step) {
    const bool keys = step.Event.Use == TUse::Keys;
    // B tells which action was played, and its numbers differ by use: with keys 1 is Space, 3
    // Return and 5 Delete; with touch 0 is a tap and 2 a held finger.
    const int action = step.Event.B;
    const bool takesUp = keys ? action == 3 : action == 2;
    const bool clicks = keys ? action == 1 : action == 0;
    for (const TReportedItem& item : step.Before) {
        const TReportedItem* now = Find(step.After, item.Item);
        // Comes before the test for vessels, so a bottle or an instrument thrown away counts as
        // well.
        if (!now && (takesUp || (keys && action == 5)))
            Mark(!keys         ? "touch: thrown away by a held finger"
                 : action == 3 ? "keys: thrown away by Return"
                               : "keys: thrown away by Delete");
        if (!now || !IsVessel(item.Kind)) continue;
        // A start or an end is read from Pouring changing between the two reports. The vessel need
        // not be the one the event was aimed at, so any vessel whose pour begins in this step is
        // put down to it.
        if (takesUp && !item.Report.Pouring && now->Report.Pouring)
            Mark(keys ? "keys: a pour started by Return" : "touch: a pour started by a held finger");
        if (clicks && item.Report.Pouring && !now->Report.Pouring)
            Mark(keys ? "keys: a pour stopped by Space" : "touch: a pour stopped by a tap");
    }
}

void TCoverage::ObserveVessel(const TStep& step, const TReportedItem& item, const TItemReport* before) {
    const TItemReport& now = item.Report;
    const std::string vessel = NameOf(item.Kind);
    // An empty vessel gets no mark, as the map has no entry for holding nothing.
    if (const TContents held = ContentsOf(now); held != TContents::Empty) {
        Mark(HoldsEntry(held, item.Kind));
        Mark(CompositionEntry(item.Kind, Composition(now)));
    }
    if (!before) return;
    const TUseEvent& e = step.Event;

    // The drop: the target either takes the source as its partner or does not.
    if (!step.Tick && e.Use == TUse::Drag && step.Source && step.Target == item.Item) {
        // Source and vessel are both described as they were before the drop, which is what the
        // accepted cells tell. A source without a report then leaves the drop unmarked.
        const TReportedItem* source = Find(step.Before, step.Source);
        // Acceptance is seen from Pouring going from false to true, so a drop onto a vessel that
        // was already pouring is marked as refused.
        const bool accepted = !before->Pouring && now.Pouring;
        if (source) {
            Mark(DropEntry(source->Kind, Composition(source->Report), item.Kind, Composition(*before),
                           accepted));
            if (accepted) {
                Mark(PourEntry(ContentsOf(source->Report), item.Kind));
                Mark(std::string("accepted: ") + NameOf(source->Kind) + " of " + Composition(source->Report) +
                     " onto the " + vessel);
                Mark("accepted: a drop onto the " + vessel + " of " + Composition(*before));
            }
        }
    }

    // The pour must still be going on after the tick: the step that ends it is told by its cause
    // below, and a tick that adds nothing is no step of the pour.
    if (step.Tick && before->Pouring && now.Pouring && now.Total > before->Total)
        Mark("case: full step into the " + vessel);
    if (before->Pouring && !now.Pouring) {
        if (step.Tick) {
            // The source is looked up through the partners in Before, because the link may be gone
            // once the pour has ended. What is left in it is then read from After.
            const TReportedItem* source = PouringFrom(step.Before, *before);
            const TReportedItem* sourceNow = source ? Find(step.After, source->Item) : nullptr;
            const bool full = now.Total >= now.Capacity - Gone;
            bool empty = false;
            if (sourceNow) {
                const TItemReport& s = sourceNow->Report;
                // Judged by what the source held before the tick. One that gave liquid has run
                // short when its liquid is gone, though 3 ml of undissolved solid may stay behind;
                // going by Total would miss that. A box of dry solid is judged by Total.
                const bool gaveLiquid = source->Report.Liquid > Gone;
                empty = gaveLiquid ? s.Liquid <= Gone : s.Total <= Gone;
            }
            // When the vessel is not full and the source not known to be empty, the cause cannot
            // be told and no case is marked.
            if (full || empty)
                Mark(std::string("case: ") +
                     (full && empty ? "both at once"
                      : full        ? "vessel fills"
                                    : "source runs short") +
                     " into the " + vessel);
        } else if (e.Use == TUse::Click || e.Use == TUse::DoubleClick) {
            // The clicked item decides the wording: a balance makes it a release, anything else,
            // or an item not found in Before, a plain click.
            const TReportedItem* clicked = Find(step.Before, step.Source);
            Mark(std::string("end: ") +
                 (clicked && clicked->Kind == TItemKind::Balance ? "balance release" : "click") +
                 " of a pour into the " + vessel);
        }
    }

    // Dissolving as the vessel tells it, or as its undissolved solid shows it where it does not tell.
    if (step.Tick && before->Dissolving && !now.Dissolving) {
        // Compared with zero itself and not with Gone, so the smallest remainder counts as having
        // stopped at saturation.
        Mark(std::string("dissolving: ") + (now.Undissolved == 0 ? "to exactly zero" : "up to saturation") +
             " in the " + vessel);
        // Comes on top of the mark above: the pour had already ended before this tick, so the
        // dissolving went on without it.
        if (!before->Pouring) Mark("dissolving: finishing after its transfer in the " + vessel);
    }
    // Undissolved solid going from above zero to zero counts as dissolved only if liquid is left;
    // without that a vessel emptied of its solid would pass for it. Where Dissolving is told too,
    // the same entry may be marked twice, which only raises its count.
    if (step.Tick && before->Undissolved > 0 && now.Undissolved == 0 && now.Liquid > Gone)
        Mark("dissolving: to exactly zero in the " + vessel);
}
