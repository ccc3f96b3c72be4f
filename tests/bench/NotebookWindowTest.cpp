// The lab notebook's window and exports, on a notebook filled by hand: F9 and the button show and hide it,
// it shows what the notebook holds and follows it only while shown, copies rows as text, reaches a screen
// reader row by row, and writes CSV with the desktop's separators and a PDF.
#include "bench/NotebookWindow.h"
#include "bench/ChildForm.h"
#include "bench/Notebook.h"
#include "bench/NotebookEntriesModel.h"
#include "bench/NotebookExport.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/LabWindows.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// With no value given, the entry carries NAN and an empty unit; the CSV test expects such an entry
// to come out as two empty quoted fields, not as "nan".
TNotebook::TEntry Entry(double seconds, const QString& text, double value = NAN, const QString& unit = {}) {
    return {seconds, TNotebook::EKind::Transfer, text, value, unit, -1};
}

// The dissolving lab's headers, two entries and two tried cells.
void Fill(TNotebook& notebook) {
    // Row headers come first, then column headers: the tests read "Θειικός χαλκός" back as
    // vertical header 3 and "Αιθανόλη" as horizontal header 1.
    notebook.SetTableHeaders({"Ζάχαρη", "Αλάτι", "Ιώδιο", "Θειικός χαλκός", "Κιμωλία"}, {"Νερό", "Αιθανόλη"});
    // Above a thousand and with a fraction, so one number checks both the decimal separator and
    // the missing group separator: "1234,5" in Greek, "1234.5" in English.
    notebook.Add(Entry(5, "Νερό στον σωλήνα 1", 1234.5, "ml"));
    // 65.9 seconds must read 1:05, since rounding would give 1:06. The quotes and the semicolon in
    // the text exercise CSV quoting, the semicolon being the Greek field separator.
    notebook.Add(Entry(65.9, "Ιώδιο \"λίγο\"; στον σωλήνα 1"));
    notebook.SetCell(0, 0, {TNotebook::ECell::Dissolves, "άχρωμο", QColor(Qt::white)});
    // Row 2, column 1. The brown differs from both white and gray, so the swatch check can tell
    // the fill from its edge.
    notebook.SetCell(2, 1, {TNotebook::ECell::DissolvesLittle, "καφέ", QColor(128, 64, 0)});
}

// Reads through the model, as the view does. A cell without data gives an empty QVariant and so an
// empty string, which the tests take to mean "not tried".
QString Cell(const QTableView* view, int row, int column, int role = Qt::DisplayRole) {
    return view->model()->index(row, column).data(role).toString();
}

} // namespace

// QtTest runs init() and cleanup() around each test and each data row, so every run starts with a
// newly opened dissolving lab and an empty notebook window slot. The test services, in contrast,
// are installed once and shared by the whole run.
class NotebookWindowTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    // Declared after the sound, message and clock members, so it would also be destroyed before
    // them; normally cleanup() has already emptied it.
    std::unique_ptr<TChildForm> form;

    // Null until the notebook is first opened, and non-null from then on even while hidden. Check
    // the pointer before the first toggle, and visibility after it.
    TNotebookWindow* Window() const { return form->NotebookWindow(); }

