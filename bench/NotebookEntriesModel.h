// TNotebookEntriesModel: the notebook's entries as rows of an item view, each its time (m:ss) and its text,
// so that a screen reader reads an entry as a row with its cells.
#pragma once

#include <QAbstractTableModel>

class TNotebook;

class TNotebookEntriesModel : public QAbstractTableModel {
public:
    enum EColumn { TimeColumn, TextColumn, ColumnCount };

    explicit TNotebookEntriesModel(const TNotebook& notebook, QObject* parent = nullptr);

    // Minutes and seconds since the bench was set up, "2:05"; minutes go on past 59.
    static QString TimeText(double seconds);
    static QString Header(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What the notebook told: one entry more at its end, or everything again.
    void EntryAdded();
    void Refresh();

private:
    const TNotebook& FNotebook;
    // The rows the view was told of: the notebook holds the entry already when it tells.
    int FRows = 0;
};
