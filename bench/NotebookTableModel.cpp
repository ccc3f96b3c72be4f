// The dissolving table as an item view's cells.
#include "NotebookTableModel.h"

#include "Notebook.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// A square of the colour with a grey frame, so that a colourless or white solution shows too; at each
// zoom factor its own size, so that it is never smoothed.
QIcon Swatch(const QColor& colour) {
    QIcon icon;
    for (int zoom = 1; zoom <= 4; ++zoom) {
        QPixmap square(TNotebookTableModel::SwatchSize * zoom, TNotebookTableModel::SwatchSize * zoom);
        square.fill(Qt::gray);
        QPainter(&square).fillRect(square.rect().adjusted(zoom, zoom, -zoom, -zoom), colour);
        icon.addPixmap(square);
    }
    return icon;
}

} // namespace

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
        if (cell.State != TNotebook::ECell::Untried && cell.Swatch.isValid()) return Swatch(cell.Swatch);
        return {};
    default:
        return {};
    }
}

QVariant TNotebookTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !FNotebook.HasTable()) return {};
    if (orientation == Qt::Vertical) return FNotebook.RowName(section);
    // A liquid's common name in brackets goes under its name, so that both columns fit a narrow window.
    QString name = FNotebook.ColumnName(section);
    return name.replace(QStringLiteral(" ("), QStringLiteral("\n("));
}

void TNotebookTableModel::CellChanged(int row, int column) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

void TNotebookTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}
