// The lab notebook's keeping and telling.
#include "Notebook.h"

#include "platform/Timers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Keeps the entries in the order added and the table's cells in one flat vector, calling the
// matching hook after an entry, a cell or the whole content changes. Time is worked out from an
// origin on the timer service's clock. Page and TurnTo carry entries, cells and time out and back
// in; Page gives cells only once row names are set here.
void TNotebook::SetTableHeaders(std::vector<QString> rowNames, std::vector<QString> columnNames) {
    FRowNames = std::move(rowNames);
    FColumnNames = std::move(columnNames);
}

QString TNotebook::CellText(const TCell& cell) {
    QString state;
    switch (cell.State) {
    case ECell::Untried:
        return {};
    case ECell::Dissolves:
        state = QCoreApplication::translate("TNotebook", "διαλύεται");
        break;
    case ECell::DissolvesLittle:
        state = QCoreApplication::translate("TNotebook", "διαλύεται λίγο");
        break;
    case ECell::DoesNotDissolve:
        state = QCoreApplication::translate("TNotebook", "δεν διαλύεται");
        break;
    }
    if (cell.Colour.isEmpty()) return state;
    return state + QStringLiteral(", ") +
           QCoreApplication::translate("Lab", cell.Colour.toUtf8().constData());
}

double TNotebook::Seconds() const {
    return static_cast<double>(Timers().Now() - FOriginMs) / 1000.0;
}

void TNotebook::SetSeconds(double seconds) {
    // The origin is set back by the time wanted: at 50000 ms, 12.5 seconds puts it at 37500, and
    // Seconds then gives 12.5.
    FOriginMs = Timers().Now() - std::llround(seconds * 1000.0);
}

TNotebook::TPage TNotebook::Page() const {
    return {Seconds(), FEntries, HasTable() ? FCells : std::vector<TCell>()};
}

void TNotebook::TurnTo(TPage page) {
    // The clock is set first, so an OnReset listener already reads the page's time.
    SetSeconds(page.Seconds);
    Reset(std::move(page.Entries), std::move(page.Cells));
}

void TNotebook::Add(TEntry entry) {
    FEntries.push_back(std::move(entry));
    if (OnEntryAdded) OnEntryAdded(static_cast<int>(FEntries.size()) - 1);
}

void TNotebook::SetCell(int row, int column, TCell cell) {
    // Cells lie row by row: row 3, column 1 is index 3 * 2 + 1 = 7. The indexes are not checked
    // here.
    FCells[static_cast<size_t>(row * TableColumns + column)] = std::move(cell);
    if (OnCellChanged) OnCellChanged(row, column);
}

void TNotebook::Reset(std::vector<TEntry> entries, std::vector<TCell> cells) {
    FEntries = std::move(entries);
    FLastItemNumber = 0;
    // Entries about items 2 and 5 make the next number 6; the -1 of entries without an item never
    // counts.
    for (const TEntry& entry : FEntries)
        FLastItemNumber = std::max(FLastItemNumber, entry.ItemId);
    // Missing cells become untried and extra ones are cut, so an empty list, as from Clear, still
    // gives a full table.
    cells.resize(TableRows * TableColumns);
    FCells = std::move(cells);
    if (OnReset) OnReset();
}
