// Writing the lab notebook as CSV and as PDF.
#include "NotebookExport.h"

#include "Notebook.h"
#include "NotebookEntriesModel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A quote inside the field is doubled before the outer pair goes on, so 5" tube is written as "5""
// tube". Separators and line breaks within a field then stay part of it.
QString Quoted(QString field) {
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString ExportText(const char* text) {
    return QCoreApplication::translate("TNotebook", text);
}

QString SaveFailed(const QString& path, const QString& reason) {
    // Both values go in with one call of arg, so a "%2" that happens to be in the path is not
    // taken for the place of the reason.
    return ExportText(QT_TRANSLATE_NOOP("TNotebook", "Το σημειωματάριο δεν αποθηκεύτηκε στο «%1»: %2."))
        .arg(path, reason);
}

// The entry's number as a spreadsheet reads it in that locale: no group separator, every digit it has.
QString Number(double value, QLocale locale) {
    // Infinity and NaN leave the field blank, where a spreadsheet would otherwise get a word in a
    // column of numbers.
    if (!std::isfinite(value)) return {};
    // The locale is this function's own copy, so the option does not reach the caller's.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// Where the page's next line goes, and what each line needs.
struct TPageWriter {
    QPdfWriter& Writer;
    QPainter& Painter;
    // Y and LineHeight are in the writer's device units. LineHeight has to be set before the first
    // NextLine, or successive lines would land on top of each other.
    double Y = 0;
    double LineHeight = 0;

    double Width() const { return Writer.width(); }
    // Room for one more line, on a new page when this one is full.
    double NextLine() {
        // The line's bottom is tested, not its top. On a page 1000 high with lines of 300, the
        // tops are 0, 300 and 600; the fourth would end at 1200, so it starts a new page at 0.
        if (Y + LineHeight > Writer.height()) {
            Writer.newPage();
            Y = 0;
        }
        const double top = Y;
        Y += LineHeight;
        return top;
    }
    void Text(double x, double top, double width, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
        // Cut with the painter's current font, so the caller sets the font before it calls Text,
        // not after.
        const QString shown = Painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(width));
        Painter.drawText(QRectF(x, top, width, LineHeight), static_cast<int>(align | Qt::AlignVCenter),
                         shown);
    }
};

} // namespace

