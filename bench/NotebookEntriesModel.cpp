// The notebook's entries as an item view's rows.
#include "NotebookEntriesModel.h"

#include "Notebook.h"

#include <QCoreApplication>

#include <cmath>

// FRows starts at the entries the notebook already holds. After that only EntryAdded and Refresh
// change it, inside the calls that tell a view, so a view is not surprised by a new count.
TNotebookEntriesModel::TNotebookEntriesModel(const TNotebook& notebook, QObject* parent)
    : QAbstractTableModel(parent), FNotebook(notebook), FRows(static_cast<int>(notebook.Entries().size())) {}

// The fraction is cut off, not rounded: 125.9 becomes 125, then 125 / 60 and 125 % 60 give "2:05".
// Zero, negative, infinite and NaN times give "0:00".
QString TNotebookEntriesModel::TimeText(double seconds) {
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString TNotebookEntriesModel::Header(int column) {
    return column == TimeColumn ? QCoreApplication::translate("TNotebook", "Χρόνος")
                                : QCoreApplication::translate("TNotebook", "Καταγραφή");
}

int TNotebookEntriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRows;
}

int TNotebookEntriesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TNotebookEntriesModel::data(const QModelIndex& index, int role) const {
    // Checked against FRows, since the notebook may hold an entry that the view was not told of.
    if (!index.isValid() || index.row() >= FRows) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const TNotebook::TEntry& entry = FNotebook.Entries()[static_cast<size_t>(index.row())];
    return index.column() == TimeColumn ? TimeText(entry.Seconds) : entry.Text;
}

QVariant TNotebookEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return Header(section);
}

void TNotebookEntriesModel::EntryAdded() {
    // Must run once per entry added: with 3 rows it announces row 3, then counts 4.
    beginInsertRows({}, FRows, FRows);
    ++FRows;
    endInsertRows();
}

void TNotebookEntriesModel::Refresh() {
    beginResetModel();
    FRows = static_cast<int>(FNotebook.Entries().size());
    endResetModel();
}