private slots:
    void initTestCase() { UseTestServices(clock, sound, messages); }
    // Runs after the last cleanup(), so no lab window is still open when the default services
    // return.
    void cleanupTestCase() { UseDefaultServices(); }
    void init() {
        form = LabWindows::Open(TLab::Dissolving);
        LabWindows::Activate(*form);
    }
    void cleanup() { form.reset(); }

    // Hidden at first; shown, it reads the notebook whole and follows each change; hidden, it stops
    // listening, and shown again it has caught up. F9 works from either window.
    void showsAndFollowsOnlyWhileShown() {
        TNotebook& notebook = form->Notebook();
        // Filled before the window exists, so the rows checked below can only come from reading
        // the notebook on opening, not from change callbacks.
        Fill(notebook);
        QVERIFY(!Window());
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY(Window() && Window()->isVisible());
        // These view pointers are used again after hiding and reopening, so the test also relies
        // on the window being hidden and kept rather than rebuilt.
        const QTableView* entries = Window()->EntriesView();
        const QTableView* table = Window()->TableView();
        QCOMPARE(entries->model()->rowCount(), 2);
        QCOMPARE(Cell(entries, 1, 0), QStringLiteral("1:05"));
        QCOMPARE(Cell(entries, 1, 1), notebook.Entries()[1].Text);
        QVERIFY(table->isVisible());
        QCOMPARE(table->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("Θειικός χαλκός"));
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Αιθανόλη"));
        QCOMPARE(Cell(table, 2, 1), QStringLiteral("διαλύεται λίγο, καφέ"));
        // The icon is drawn at 24 pixels: (12, 12) lies in the middle and must have the cell's
        // colour, while the corner (0, 0) belongs to the gray edge.
        const QImage swatch =
            table->model()->index(2, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(24).toImage();
        QCOMPARE(swatch.pixelColor(12, 12), QColor(128, 64, 0));
        QCOMPARE(swatch.pixelColor(0, 0), QColor(Qt::gray));
        QVERIFY(Cell(table, 1, 0).isEmpty());

        notebook.Add(Entry(3600, "Ζύγιση"));
        notebook.SetCell(1, 0, {TNotebook::ECell::DoesNotDissolve, "λευκό", QColor(Qt::white)});
        QCOMPARE(entries->model()->rowCount(), 3);
        // Minutes run on past 59 with no hours field, so 3600 seconds is 60:00 and not 1:00:00.
        QCOMPARE(Cell(entries, 2, 0), QStringLiteral("60:00"));
        QCOMPARE(Cell(table, 1, 0), QStringLiteral("δεν διαλύεται, λευκό"));

        // A long lesson: the newest entry stays in sight.
        for (int i = 0; i < 60; ++i)
            notebook.Add(Entry(3600 + i, "Ανάδευση"));
        // Item views put off part of their layout to the event loop, so pending events must run
        // before visualRect() is compared with the viewport. Three entries plus sixty make 63, the
        // newest at row 62.
        QCoreApplication::processEvents();
        QVERIFY(entries->viewport()->rect().contains(entries->visualRect(entries->model()->index(62, 1))));

        QTest::keyClick(Window(), Qt::Key_F9);
        QVERIFY(!Window()->isVisible());
        // A hidden window must leave all three callbacks empty, or the notebook would go on
        // calling into it.
        QVERIFY(!notebook.OnEntryAdded && !notebook.OnCellChanged && !notebook.OnReset);
        notebook.Add(Entry(3700, "Ζύγιση"));
        // The notebook now holds 64 entries, but the detached model still reports the 63 it knew
        // when the window was hidden.
        QCOMPARE(entries->model()->rowCount(), 63);

        form->NotebookButton()->click();
        QVERIFY(Window()->isVisible());
        QCOMPARE(entries->model()->rowCount(), 64);
        // Cleared while the window is shown, so the views must empty at once, without being
        // reopened.
        notebook.Clear();
        QCOMPARE(entries->model()->rowCount(), 0);
        QVERIFY(Cell(table, 2, 1).isEmpty());
    }

    // The solutions lab keeps no table, and the notebook's text grows with the lab window's zoom.
    void solutionsLabAndZoom() {
        // Closes the lab opened by init() first. Assigning directly would build the solutions lab
        // while the dissolving one was still open, because the old form is destroyed only after
        // the new one exists.
        form.reset();
        form = LabWindows::Open(TLab::Solutions);
        form->ToggleNotebook();
        QVERIFY(!Window()->TableView()->isVisible());
        const qreal points = Window()->font().pointSizeF();
        const int row = Window()->EntriesView()->verticalHeader()->defaultSectionSize();
        Window()->SetZoom(2);
        QCOMPARE(Window()->font().pointSizeF(), 2 * points);
        // The row height is held to a looser bound than the font: more than one and a half times
        // the old height, in whole pixels. A row of 25 must grow beyond 75 / 2 = 37.
        QVERIFY(Window()->EntriesView()->verticalHeader()->defaultSectionSize() > row * 3 / 2);
    }

    // Ctrl+C copies the selected rows in their order as tab-separated lines.
    void copiesSelectedRows() {
        Fill(form->Notebook());
        form->Notebook().Add(Entry(70, "τρίτη"));
        form->ToggleNotebook();
        QTableView* entries = Window()->EntriesView();
        entries->setFocus();
        // Row 2 is selected before row 0 so that the copied text proves sorting by row, not by
        // order of selection. The Rows flag widens each index to its whole row, and Select adds to
        // what is already selected.
        entries->selectionModel()->select(entries->model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        entries->selectionModel()->select(entries->model()->index(0, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(entries, Qt::Key_C, Qt::ControlModifier);
        // Row 1 was not selected and is absent. Only time and text are copied, without the first
        // entry's 1234.5 ml, and the last line ends in a newline too.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("0:05\tΝερό στον σωλήνα 1\n1:10\tτρίτη\n"));
    }

    // A screen reader finds the named window, and in its named table each entry as a row of two cells.
    void entriesReachAScreenReader() {
        Fill(form->Notebook());
        form->ToggleNotebook();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Σημειωματάριο εργαστηρίου"));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Window()->EntriesView());
        QCOMPARE(view->role(), QAccessible::Table);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Καταγραφές"));
        // tableInterface() returns null for an interface that is not a table, hence the check
        // before use. Qt owns these interfaces, so the test deletes none of them.
        QAccessibleTableInterface* rows = view->tableInterface();
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->columnCount(), 2);
        QCOMPARE(rows->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("1:05"));
        QCOMPARE(rows->cellAt(1, 1)->text(QAccessible::Name), form->Notebook().Entries()[1].Text);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Window()->TableView());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Πίνακας διαλυτότητας"));
        QCOMPARE(table->tableInterface()->cellAt(2, 1)->text(QAccessible::Name),
                 QStringLiteral("διαλύεται λίγο, καφέ"));
    }

    // The same rows as the window, the table after them; ';' between fields where the decimal separator
    // is the comma; numbers without a group separator; every field quoted, quotes doubled.
    void csv_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Expected layout: a header line, one line per entry, a blank line, then the table with an
        // empty corner field and a line for each of the five substances, tried or not.
        QTest::addRow("Greek") << "el_GR"
                               << "\"Χρόνος\";\"Καταγραφή\";\"Τιμή\";\"Μονάδα\"\r\n"
                                  "\"0:05\";\"Νερό στον σωλήνα 1\";\"1234,5\";\"ml\"\r\n"
                                  "\"1:05\";\"Ιώδιο \"\"λίγο\"\"; στον σωλήνα 1\";\"\";\"\"\r\n"
                                  "\r\n"
                                  "\"\";\"Νερό\";\"Αιθανόλη\"\r\n"
                                  "\"Ζάχαρη\";\"διαλύεται, άχρωμο\";\"\"\r\n"
                                  "\"Αλάτι\";\"\";\"\"\r\n"
                                  "\"Ιώδιο\";\"\";\"διαλύεται λίγο, καφέ\"\r\n"
                                  "\"Θειικός χαλκός\";\"\";\"\"\r\n"
                                  "\"Κιμωλία\";\"\";\"\"\r\n";
        // Here the comma separates fields, so it is the comma inside "διαλύεται, άχρωμο" that
        // depends on the quotes.
        QTest::addRow("English") << "en_US"
                                 << "\"Χρόνος\",\"Καταγραφή\",\"Τιμή\",\"Μονάδα\"\r\n"
                                    "\"0:05\",\"Νερό στον σωλήνα 1\",\"1234.5\",\"ml\"\r\n"
                                    "\"1:05\",\"Ιώδιο \"\"λίγο\"\"; στον σωλήνα 1\",\"\",\"\"\r\n"
                                    "\r\n"
                                    "\"\",\"Νερό\",\"Αιθανόλη\"\r\n"
                                    "\"Ζάχαρη\",\"διαλύεται, άχρωμο\",\"\"\r\n"
                                    "\"Αλάτι\",\"\",\"\"\r\n"
                                    "\"Ιώδιο\",\"\",\"διαλύεται λίγο, καφέ\"\r\n"
                                    "\"Θειικός χαλκός\",\"\",\"\"\r\n"
                                    "\"Κιμωλία\",\"\",\"\"\r\n";
    }
    void csv() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        TNotebook notebook;
        Fill(notebook);
        QTemporaryDir dir;
        const QString path = dir.filePath("notebook.csv");
        // The writers return an empty string on success and the problem's text otherwise.
        QCOMPARE(NotebookExport::WriteCsv(notebook, path, QLocale(locale)), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Opened without the Text flag, so the \r\n line ends reach the comparison unchanged.
        const QByteArray bytes = file.readAll();
        // The file must begin with the three-byte UTF-8 byte order mark, which mid(3) then drops
        // before the text is compared.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), expected);
    }

    // One page with the lab, the entries and the table's words; a folder that is not there is a problem
    // told, not a file half written.
    void pdf() {
        TNotebook notebook;
        Fill(notebook);
        QTemporaryDir dir;
        const QString path = dir.filePath("notebook.pdf");
        QCOMPARE(NotebookExport::WritePdf(notebook, path, "Διαλυτότητα ουσιών",
                                          QDateTime(QDate(2026, 3, 2), QTime(9, 0))),
                 QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        // The folder "none" is never created inside the temporary directory, so neither writer can
        // open its file and each must return a message.
        QVERIFY(!NotebookExport::WritePdf(notebook, dir.filePath("none/notebook.pdf"), "x").isEmpty());
        QVERIFY(!NotebookExport::WriteCsv(notebook, dir.filePath("none/notebook.csv")).isEmpty());

        const QString reader = QStandardPaths::findExecutable("pdftotext");
        // QSKIP leaves the function here, but the checks above have already run; only the look at
        // the page's text and page count is lost.
        if (reader.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        // The final "-" sends the extracted text to standard output, and the encoding is fixed so
        // that the Greek words decode the same under any system locale.
        process.start(reader, {"-enc", "UTF-8", path, "-"});
        QVERIFY(process.waitForFinished());
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const char* words : {"Διαλυτότητα ουσιών", "Νερό στον σωλήνα 1", "1:05", "Θειικός χαλκός",
                                  "Αιθανόλη", "διαλύεται λίγο, καφέ"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // pdfinfo comes with pdftotext in poppler-utils, so it is not looked for separately. The
        // same QProcess can be started again because the first run has finished.
        process.start(QStandardPaths::findExecutable("pdfinfo"), {path});
        QVERIFY(process.waitForFinished());
        QVERIFY(process.readAllStandardOutput().contains("Pages:           1"));
    }
};

// Supplies a main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(NotebookWindowTest)
#include "NotebookWindowTest.moc"
