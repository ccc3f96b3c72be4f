// An item's words from its report: volume, substances, what is undissolved, the displays it shows or that
// stand in it, and the work going on in it.
#include "ItemDescription.h"

#include "BenchItem.h"
#include "ItemReport.h"
#include "LabNaming.h"

#include "core/Translatable.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Lab", text);
}

QString Tr(const QString& text) {
    return Tr(text.toUtf8().constData());
}

// To a tenth of a millilitre, the graduations' finest step or finer; a whole number without decimals.
long double Tenths(long double ml) {
    return std::nearbyint(ml * 10) / 10;
}

QString Volume(long double ml) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double rounded = static_cast<double>(Tenths(ml));
    return locale.toString(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1) + QStringLiteral(" ml");
}

// The substances it holds, by the names this lab gives them: "νερό και αλάτι", "νερό, αιθανόλη και ζάχαρη".
QString SubstanceNames(const TItemReport& report) {
    QStringList names;
    for (const TSubstance& s : Substances) {
        if (report.Grams[static_cast<std::size_t>(s.Code)] <= 0) continue;
        const TSubstanceOffer& offer = CurrentLab() == TLab::Solutions ? s.Solutions : s.Dissolving;
        names << Tr(*offer.Caption ? offer.Caption : s.Hint).toLower();
    }
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return Tr(LAB_TEXT("Lab", "%1 και %2")).arg(names.join(QStringLiteral(", ")), last);
}

// A display shows nothing while it is switched off.
QString DisplayText(const TItemReport& report) {
    return report.Display.isEmpty() ? Tr(LAB_TEXT("Lab", "εκτός λειτουργίας")) : report.Display;
}

QStringList Holdings(const TBenchItem& item, const TItemReport& report) {
    QStringList parts;
    if (!report.HasVolumes) return parts;
    if (Tenths(report.Total) <= 0) {
        parts << Tr(LAB_TEXT("Lab", "χωρίς περιεχόμενο"));
        return parts;
    }
    parts << Volume(report.Total);
    // A bottle or a box is named by its substance already.
    if (!SubstanceOfKind(item.Kind())) parts << SubstanceNames(report);
    if (report.Liquid > 0 && Tenths(report.Undissolved) > 0)
        parts << Tr(LAB_TEXT("Lab", "%1 αδιάλυτο")).arg(Volume(report.Undissolved));
    return parts;
}

} // namespace

TAccessibleFacts DescribeItem(const TBenchItem& item) {
    // A vessel's hint tells what it holds, so that a beaker of water and the water bottle would both be
    // "Νερό" by it: the caption names the item, the hint only one that has none (the waste bin).
    const QString caption = Tr(item.Caption.isEmpty() ? item.Hint() : item.Caption);
    TAccessibleFacts facts;
    facts.Name = caption;
    TItemReport report;
    if (!item.Inspect(report)) {
        facts.Description = caption;
        return facts;
    }
    facts.Busy = report.Busy;
    QStringList parts = Holdings(item, report);
    if (report.HasDisplay) parts << DisplayText(report);
    // A probe standing in a vessel shows what the vessel holds.
    for (const TBenchItem* partner : report.Partners) {
        TItemReport shown;
        if (partner->StandsInVessel() && partner->Inspect(shown) && shown.HasDisplay)
            parts << DisplayText(shown);
    }
    if (report.Pouring) parts << Tr(LAB_TEXT("Lab", "γεμίζει"));
    if (report.Dissolving) parts << Tr(LAB_TEXT("Lab", "διαλύεται"));
    if (report.Stirring) parts << Tr(LAB_TEXT("Lab", "ανακατεύει"));
    parts.removeAll(QString());
    facts.Description =
        parts.isEmpty() ? caption : caption + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    return facts;
}
