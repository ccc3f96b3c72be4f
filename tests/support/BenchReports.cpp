// The whole bench as its items tell of themselves, one line an item.
#include "tests/support/BenchReports.h"

#include "bench/BenchFile.h"
#include "bench/BenchItem.h"
#include "tests/random/BenchChecks.h"

// Takes one snapshot of the bench through ReportAll and writes its reports in that order. Partners
// are written as positions in the snapshot, not as addresses, so benches holding different objects
// can still give equal text.
QString BenchReports(const TBench& bench) {
    const std::vector<TReportedItem> reports = ReportAll(bench);
    // Positions count from 0, so a partner in the third report is written as 2.
    const auto place = [&](const TBenchItem* item) {
        for (std::size_t i = 0; i < reports.size(); ++i)
            if (reports[i].Item == item) return static_cast<int>(i);
        return -1;
    };
    QString text;
    for (const TReportedItem& item : reports) {
        const TItemReport& r = item.Report;
        text += QStringLiteral("%1 at %2,%3:")
                    .arg(KindName(item.Kind))
                    .arg(item.Item->Left())
                    .arg(item.Item->Top());
        // Seventeen significant digits tell any two doubles apart, so 0.1 reads
        // 0.10000000000000001. A difference too small for a double is lost in the cast and does
        // not show.
        for (long double g : r.Grams)
            text += QStringLiteral(" %1").arg(static_cast<double>(g), 0, 'g', 17);
        for (long double v : {r.Total, r.Liquid, r.Undissolved, r.Solid, r.Ethanol, r.Mass, r.Reading})
            text += QStringLiteral(" %1").arg(static_cast<double>(v), 0, 'g', 17);
        for (const TBenchItem* partner : r.Partners)
            text += QStringLiteral(" partner %1").arg(place(partner));
        text += QStringLiteral(" %1 busy %2 pouring %3 stirring %4 dissolving %5 timer %6\n")
                    .arg(r.Display)
                    .arg(r.Busy)
                    .arg(r.Pouring)
                    .arg(r.Stirring)
                    .arg(r.Dissolving)
                    .arg(r.HasTimer);
    }
    return text;
}
