// The lab notebook's keeping and telling.
#include "Notebook.h"

#include <QCoreApplication>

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
    return cell.Colour.isEmpty() ? state : state + QStringLiteral(", ") + cell.Colour;
}

void TNotebook::Add(TEntry entry) {
    FEntries.push_back(std::move(entry));
    if (OnEntryAdded) OnEntryAdded(static_cast<int>(FEntries.size()) - 1);
}

void TNotebook::SetCell(int row, int column, TCell cell) {
    FCells[static_cast<size_t>(row * TableColumns + column)] = std::move(cell);
    if (OnCellChanged) OnCellChanged(row, column);
}

void TNotebook::Reset(std::vector<TEntry> entries, std::vector<TCell> cells) {
    FEntries = std::move(entries);
    cells.resize(TableRows * TableColumns);
    FCells = std::move(cells);
    if (OnReset) OnReset();
}
