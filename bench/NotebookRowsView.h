// TNotebookRowsView: a table view of the notebook's rows that copies whole selected rows with Ctrl+C, as
// tab-separated lines, and keeps its newest row in sight; for the entries, it draws only a row added and
// lays out each text once, so that an entry costs the bench little while things pour.
#pragma once

#include <QTableView>

class TNotebookRowsView : public QTableView {
public:
    using QTableView::QTableView;

    // A row added draws that row and the scroll moves the rest, where the table would draw all it shows
    // again at each entry. For a model that only appends rows or is reset.
    void DrawOnlyRowsAdded();
    // Each cell one line of text, laid out once and kept: shaping every text anew at each paint was most of
    // the view's cost. For cells of text alone.
    void DrawTextsLaidOutOnce();

protected:
    // A view that shows the last row goes on showing it as rows come and as it is laid out or resized; one
    // scrolled back to read stays where it is.
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
};
