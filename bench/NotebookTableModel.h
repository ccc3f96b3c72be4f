// TNotebookTableModel: the dissolving lab's table as an item view's cells: a row for each solid, a column
// for each liquid, each cell its text with a swatch of its colour; empty in a lab without the table.
#pragma once

#include <QAbstractTableModel>

class TNotebook;

class TNotebookTableModel : public QAbstractTableModel {
public:
    // The colour's square, in pixels at 1x.
    static constexpr int SwatchSize = 12;

    explicit TNotebookTableModel(const TNotebook& notebook, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void CellChanged(int row, int column);
    void Refresh();

private:
    const TNotebook& FNotebook;
};