namespace NotebookExport {

QByteArray Csv(const TNotebook& notebook, const QLocale& locale) {
    const QString separator =
        locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    QStringList lines;
    const auto line = [&](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << Quoted(field);
        lines << quoted.join(separator);
    };
    // These four headings and the fields of each entry below must keep the same order.
    line({TNotebookEntriesModel::Header(TNotebookEntriesModel::TimeColumn),
          TNotebookEntriesModel::Header(TNotebookEntriesModel::TextColumn),
          ExportText(QT_TRANSLATE_NOOP("TNotebook", "Τιμή")),
          ExportText(QT_TRANSLATE_NOOP("TNotebook", "Μονάδα"))});
    for (const TNotebook::TEntry& entry : notebook.Entries())
        line({TNotebookEntriesModel::TimeText(entry.Seconds), entry.Text, Number(entry.Value, locale),
              entry.Unit});
    if (notebook.HasTable()) {
        // The blank line parts the entries from the table, which has columns of its own. Its
        // header begins with an empty field, standing over the row names.
        lines << QString();
        QStringList header{QString()};
        for (int column = 0; column < TNotebook::TableColumns; ++column)
            header << notebook.ColumnName(column);
        line(header);
        for (int row = 0; row < TNotebook::TableRows; ++row) {
            QStringList fields{notebook.RowName(row)};
            for (int column = 0; column < TNotebook::TableColumns; ++column)
                fields << TNotebook::CellText(notebook.Cell(row, column));
            line(fields);
        }
    }
    // join puts line ends only between lines, so the last one gets its own here. The mark's three
    // bytes go in front of text already turned into UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QString WriteCsv(const TNotebook& notebook, const QString& path, const QLocale& locale) {
    const QByteArray bytes = Csv(notebook, locale);
    // QSaveFile writes beside the target and replaces it only at commit, so after a failure an
    // earlier file at this path is still whole.
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded, and a short write counts as a failure.
    // Returning without a commit drops what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return SaveFailed(path, file.errorString());
    return {};
}

QString WritePdf(const TNotebook& notebook, const QString& path, const QString& labTitle,
                 const QDateTime& when) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return SaveFailed(path, file.errorString());
    {
        // The writer and the painter live in this inner block so that both are gone before the
        // file is committed. The painter is declared second and so is destroyed first, while its
        // device still exists.
        QPdfWriter writer(&file);
        writer.setTitle(labTitle);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        QPainter painter(&writer);
        TPageWriter page{writer, painter};

        // Lines: the title, the date, a gap, the entries' header and rows, then a gap, the table's header
        // and its rows.
        const int tableLines = notebook.HasTable() ? 2 + TNotebook::TableRows : 0;
        const int lines = 4 + static_cast<int>(notebook.Entries().size()) + tableLines;
        QFont font = painter.font();
        constexpr double NormalPoints = 10, SmallestPoints = 6;
        font.setPointSizeF(NormalPoints);
        painter.setFont(font);
        // Measured for the writer, not the screen, so that it is in the same units as
        // writer.height().
        const double normalLine = QFontMetricsF(font, &writer).lineSpacing() * 1.3;
        // On a page 3000 high with a normal line of 60, 50 lines fit at 10 points. 60 lines need
        // 3600, so the size falls to 8.33; 100 lines would ask for 5 and get the 6 that is the
        // least. Fewer lines never enlarge the text.
        const double points =
            std::max(SmallestPoints, NormalPoints * std::min(1.0, writer.height() / (lines * normalLine)));
        font.setPointSizeF(points);
        painter.setFont(font);
        // Shrunk by the same ratio as the font, which is what makes the counted lines fill no more
        // than the page when the least size is not reached.
        page.LineHeight = normalLine * points / NormalPoints;

        QFont title = font;
        title.setPointSizeF(points * 1.6);
        title.setBold(true);
        painter.setFont(title);
        page.Text(0, page.NextLine(), page.Width(), labTitle);
        painter.setFont(font);
        page.Text(0, page.NextLine(), page.Width(), QLocale().toString(when.date(), QLocale::LongFormat));
        // The gap: a line is taken and its top is not used.
        page.NextLine();

        const double timeWidth = page.Width() * 0.12;
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        // One NextLine for each row, its top shared by the row's texts; a second call would put
        // the entry's text a line lower than its time.
        double top = page.NextLine();
        page.Text(0, top, timeWidth, TNotebookEntriesModel::Header(TNotebookEntriesModel::TimeColumn));
        page.Text(timeWidth, top, page.Width() - timeWidth,
                  TNotebookEntriesModel::Header(TNotebookEntriesModel::TextColumn));
        painter.setFont(font);
        for (const TNotebook::TEntry& entry : notebook.Entries()) {
            top = page.NextLine();
            page.Text(0, top, timeWidth, TNotebookEntriesModel::TimeText(entry.Seconds));
            page.Text(timeWidth, top, page.Width() - timeWidth, entry.Text);
        }

        if (notebook.HasTable()) {
            page.NextLine();
            // The row names take three tenths of the width and the columns share the rest equally.
            const double nameWidth = page.Width() * 0.3;
            const double cellWidth = (page.Width() - nameWidth) / TNotebook::TableColumns;
            const double swatch = page.LineHeight * 0.5;
            painter.setFont(bold);
            top = page.NextLine();
            for (int column = 0; column < TNotebook::TableColumns; ++column)
                page.Text(nameWidth + column * cellWidth + swatch * 2, top, cellWidth - swatch * 2,
                          notebook.ColumnName(column));
            for (int row = 0; row < TNotebook::TableRows; ++row) {
                top = page.NextLine();
                // Bold for the name only. The font goes back to normal before the cells, since
                // Text both measures and draws with the one in force.
                painter.setFont(bold);
                page.Text(0, top, nameWidth, notebook.RowName(row));
                painter.setFont(font);
                painter.drawLine(QPointF(0, top), QPointF(page.Width(), top));
                for (int column = 0; column < TNotebook::TableColumns; ++column) {
                    const TNotebook::TCell& cell = notebook.Cell(row, column);
                    const double x = nameWidth + column * cellWidth;
                    // An untried cell, or one with no valid colour, gets no square, but its text
                    // still starts at the same place, so the column stays aligned.
                    if (cell.State != TNotebook::ECell::Untried && cell.Swatch.isValid()) {
                        painter.setBrush(cell.Swatch);
                        // Centred in the line's height: with a line of 40 the square is 20 wide,
                        // 10 in from the cell's left and 10 down, and the text starts 40 in.
                        painter.drawRect(
                            QRectF(x + swatch * 0.5, top + (page.LineHeight - swatch) / 2, swatch, swatch));
                    }
                    page.Text(x + swatch * 2, top, cellWidth - swatch * 2, TNotebook::CellText(cell));
                }
            }
        }
        // end() finishes the PDF, so it has to succeed before the commit; returning here leaves
        // the target as it was.
        if (!painter.end()) return SaveFailed(path, file.errorString());
    }
    if (!file.commit()) return SaveFailed(path, file.errorString());
    return {};
}

} // namespace NotebookExport
