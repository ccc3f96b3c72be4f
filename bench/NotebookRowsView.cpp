// The notebook's table view: copying rows, following the newest, and drawing an entry cheaply.
#include "NotebookRowsView.h"

#include <QCache>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <set>

namespace {

// The selected rows as tab-separated lines, a row's header first where it shows one.
QString SelectedRows(const QTableView& view) {
    const QAbstractItemModel* model = view.model();
    // The selection gives an index for each cell. The set keeps each row once and puts the rows in
    // order from the top, whatever order they were selected in.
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

// Paints just the selection's background and one line of text, in place of the full item painting.
// An icon or a background from the model would not show.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const int margin = option.fontMetrics.averageCharWidth() / 2;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        // The reference points into the cache, so it is used up within this paint, before another
        // Laid can push the text out.
        const QStaticText& text = Laid(index.data().toString(), option.font, room.width());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawStaticText(room.left(), room.top() + (room.height() - option.fontMetrics.height()) / 2,
                                text);
    }

private:
    // The text as it fits the width, cut short with an ellipsis where it does not.
    const QStaticText& Laid(const QString& text, const QFont& font, int width) const {
        // Everything that changes the layout is in the key, so a new width or font finds no old
        // text and nothing has to be cleared.
        const QString key = QString::number(width) + QLatin1Char(' ') + font.key() + QLatin1Char('\n') + text;
        if (QStaticText* laid = FLaid.object(key)) return *laid;
        auto* laid = new QStaticText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        laid->setTextFormat(Qt::PlainText);
        // Does the layout now, so that later paints only draw it.
        laid->prepare(QTransform(), font);
        // The cache owns the text from here and deletes the ones least recently used once it holds
        // 512.
        FLaid.insert(key, laid);
        return *laid;
    }
    // Enough for the rows a tall window shows, with their widths before and after a resize.
    mutable QCache<QString, QStaticText> FLaid{512};
};

} // namespace

void TNotebookRowsView::DrawOnlyRowsAdded() {
    // Takes away the table's own answer to new rows, which would draw everything again; the
    // function connected next does the needed parts of it.
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this](int before, int after) {
        // First the scroll bar gets its new range and perhaps a new value, then the header's
        // offset is taken from that value. In the other order the rows would be placed by the old
        // one.
        updateGeometries();
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
        if (after <= before) return viewport()->update();
        // The old count is the index of the first new row: going from 5 rows to 6, drawing starts
        // at the top of row 5 and goes to the viewport's bottom.
        const QRect first = visualRect(model()->index(before, 0));
        viewport()->update(0, first.top(), viewport()->width(), viewport()->height() - first.top());
    });
}

void TNotebookRowsView::DrawTextsLaidOutOnce() {
    setItemDelegate(new TLineDelegate(this));
}

void TNotebookRowsView::updateGeometries() {
    const QScrollBar* bar = verticalScrollBar();
    // Read before the base call changes the range. At 20 of 20, a new row makes the maximum 21 and
    // the bar follows to 21; at 15 it stays at 15. With nothing to scroll, 0 of 0 counts as the
    // end, so following starts with the first row that does not fit.
    const bool atEnd = bar->value() == bar->maximum();
    QTableView::updateGeometries();
    if (atEnd) verticalScrollBar()->setValue(bar->maximum());
}

void TNotebookRowsView::keyPressEvent(QKeyEvent* event) {
    // An item view copies only its current cell.
    if (!event->matches(QKeySequence::Copy)) return QTableView::keyPressEvent(event);
    const QString text = SelectedRows(*this);
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}
