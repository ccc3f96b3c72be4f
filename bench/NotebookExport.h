// The lab notebook written out: as CSV for a spreadsheet, with the desktop's separators, and as a one-page
// PDF to print; both hold the panel's rows, the dissolving table after the entries.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

class TNotebook;

namespace NotebookExport {

// UTF-8 with a byte-order mark, so that a spreadsheet reads Greek; every field quoted; numbers with the
// locale's decimal separator, and ';' between fields where that separator is the comma.
QByteArray Csv(const TNotebook& notebook, const QLocale& locale);

// The problem in the program's language, or empty once the file is written whole.
QString WriteCsv(const TNotebook& notebook, const QString& path, const QLocale& locale = QLocale());
// The lab's title and the date at the top, then the entries and the table; the text shrinks to keep it
// on one page, down to a size still read, past which the entries go on over the next pages.
QString WritePdf(const TNotebook& notebook, const QString& path, const QString& labTitle,
                 const QDateTime& when = QDateTime::currentDateTime());

} // namespace NotebookExport
