// The lab notebook's window: its two item views, its copying and exports, and its listening while shown.
#include "NotebookWindow.h"

#include "Notebook.h"
#include "NotebookEntriesModel.h"
#include "NotebookExport.h"
#include "NotebookTableModel.h"
#include "ZoomFit.h"

#include "platform/Messages.h"

#include <QCache>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr int Width = 440;

QString Text(const char* text) {
    return QCoreApplication::translate("TNotebook", text);
}

// The selected rows as tab-separated lines, a row's header first where it shows one.
QString SelectedRows(const QTableView& view) {
    const QAbstractItemModel* model = view.model();
    std::set<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QString text;
    for (int row : rows) {
        QStringList cells;
        if (!view.verticalHeader()->isHidden()) cells << model->headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Copies whole selected rows where an item view copies only its current cell.
class TRowsView : public QTableView {
public:
    using QTableView::QTableView;

    // A row added draws that row and the scroll moves the rest, where the table would draw all it shows
    // again at each entry.
    void DrawOnlyRowsAdded() {
        disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
        connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this](int before, int after) {
            updateGeometries();
            verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
            if (after <= before) return viewport()->update();
            const QRect first = visualRect(model()->index(before, 0));
            viewport()->update(0, first.top(), viewport()->width(), viewport()->height() - first.top());
        });
    }

protected:
    // A view that shows the last row goes on showing it as rows come and as it is laid out or resized; one
    // scrolled back to read stays where it is.
    void updateGeometries() override {
        const QScrollBar* bar = verticalScrollBar();
        const bool atEnd = bar->value() == bar->maximum();
        QTableView::updateGeometries();
        if (atEnd) verticalScrollBar()->setValue(bar->maximum());
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) return QTableView::keyPressEvent(event);
        const QString text = SelectedRows(*this);
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    }
};

// One line of text a cell, laid out once and kept: shaping every text anew at each paint was most of the
// view's cost.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const int margin = option.fontMetrics.averageCharWidth() / 2;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& text = Laid(index.data().toString(), option.font, room.width());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawStaticText(room.left(), room.top() + (room.height() - option.fontMetrics.height()) / 2,
                                text);
    }

private:
    // The text as it fits the width, cut short with an ellipsis where it does not.
    const QStaticText& Laid(const QString& text, const QFont& font, int width) const {
        const QString key = QString::number(width) + QLatin1Char(' ') + font.key() + QLatin1Char('\n') + text;
        if (QStaticText* laid = FLaid.object(key)) return *laid;
        auto* laid = new QStaticText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        laid->setTextFormat(Qt::PlainText);
        laid->prepare(QTransform(), font);
        FLaid.insert(key, laid);
        return *laid;
    }
    // Enough for the rows a tall window shows, with their widths before and after a resize.
    mutable QCache<QString, QStaticText> FLaid{512};
};

TRowsView* View(QWidget* parent, QAbstractItemModel* model) {
    auto* view = new TRowsView(parent);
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

TNotebookWindow::TNotebookWindow(TNotebook& notebook, QWidget* lab, QString labTitle)
    : QWidget(lab, Qt::Tool), FNotebook(notebook), FLabTitle(std::move(labTitle)), FBaseFont(lab->font()) {
    setObjectName(QStringLiteral("Notebook"));
    FEntriesModel = new TNotebookEntriesModel(notebook, this);
    FTableModel = new TNotebookTableModel(notebook, this);

    auto* layout = new QVBoxLayout(this);
    TRowsView* entries = View(this, FEntriesModel);
    entries->DrawOnlyRowsAdded();
    FEntries = entries;
    FEntries->setObjectName(QStringLiteral("NotebookEntries"));
    FEntries->verticalHeader()->hide();
    FEntries->setItemDelegate(new TLineDelegate(FEntries));
    FEntries->horizontalHeader()->setSectionResizeMode(TNotebookEntriesModel::TimeColumn, QHeaderView::Fixed);
    FEntries->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FEntries, 1);
    FTable = View(this, FTableModel);
    FTable->setObjectName(QStringLiteral("NotebookTable"));
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTable->setVisible(notebook.HasTable());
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

    Retranslate();
}

// The lab window deletes it before the notebook goes; a window deleted while shown is told no hide.
TNotebookWindow::~TNotebookWindow() {
    Listen(false);
}

