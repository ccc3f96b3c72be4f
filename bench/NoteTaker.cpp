// The notebook's entries as the items make them: the texts, the numbers as the displays write them, the
// items' names and numbers, and which bench's items write in which window's notebook.
#include "NoteTaker.h"

#include "BenchItem.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <unordered_map>

namespace {

// One thread: every lab window shown has one bench and one note taker.
std::unordered_map<const TBench*, TNoteTaker*>& Takers() {
    static std::unordered_map<const TBench*, TNoteTaker*> takers;
    return takers;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("TNoteTaker", text);
}

// A text the lab keeps untranslated (a hint, a caption), in the program's language.
QString InLanguage(const QString& text) {
    return QCoreApplication::translate("Lab", text.toUtf8().constData());
}

} // namespace

// Without this the map would keep a pointer to a destroyed note taker, and Of would hand it to the
// bench's items.
TNoteTaker::~TNoteTaker() {
    Attach(nullptr);
}

// The old entry is erased before the new one is made, so attaching the same bench again leaves it
// registered. Null only takes the note taker out of the map.
void TNoteTaker::Attach(const TBench* bench) {
    if (FBench) Takers().erase(FBench);
    FBench = bench;
    if (FBench) Takers()[FBench] = this;
}

TNoteTaker* TNoteTaker::Of(const TBench* bench) {
    const auto found = Takers().find(bench);
    return found == Takers().end() ? nullptr : found->second;
}

TNoteTaker* NoteTakerOf(const TBenchItem& item) {
    return item.Bench() ? TNoteTaker::Of(item.Bench()) : nullptr;
}

QString TNoteTaker::Shown(long double value, int decimals) {
    QLocale locale;
    // Without grouping, 1234.5 at two decimals is written 1234,50 in Greek, with the decimal
    // separator alone.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(value), 'f', decimals);
}

// Reads only what stands before the first space, so in Greek "12,50 g" gives 12.5. Text that is no
// number gives 0.
double TNoteTaker::ShownValue(const QString& shown) {
    return QLocale().toDouble(shown.section(QLatin1Char(' '), 0, 0));
}

QString TNoteTaker::NameOf(TBenchItem& item) {
    // 0 means not numbered yet. The number is given at the first naming and stays with the item,
    // so later entries call it the same.
    if (item.NotebookNumber == 0) item.NotebookNumber = FNotebook.NewItemNumber();
    const QString name = InLanguage(item.Caption.isEmpty() ? item.Hint() : item.Caption);
    return QStringLiteral("%1 (%2)").arg(name).arg(item.NotebookNumber);
}

void TNoteTaker::Write(TNotebook::EKind kind, TBenchItem* item, QString text, double value, QString unit) {
    TNotebook::TEntry entry;
    entry.Seconds = FNotebook.Seconds();
    entry.Kind = kind;
    entry.Text = std::move(text);
    entry.Value = value;
    entry.Unit = std::move(unit);
    // The item's number is read here, not given, so callers run NameOf first; otherwise a new
    // item's entry would carry 0.
    entry.ItemId = item ? item->NotebookNumber : -1;
    FNotebook.Add(std::move(entry));
}

void TNoteTaker::Added(TBenchItem& item) {
    const QString name = NameOf(item);
    Write(TNotebook::EKind::Added, &item, Tr(QT_TRANSLATE_NOOP("TNoteTaker", "Προστέθηκε: %1")).arg(name),
          qQNaN(), {});
}

void TNoteTaker::Removed(TBenchItem& item) {
    const QString name = NameOf(item);
    Write(TNotebook::EKind::Removed, &item,
          Tr(QT_TRANSLATE_NOOP("TNoteTaker", "Πετάχτηκε στον κάδο: %1")).arg(name), qQNaN(), {});
}

void TNoteTaker::Cleared() {
    Write(TNotebook::EKind::Cleared, nullptr, Tr(QT_TRANSLATE_NOOP("TNoteTaker", "Ο πάγκος καθαρίστηκε")),
          qQNaN(), {});
}

void TNoteTaker::Transferred(TNotebook::EKind kind, const QString& what, TBenchItem& source,
                             TBenchItem& target, long double amount, const QString& unit) {
    // The amount is rounded before it is tested and stored, so text and value agree: 0.004 shows
    // as 0.00 and is dropped, 12.346 is kept as 12.35.
    const QString shown = Shown(amount, 2);
    // Too little to show is too little to note.
    if (ShownValue(shown) <= 0) return;
    // Named only once the entry is certain, so a dropped transfer uses up no numbers. The source
    // comes first and takes the lower number when both are new.
    const QString from = NameOf(source);
    const QString into = NameOf(target);
    Write(kind, &target,
          Tr(QT_TRANSLATE_NOOP("TNoteTaker", "%2 → %3: %4 %5 (%1)"))
              .arg(InLanguage(what), from, into, shown, unit),
          ShownValue(shown), unit);
}

void TNoteTaker::Note(TNotebook::EKind kind, TBenchItem& item, const QString& text, double value,
                      const QString& unit) {
    const QString name = NameOf(item);
    Write(kind, &item, QStringLiteral("%1: %2").arg(name, text), value, unit);
}

// The order matters: a substance's position here is its row or column in the notebook, so it must
// match the headers given to SetTableHeaders.
void TNoteTaker::SetTable(std::vector<TMatterCode> rows, std::vector<TMatterCode> columns) {
    FRows = std::move(rows);
    FColumns = std::move(columns);
}

void TNoteTaker::Observed(TBenchItem& tube, TMatterCode solid, TMatterCode liquid, TNotebook::TCell cell,
                          const QString& text, double value, const QString& unit) {
    // The entry is written whether or not the table has the pair; only the cell depends on the
    // checks below.
    Note(TNotebook::EKind::TubeObservation, tube, text, value, unit);
    const auto row = std::find(FRows.begin(), FRows.end(), solid);
    const auto column = std::find(FColumns.begin(), FColumns.end(), liquid);
    if (row == FRows.end() || column == FColumns.end() || !FNotebook.HasTable()) return;
    // Positions become indexes: the second solid with the first liquid fills row 1, column 0.
    FNotebook.SetCell(static_cast<int>(row - FRows.begin()), static_cast<int>(column - FColumns.begin()),
                      std::move(cell));
}
