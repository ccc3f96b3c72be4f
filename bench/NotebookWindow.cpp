// The lab notebook's window: its two item views, its copying and exports, and its listening while shown.
#include "NotebookWindow.h"

#include "ChildForm.h"
#include "Notebook.h"
#include "NotebookEntriesModel.h"
#include "NotebookExport.h"
#include "NotebookRowsView.h"
#include "NotebookTableModel.h"
#include "ZoomFit.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int Width = 440;

QString Text(const char* text) {
    return QCoreApplication::translate("TNotebook", text);
}

TNotebookRowsView* View(QWidget* parent, QAbstractItemModel* model) {
    auto* view = new TNotebookRowsView(parent);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->horizontalHeader()->setHighlightSections(false);
    // Rows of one height, set from the font: sizing each to its contents would read every row at each entry.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

} // namespace

// Builds the widgets but does not listen to the notebook yet; showEvent starts that. The models
// and widgets are children of the window and are deleted with it. The lab's font is kept as the
// unzoomed base for SetZoom.
TNotebookWindow::TNotebookWindow(TNotebook& notebook, QWidget* lab, QString labTitle)
    : QWidget(lab, Qt::Tool), FNotebook(notebook), FLabTitle(std::move(labTitle)), FBaseFont(lab->font()) {
    setObjectName(QStringLiteral("Notebook"));
    FEntriesModel = new TNotebookEntriesModel(notebook, this);
    FTableModel = new TNotebookTableModel(notebook, this);

    auto* layout = new QVBoxLayout(this);
    TNotebookRowsView* entries = View(this, FEntriesModel);
    // Both shortcuts suit the entries alone: their model only appends or resets, and their cells
    // are plain text. The table's cells carry a swatch, which the line delegate would not draw.
    entries->DrawOnlyRowsAdded();
    entries->DrawTextsLaidOutOnce();
    FEntries = entries;
    FEntries->setObjectName(QStringLiteral("NotebookEntries"));
    FEntries->verticalHeader()->hide();
    FEntries->horizontalHeader()->setSectionResizeMode(TNotebookEntriesModel::TimeColumn, QHeaderView::Fixed);
    FEntries->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FEntries, 1);
    FTable = View(this, FTableModel);
    FTable->setObjectName(QStringLiteral("NotebookTable"));
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // No scroll bar is needed, as SetZoom fixes the height to hold all the table's rows.
    FTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(FTable);

    auto* buttons = new QHBoxLayout;
    FCsv = new QPushButton(this);
    FCsv->setObjectName(QStringLiteral("NotebookCsv"));
    FPdf = new QPushButton(this);
    FPdf->setObjectName(QStringLiteral("NotebookPdf"));
    connect(FCsv, &QPushButton::clicked, this, &TNotebookWindow::ExportCsv);
    connect(FPdf, &QPushButton::clicked, this, &TNotebookWindow::ExportPdf);
    buttons->addWidget(FCsv);
    buttons->addWidget(FPdf);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // Comes last because it touches both views, both models and both buttons.
    Retranslate();
}

// The lab window deletes it before the notebook goes; a window deleted while shown is told no hide.
TNotebookWindow::~TNotebookWindow() {
    // The notebook's callbacks hold this window's pointer, so they have to be cleared before it is
    // gone.
    Listen(false);
}

void TNotebookWindow::Retranslate() {
    setWindowTitle(Text(QT_TRANSLATE_NOOP("TNotebook", "Σημειωματάριο εργαστηρίου")));
    setAccessibleName(windowTitle());
    FEntries->setAccessibleName(Text(QT_TRANSLATE_NOOP("TNotebook", "Καταγραφές")));
    FTable->setAccessibleName(Text(QT_TRANSLATE_NOOP("TNotebook", "Πίνακας διαλυτότητας")));
    FCsv->setText(Text(QT_TRANSLATE_NOOP("TNotebook", "Εξαγωγή CSV…")));
    FPdf->setText(Text(QT_TRANSLATE_NOOP("TNotebook", "Εξαγωγή PDF…")));
    // The models look their texts up when asked, so the views only need telling to ask again: the
    // entries for their headings, the table for everything.
    FEntriesModel->headerDataChanged(Qt::Horizontal, 0, TNotebookEntriesModel::ColumnCount - 1);
    FTableModel->Refresh();
    // The zoom is unchanged, but the time column's width depends on the translated heading.
    SetZoom(FZoom);
}

void TNotebookWindow::SetZoom(int zoom) {
    const int before = FZoom;
    FZoom = zoom;
    QFont zoomed = FBaseFont;
    // Reckoned from the base font, not the current one, so that repeated calls do not add up: 9
    // points at zoom 2 is 18 however often this runs.
    zoomed.setPointSizeF(FBaseFont.pointSizeF() * zoom);
    setFont(zoomed);
    const QFontMetrics metrics(zoomed);
    const int row = metrics.height() + 4 * zoom;
    FEntries->verticalHeader()->setDefaultSectionSize(row);
    FTable->verticalHeader()->setDefaultSectionSize(row);
    FTable->setIconSize(QSize(TNotebookTableModel::SwatchSize, TNotebookTableModel::SwatchSize) * zoom);
    // The time column fits the wider of a time with three-digit minutes and its heading, with some
    // room added.
    const QString widest[] = {QStringLiteral("000:00"),
                              TNotebookEntriesModel::Header(TNotebookEntriesModel::TimeColumn)};
    int time = 0;
    for (const QString& text : widest)
        time = std::max(time, metrics.horizontalAdvance(text));
    FEntries->setColumnWidth(TNotebookEntriesModel::TimeColumn, time + 12 * zoom);
    // Needs the font and the row height set above: header, rows, and the frame at top and bottom.
    FTable->setFixedHeight(FTable->horizontalHeader()->sizeHint().height() +
                           TNotebook::TableRows * FTable->verticalHeader()->defaultSectionSize() +
                           2 * FTable->frameWidth());
    // Multiplied before dividing, as zoom / before alone would be whole-number division: from 2 to
    // 3, a width of 880 becomes 1320, not 880. A call with the same zoom leaves the user's size
    // alone.
    if (before != zoom) resize(size() * zoom / before);
}

