// TNotebookWindow: the lab notebook shown in a tool window of its own beside the lab window, so the bench
// keeps its size and look: the entries, the dissolving table and the exports. It listens to the notebook
// only while shown and reads it whole again when shown, so a hidden notebook costs nothing.
#pragma once

#include <QWidget>

class QPushButton;
class QTableView;
class TNotebook;
class TNotebookEntriesModel;
class TNotebookTableModel;

class TNotebookWindow : public QWidget {
public:
    // The lab's title (untranslated) heads the PDF; the window stands beside `lab`.
    TNotebookWindow(TNotebook& notebook, QWidget* lab, QString labTitle);
    ~TNotebookWindow() override;

    QTableView* EntriesView() const { return FEntries; }
    QTableView* TableView() const { return FTable; }

    // Its text grows with the lab window's zoom factor, as the lab window's does.
    void SetZoom(int zoom);
    void Retranslate();

    // With Qt's save dialog, a problem told in a message box; the tests write directly.
    void ExportCsv();
    void ExportPdf();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Listen(bool listen);
    void PlaceBesideLab();
    QString AskPath(const QString& suffix, const QString& filter);

    TNotebook& FNotebook;
    QString FLabTitle;
    QFont FBaseFont;
    int FZoom = 1;
    bool FPlaced = false;
    QString FLastFolder;
    TNotebookEntriesModel* FEntriesModel = nullptr;
    TNotebookTableModel* FTableModel = nullptr;
    QTableView* FEntries = nullptr;
    QTableView* FTable = nullptr;
    QPushButton* FCsv = nullptr;
    QPushButton* FPdf = nullptr;
};
