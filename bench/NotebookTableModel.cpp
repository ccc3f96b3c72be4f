// The dissolving table as an item view's cells.
#include "NotebookTableModel.h"

#include "Notebook.h"

TNotebookTableModel::TNotebookTableModel(const TNotebook& notebook, QObject* parent)
    : QAbstractTableModel(parent), FNotebook(notebook) {}

int TNotebookTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !FNotebook.HasTable() ? 0 : TNotebook::TableRows;
}

int TNotebookTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !FNotebook.HasTable() ? 0 : TNotebook::TableColumns;
}

QVariant TNotebookTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const TNotebook::TCell& cell = FNotebook.Cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return TNotebook::CellText(cell);
    case Qt::DecorationRole:
        // The item view draws a colour as a small square before the text.
        if (cell.State != TNotebook::ECell::Untried && cell.Swatch.isValid()) return cell.Swatch;
        return {};
    default:
        return {};
    }
}

QVariant TNotebookTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !FNotebook.HasTable()) return {};
    return orientation == Qt::Horizontal ? FNotebook.ColumnName(section) : FNotebook.RowName(section);
}

void TNotebookTableModel::CellChanged(int row, int column) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

void TNotebookTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}
