// Taking a bench's snapshot and laying one out: the kinds the lab makes, the fields each kind writes,
// the items' own checks, what they hold and their stacking order.
#include "BenchSnapshot.h"

#include "BenchItem.h"
#include "WastesBox.h"

#include "platform/Bench.h"

#include <map>
#include <set>

namespace {

// Turns a bench into a list of item states and builds a bench from such a list. TakeSnapshot
// replaces pointers to held items with numbers. LayOut first checks every state against a sample
// of its kind and counts the waste bins, and makes items only when that passes. It then restores
// the items' own fields, their links and their stacking order, in that order.
std::vector<const TBenchItem*> ItemsOf(const TBench& bench) {
    std::vector<const TBenchItem*> items;
    for (const TGraphicControl* control : bench.Controls())
        if (const auto* item = dynamic_cast<const TBenchItem*>(control)) items.push_back(item);
    return items;
}

// What makes an item of each kind the lab has, what its menu calls it, and the fields a fresh one writes.
struct TKindMaker {
    std::function<TBenchItem*(TBench*)> Create;
    QString Caption;
    TItemState Fields;
};

std::map<TItemKind, TKindMaker> KindsOf(const TLabSetup& setup) {
    std::map<TItemKind, TKindMaker> kinds;
    // A scratch bench for this call: its samples serve only to tell their kind and which fields
    // they write.
    TBench samples;
    const auto add = [&](const std::function<TBenchItem*(TBench*)>& create, const QString& caption) {
        const TBenchItem* sample = create(&samples);
        // Should two menu entries make the same kind, they share one maker, and the later entry's
        // creator and caption win.
        TKindMaker& maker = kinds[sample->Kind()];
        maker.Create = create;
        maker.Caption = caption;
        sample->Save(maker.Fields);
    };
    // Holds the setup by reference, so the map must not outlive it. The bin is no menu entry,
    // hence the empty caption.
    add([&setup](
            TBench* bench) -> TBenchItem* { return new TWastesBox(bench, setup.BinPicture, setup.BinRules); },
        QString());
    for (const TMenuEntry& entry : setup.Menu)
        if (entry.Create) add(entry.Create, entry.Caption);
    return kinds;
}

template <typename T> std::set<std::string> NamesIn(const std::map<std::string, T>& fields) {
    std::set<std::string> names;
    for (const auto& field : fields)
        names.insert(field.first);
    return names;
}

// The first field the state lacks or has beyond those of its kind; empty when they are the same.
QString FieldsProblem(const TItemState& state, const TItemState& kind) {
    // Links are compared with Holds because a fresh sample still names its held items there, while
    // a snapshot's state has them as numbered links.
    const std::pair<std::set<std::string>, std::set<std::string>> sections[] = {
        {NamesIn(state.Quantities), NamesIn(kind.Quantities)},
        {NamesIn(state.Values), NamesIn(kind.Values)},
        {NamesIn(state.Texts), NamesIn(kind.Texts)},
        {NamesIn(state.Links), NamesIn(kind.Holds)},
    };
    for (const auto& [has, wants] : sections) {
        // Missing names come before unknown ones: with A and C where the kind has A and B, the
        // answer is that B is missing.
        for (const std::string& name : wants)
            if (!has.count(name))
                return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "λείπει το πεδίο «%1»"))
                    .arg(QString::fromStdString(name));
        for (const std::string& name : has)
            if (!wants.count(name))
                return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "άγνωστο πεδίο «%1»"))
                    .arg(QString::fromStdString(name));
    }
    return {};
}

} // namespace

TBenchSnapshot TakeSnapshot(const TBench& bench, TLab lab, int zoom) {
    TBenchSnapshot snapshot;
    snapshot.Lab = lab;
    snapshot.Zoom = zoom;
    snapshot.Origin = bench.VisibleOrigin();
    const std::vector<const TBenchItem*> items = ItemsOf(bench);
    // Every item gets its number, from 1 up, before any is saved, since an item may hold one that
    // comes later in the list.
    std::map<const TBenchItem*, int> numbers;
    for (const TBenchItem* item : items)
        numbers.emplace(item, static_cast<int>(numbers.size()) + 1);
    for (const TBenchItem* item : items) {
        TItemState state;
        item->Save(state);
        // 0 stands for holding nothing. A held item must itself be on this bench, or at() throws.
        for (const auto& [name, held] : state.Holds)
            state.Links[name] = held ? numbers.at(held) : 0;
        // The pointers belong to the live bench; the snapshot keeps only the numbers.
        state.Holds.clear();
        snapshot.Items.push_back(std::move(state));
    }
    return snapshot;
}

void ResumeAfterOpen(TBench& bench) {
    for (TGraphicControl* control : bench.Controls())
        if (auto* item = dynamic_cast<TBenchItem*>(control)) item->ResumeAfterOpen();
}

QString LayOut(const TBenchSnapshot& snapshot, const TLabSetup& setup, TBench& bench) {
    const std::map<TItemKind, TKindMaker> kinds = KindsOf(setup);
    int bins = 0;
    // This pass makes nothing, so a wrong kind or field is reported while the bench is still
    // empty.
    for (std::size_t i = 0; i < snapshot.Items.size(); ++i) {
        const TItemState& state = snapshot.Items[i];
        const int number = static_cast<int>(i) + 1;
        const auto kind = kinds.find(state.Kind);
        if (kind == kinds.end())
            return ItemProblem(
                number, KindName(state.Kind),
                BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "δεν υπάρχει σε αυτό το εργαστήριο")));
        const QString fields = FieldsProblem(state, kind->second.Fields);
        if (!fields.isEmpty()) return ItemProblem(number, KindName(state.Kind), fields);
        if (state.Kind == TItemKind::WastesBox) ++bins;
    }
    if (bins != 1)
        return BenchFileText(QT_TRANSLATE_NOOP(
            "BenchFile", "Το αρχείο δεν ανοίγει: ο πάγκος πρέπει να έχει ακριβώς έναν κάδο απορριμμάτων."));

    std::vector<TBenchItem*> items;
    items.reserve(snapshot.Items.size());
    for (const TItemState& state : snapshot.Items) {
        const TKindMaker& maker = kinds.at(state.Kind);
        items.push_back(maker.Create(&bench));
        items.back()->Caption = maker.Caption;
    }
    // Turns an item's own problem text into the full message, numbered from 1 as in the check
    // above; null becomes an empty string, which lets the loops go on.
    const auto judge = [&](std::size_t i, const char* problem) {
        return problem ? ItemProblem(static_cast<int>(i) + 1, KindName(snapshot.Items[i].Kind),
                                     BenchFileText(problem))
                       : QString();
    };
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const QString problem = judge(i, items[i]->Restore(snapshot.Items[i])); !problem.isEmpty())
            return problem;
    // A second pass, because a link may name an item further down the list; by now all are made
    // and have their own fields.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const QString problem = judge(i, items[i]->RestoreLinks(snapshot.Items[i], items));
            !problem.isEmpty())
            return problem;
    // Each item goes in front of those before it, so the last of the snapshot ends on top,
    // whatever order the restoring left.
    for (TBenchItem* item : items) {
        item->BringToFront();
        if (item->Kind() == TItemKind::WastesBox) bench.SetDiscardTarget(item);
    }
    bench.SetVisibleOrigin(snapshot.Origin);
    return {};
}