void TNotebookWindow::Retranslate() {
    setWindowTitle(Text(QT_TRANSLATE_NOOP("TNotebook", "Σημειωματάριο εργαστηρίου")));
    setAccessibleName(windowTitle());
    FEntries->setAccessibleName(Text(QT_TRANSLATE_NOOP("TNotebook", "Καταγραφές")));
    FTable->setAccessibleName(Text(QT_TRANSLATE_NOOP("TNotebook", "Πίνακας διαλυτότητας")));
    FCsv->setText(Text(QT_TRANSLATE_NOOP("TNotebook", "Εξαγωγή CSV…")));
    FPdf->setText(Text(QT_TRANSLATE_NOOP("TNotebook", "Εξαγωγή PDF…")));
    FEntriesModel->headerDataChanged(Qt::Horizontal, 0, TNotebookEntriesModel::ColumnCount - 1);
    FTableModel->Refresh();
    SetZoom(FZoom);
}

void TNotebookWindow::SetZoom(int zoom) {
    const int before = FZoom;
    FZoom = zoom;
    QFont zoomed = FBaseFont;
    zoomed.setPointSizeF(FBaseFont.pointSizeF() * zoom);
    setFont(zoomed);
    const QFontMetrics metrics(zoomed);
    const int row = metrics.height() + 4 * zoom;
    FEntries->verticalHeader()->setDefaultSectionSize(row);
    FTable->verticalHeader()->setDefaultSectionSize(row);
    FTable->setIconSize(QSize(TNotebookTableModel::SwatchSize, TNotebookTableModel::SwatchSize) * zoom);
    const QString widest[] = {QStringLiteral("000:00"),
                              TNotebookEntriesModel::Header(TNotebookEntriesModel::TimeColumn)};
    int time = 0;
    for (const QString& text : widest)
        time = std::max(time, metrics.horizontalAdvance(text));
    FEntries->setColumnWidth(TNotebookEntriesModel::TimeColumn, time + 12 * zoom);
    FTable->setFixedHeight(FTable->horizontalHeader()->sizeHint().height() +
                           TNotebook::TableRows * FTable->verticalHeader()->defaultSectionSize() +
                           2 * FTable->frameWidth());
    if (before != zoom) resize(size() * zoom / before);
}

void TNotebookWindow::showEvent(QShowEvent* event) {
    Listen(true);
    if (!FPlaced) PlaceBesideLab();
    QWidget::showEvent(event);
}

void TNotebookWindow::hideEvent(QHideEvent* event) {
    Listen(false);
    QWidget::hideEvent(event);
}

void TNotebookWindow::Listen(bool listen) {
    if (!listen) {
        FNotebook.OnEntryAdded = nullptr;
        FNotebook.OnCellChanged = nullptr;
        FNotebook.OnReset = nullptr;
        return;
    }
    FNotebook.OnEntryAdded = [this](int) { FEntriesModel->EntryAdded(); };
    FNotebook.OnCellChanged = [this](int row, int column) { FTableModel->CellChanged(row, column); };
    FNotebook.OnReset = [this] {
        FEntriesModel->Refresh();
        FTableModel->Refresh();
    };
    FEntriesModel->Refresh();
    FTableModel->Refresh();
    FTable->setVisible(FNotebook.HasTable());
    FEntries->scrollToBottom();
}

// Right of the lab window where the screen has room, else left of it, else over its right edge.
void TNotebookWindow::PlaceBesideLab() {
    FPlaced = true;
    const QWidget* lab = parentWidget();
    const QRect outer = lab->frameGeometry();
    QSize size(Width * FZoom, lab->height());
    resize(size);
    const QScreen* screen = lab->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - this->size();
    size += frame;
    int x = outer.right() + 1;
    if (x + size.width() > area.right() + 1) x = outer.left() - size.width();
    if (x < area.left()) x = area.right() + 1 - size.width();
    move(KeptInside(QRect(QPoint(x, outer.top()), size), area));
}

QString TNotebookWindow::AskPath(const QString& suffix, const QString& filter) {
    const QString name = Text(QT_TRANSLATE_NOOP("TNotebook", "Σημειωματάριο")) + suffix;
    QString path =
        QFileDialog::getSaveFileName(this, QString(), QFileInfo(FLastFolder, name).filePath(), filter);
    if (path.isEmpty()) return {};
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
    const QString problem = NotebookExport::WritePdf(
        FNotebook, path, QCoreApplication::translate("Lab", FLabTitle.toUtf8().constData()));
    if (!problem.isEmpty()) ShowMessage(problem);
}
