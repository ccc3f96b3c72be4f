// Each entry of the notebook against the item it names, found by its notebook number on the bench.
#include "NotebookChecks.h"

#include "BenchChecks.h"

#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/ItemReport.h"
#include "bench/Notebook.h"
#include "platform/Bench.h"

#include "core/Substances.h"

#include <QLocale>

#include <cmath>

namespace {

// Walks the controls in bench order, passing over those that are not bench items. Null when no
// item has the number, which Disagreement reports as a problem.
const TBenchItem* Numbered(const TBench& bench, int number) {
    for (const TGraphicControl* control : bench.Controls())
        if (const auto* item = dynamic_cast<const TBenchItem*>(control);
            item && item->NotebookNumber == number)
            return item;
    return nullptr;
}

// Reads the part before the first space by the default locale: "12.50 g" gives 12.5 where the
// point is the decimal sign. Text that is no number gives 0.
double Shown(const QString& display) {
    return QLocale().toDouble(display.section(QLatin1Char(' '), 0, 0));
}

QString Grams(long double grams) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(grams), 'f', 2);
}

// The grams of solid a tube's report says lie undissolved.
long double UndissolvedGrams(const TItemReport& report) {
    // Density turns the undissolved amount into grams, so 0.5 at density 2 counts as 1 g. The
    // first solid present decides.
    for (const TSubstance& s : Substances)
        if (s.State == TMatterState::Solid && report.Grams[static_cast<std::size_t>(s.Code)] > 0)
            return report.Undissolved * s.Density;
    return 0;
}

std::string Disagreement(const TNotebook::TEntry& entry, const TBench& bench, double now, double before) {
    // Exact comparison relies on Check running from OnEntryAdded, while the clock still stands at
    // the entry's time. Two entries may share a time.
    if (entry.Seconds != now || entry.Seconds < before) return "its time is not the clock's";
    // Answered before the lookup, because a clearing belongs to no item and must carry -1.
    if (entry.Kind == TNotebook::EKind::Cleared) return entry.ItemId == -1 ? "" : "names an item";
    const TBenchItem* item = Numbered(bench, entry.ItemId);
    if (!item) return "names no item on the bench";
    TItemReport report;
    item->Inspect(report);
    switch (entry.Kind) {
    case TNotebook::EKind::Balance:
    case TNotebook::EKind::Probe:
        // The empty display is refused first, since every text ends with an empty string.
        if (report.Display.isEmpty() || !entry.Text.endsWith(report.Display))
            return "not what the display shows";
        if (entry.Value != Shown(report.Display)) return "its number is not the display's";
        if (report.Display.section(QLatin1Char(' '), 1) != entry.Unit) return "its unit is not the display's";
        return {};
    case TNotebook::EKind::TubeObservation:
        if (report.Dissolving) return "observed while the tube still dissolves";
        // Going through text and back rounds the solid to two decimals: 1.23456 becomes "1.23",
        // then 1.23, and the entry must equal that.
        if (entry.Value != Shown(Grams(UndissolvedGrams(report)))) return "not the solid the tube holds";
        return {};
    case TNotebook::EKind::Saturated:
        return report.Undissolved > 0 ? "" : "saturated with nothing undissolved";
    case TNotebook::EKind::Transfer:
    case TNotebook::EKind::TubeContents:
        // The negated comparison also turns away NaN.
        if (!(entry.Value > 0) || !entry.Text.contains(Grams(entry.Value))) return "not the amount it names";
        return report.HasVolumes && report.Total > 0 ? "" : "poured into an item that holds nothing";
    case TNotebook::EKind::Density:
        return entry.Value >= 0 ? "" : "no density";
    // Other kinds have still passed the time and item checks above.
    default:
        return {};
    }
}

} // namespace

void TNotebookChecks::Watch(TChildForm& form) {
    if (&form.Notebook() == FNotebook) return;
    FNotebook = &form.Notebook();
    // The callback keeps this object and the window by reference, so both must exist whenever the
    // notebook adds an entry.
    form.Notebook().OnEntryAdded = [this, &form](int index) { Check(form, index); };
}

void TNotebookChecks::Check(const TChildForm& form, int index) {
    if (!FProblem.empty()) return;
    const TNotebook& notebook = form.Notebook();
    const auto& entries = notebook.Entries();
    const TNotebook::TEntry& entry = entries[static_cast<std::size_t>(index)];
    const double before = index > 0 ? entries[static_cast<std::size_t>(index) - 1].Seconds : 0;
    const std::string problem = Disagreement(entry, *form.Bench(), notebook.Seconds(), before);
    if (!problem.empty()) FProblem = "notebook: entry " + entry.Text.toStdString() + ": " + problem;
}