void TNotebookWindow::showEvent(QShowEvent* event) {
    // Before the window appears, so that it opens with current rows and with the table shown or
    // hidden as the notebook has one.
    Listen(true);
    // Only the first showing places the window; later ones leave it where the user put it.
    if (!FPlaced) PlaceBesideLab();
    QWidget::showEvent(event);
}

void TNotebookWindow::hideEvent(QHideEvent* event) {
    Listen(false);
    QWidget::hideEvent(event);
}

// Each callback of the notebook holds one function, so setting it replaces any other listener, and
// clearing it leaves none.
void TNotebookWindow::Listen(bool listen) {
    if (!listen) {
        FNotebook.OnEntryAdded = nullptr;
        FNotebook.OnCellChanged = nullptr;
        FNotebook.OnReset = nullptr;
        return;
    }
    // The entry's number is not used, since the model takes each new entry to be at the end.
    FNotebook.OnEntryAdded = [this](int) { FEntriesModel->EntryAdded(); };
    FNotebook.OnCellChanged = [this](int row, int column) { FTableModel->CellChanged(row, column); };
    FNotebook.OnReset = [this] {
        FEntriesModel->Refresh();
        FTableModel->Refresh();
    };
    // Catches up with what came while the window was hidden and not listening. Without it the
    // model's row count would lag behind the notebook, and each later entry would show the wrong
    // row as new.
    FEntriesModel->Refresh();
    FTableModel->Refresh();
    FTable->setVisible(FNotebook.HasTable());
    FEntries->scrollToBottom();
}

// Right of the lab window where the screen has room, else left of it; where the two fit side by side only
// with the lab window moved (a lab centred on a 1024-pixel projector), the lab window moves aside; else
// over its right edge.
void TNotebookWindow::PlaceBesideLab() {
    // Set before the return for a missing screen, so placing is tried once only.
    FPlaced = true;
    QWidget* lab = parentWidget();
    QRect outer = lab->frameGeometry();
    QSize size(Width * FZoom, lab->height());
    resize(size);
    const QScreen* screen = lab->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - this->size();
    size += frame;
    // QRect's right() is the last pixel inside, hence the 1: a lab at 100 that is 500 wide has its
    // right at 599, and the notebook starts at 600.
    int x = outer.right() + 1;
    const bool fitsRight = x + size.width() <= area.right() + 1;
    const bool fitsLeft = outer.left() - size.width() >= area.left();
    if (!fitsRight && !fitsLeft && outer.width() + size.width() <= area.width()) {
        // Centres the pair. On an area 1024 wide, a lab of 500 and a notebook of 440 leave 84, so
        // the lab goes to 42 and the notebook to 542.
        const int labLeft = area.left() + (area.width() - outer.width() - size.width()) / 2;
        if (auto* form = dynamic_cast<TChildForm*>(lab)) form->MoveAside(QPoint(labLeft - outer.left(), 0));
        // Read again, as the lab may have moved; if it is not a TChildForm it has not, and x still
        // follows from where it stands.
        outer = lab->frameGeometry();
        x = outer.right() + 1;
    } else if (!fitsRight)
        x = outer.left() - size.width();
    // Reached when neither side has room: x was set left of the lab and falls off the area, so the
    // notebook lines up with the area's right edge, over the lab.
    if (x < area.left()) x = area.right() + 1 - size.width();
    move(KeptInside(QRect(QPoint(x, outer.top()), size), area));
}

QString TNotebookWindow::AskPath(const QString& suffix, const QString& filter) {
    const QString name = Text(QT_TRANSLATE_NOOP("TNotebook", "Σημειωματάριο")) + suffix;
    QString path =
        QFileDialog::getSaveFileName(this, QString(), QFileInfo(FLastFolder, name).filePath(), filter);
    // An empty path means the dialog was cancelled; the last folder stays as it was, and the
    // exports stop without a message.
    if (path.isEmpty()) return {};
    // "notes" becomes "notes.csv", while "NOTES.CSV" is kept as typed.
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    FLastFolder = QFileInfo(path).absolutePath();
    return path;
}

void TNotebookWindow::ExportCsv() {
    const QString path =
        AskPath(QStringLiteral(".csv"), Text(QT_TRANSLATE_NOOP("TNotebook", "Πίνακες CSV (*.csv)")));
    if (path.isEmpty()) return;
    const QString problem = NotebookExport::WriteCsv(FNotebook, path);
    if (!problem.isEmpty()) ShowMessage(problem);
}

void TNotebookWindow::ExportPdf() {
    const QString path =
        AskPath(QStringLiteral(".pdf"), Text(QT_TRANSLATE_NOOP("TNotebook", "Έγγραφα PDF (*.pdf)")));
    if (path.isEmpty()) return;
    // The title is kept untranslated and looked up at each export, so the PDF follows the language
    // in use at that moment.
    const QString problem = NotebookExport::WritePdf(
        FNotebook, path, QCoreApplication::translate("Lab", FLabTitle.toUtf8().constData()));
    if (!problem.isEmpty()) ShowMessage(problem);
}
