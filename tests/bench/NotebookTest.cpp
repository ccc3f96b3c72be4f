// The lab notebook as the pupil's actions write it in both lab windows: entries whose numbers are those
// the displays showed, the dissolving table filled from the tubes as they are drawn, and the notebook
// kept in the bench file, checked whole, and left alone by undo.
#include "bench/Notebook.h"
#include "bench/BenchFileActions.h"
#include "bench/BenchItem.h"
#include "bench/ChildForm.h"
#include "bench/ItemReport.h"
#include "bench/UndoHistory.h"
#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"
#include "solutions/Balance.h"
#include "tests/support/BenchFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/LabWindows.h"

#include "core/Substances.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A snapshot of the item at the moment of the call, filled by Inspect into a fresh report. It does
// not follow later changes, so the tests ask again after each pour or drop.
TItemReport Report(const TBenchItem* item) {
    TItemReport report;
    item->Inspect(report);
    return report;
}

// The number at the start of a display's text, read as the desktop writes it.
double Shown(const QString& display) {
    // Takes what stands before the first space: "150,00 g" gives 150 where the decimal sign is a
    // comma. Text that is no number gives 0.
    return QLocale().toDouble(display.section(QLatin1Char(' '), 0, 0));
}

// Writes an exact value with two decimals and reads it back, so that it can be compared with a
// number read from a display: 1.23456 becomes 1.23.
double Rounded(long double value) {
    return Shown(QLocale().toString(static_cast<double>(value), 'f', 2));
}

} // namespace

// Works a real lab window with mouse gestures and a clock moved by hand, then compares the
// notebook's entries with reports taken from the items themselves. The window is a member that the
// helpers work on, so each test calls Open first to get one of its own. The services are set up
// once for the whole run, and the clock and the recorders carry on from one test to the next.
class NotebookTest : public QObject {
    Q_OBJECT

    TSoundRecorder sound;
    TMessageRecorder messages;
    TManualClock clock;
    // Declared after the clock and the recorders, so that if it is still set when the test object
    // goes, it is destroyed before them.
    std::unique_ptr<TChildForm> form;

    TBench& Bench() { return *form->Bench(); }
    const TNotebook& Notes() { return form->Notebook(); }
    // Needs at least one entry, since back() of an empty container is undefined. Each call looks
    // again, so it gives the newest entry at that moment.
    const TNotebook::TEntry& Last() { return Notes().Entries().back(); }
    // Moves the clock, then delivers the events that were posted meanwhile, so that the caller
    // sees the bench after both.
    void Run(int ms) {
        clock.Advance(ms);
        QCoreApplication::processEvents();
    }
    void Open(TLab lab) {
        // The old window is destroyed before the new one is made. The assignment alone would make
        // the new one first, and the two would exist together for a while.
        form.reset();
        form = LabWindows::Open(lab);
    }
    // Holds the source over the target for the given number of ticks of 100 ms, so 10 ticks are
    // one second. The click that ends the pour is made only if it is still running: a source that
    // ran out has ended it already, and a needless click would act on the target.
    void Pour(TBenchItem* source, TBenchItem* target, int ticks) {
        Gestures::RightDragToPoint(Bench(), source, Gestures::Centre(target), false);
        Run(100 * ticks);
        if (Report(target).Pouring) Gestures::LeftClick(Bench(), target);
    }

    // Water, ethanol and then a solid poured into a new tube, and the time its dissolving takes.
    TBenchItem* Try(TMatterCode solid, TMatterCode liquid, int liquidTicks, int solidTicks) {
        // The menu entry's name comes from the substance's own record, so the trials need no list
        // of names. The code must be one that SubstanceOf finds, as its result is used unchecked.
        const auto entry = [](TMatterCode code) {
            return QString::fromUtf8(SubstanceOf(code)->Dissolving.MenuName);
        };
        TBenchItem* tube = LabWindows::FromMenu(*form, QStringLiteral("CMTube"), 200, 150);
        TBenchItem* bottle = LabWindows::FromMenu(*form, entry(liquid), 20, 20);
        TBenchItem* box = LabWindows::FromMenu(*form, entry(solid), 100, 20);
        Pour(bottle, tube, liquidTicks);
        Pour(box, tube, solidTicks);
        // A whole minute after the solid's pour has ended, so that the outcome has been noted by
        // the time the caller looks at the table.
        Run(60000);
        return tube;
    }

private slots:
    void initTestCase() { UseTestServices(clock, sound, messages); }
    // The window goes first, while the services it was opened under are still in place.
    void cleanupTestCase() {
        form.reset();
        UseDefaultServices();
    }

    // 50 ml of water measured in the cylinder, poured into a beaker on the balance, salt added with the
    // probe in: every transfer and settled reading is noted once, with the number the display showed.
    void solutionsEntriesAreWhatTheDisplaysShowed() {
        Open(TLab::Solutions);
        TBenchItem* cylinder = LabWindows::FromMenu(*form, QStringLiteral("CMCylinder"), 20, 150);
        TBenchItem* water = LabWindows::FromMenu(*form, QStringLiteral("CMWater"), 20, 20);
        TBenchItem* balance = LabWindows::FromMenu(*form, QStringLiteral("CMBalance"), 250, 250);
        TBenchItem* beaker = LabWindows::FromMenu(*form, QStringLiteral("CMGlass250ml"), 120, 20);
        TBenchItem* probe = LabWindows::FromMenu(*form, QStringLiteral("CMPycnometer"), 400, 20);
        TBenchItem* salt = LabWindows::FromMenu(*form, QStringLiteral("CMSalt"), 400, 150);
        // One entry for each of the six items taken from the menu, and nothing more: the balance
        // and the probe note no reading just for being there.
        QCOMPARE(Notes().Entries().size(), std::size_t(6));
        QCOMPARE(Last().Kind, TNotebook::EKind::Added);

        Gestures::RightDragToPoint(Bench(), water, Gestures::Centre(cylinder), false);
        // One tick at a time, so the loop stops at the first tick that reaches 50. The exact 50.0
        // expected below holds because the ticks land on it and do not step over it.
        while (Report(cylinder).Total < 50)
            Run(100);
        // The click ends the pour, and the transfer is the newest entry right after it.
        Gestures::LeftClick(Bench(), cylinder);
        QCOMPARE(Last().Kind, TNotebook::EKind::Transfer);
        QCOMPARE(Last().Value, 50.0);
        QCOMPARE(Last().Value, double(Report(cylinder).Total));
        QCOMPARE(Last().Unit, QStringLiteral("ml"));

        // The menu helper returns the base type; the cast is right because this item came from the
        // balance's entry. It is switched on before the beaker arrives, so that setting the beaker
        // down gives a reading to note.
        static_cast<TBalance*>(balance)->SetSwitchedOn(1);
        Gestures::RightDragToPoint(Bench(), beaker, Gestures::Centre(balance), false);
        QCOMPARE(Last().Kind, TNotebook::EKind::Balance);
        QVERIFY2(Last().Text.contains(Report(balance).Display), qPrintable(Last().Text));
        QCOMPARE(Last().Value, Shown(Report(balance).Display));

        // Taken after the balance's first reading, so it is also the index of the next entry to be
        // written.
        const std::size_t before = Notes().Entries().size();
        Gestures::RightDragToPoint(Bench(), cylinder, Gestures::Centre(beaker), false);
        // A hundred ticks, enough for the cylinder's 50 ml to run out; the pour ends by itself,
        // without a click.
        Run(10000);
        QVERIFY(!Report(beaker).Pouring);
        // The pour's ticks noted nothing; its end the transfer and the balance's new reading.
        QCOMPARE(Notes().Entries().size(), before + 2);
        const TNotebook::TEntry& poured = Notes().Entries()[before];
        QCOMPARE(poured.Kind, TNotebook::EKind::Transfer);
        // The beaker was empty before this pour, so its total is exactly the amount transferred.
        QCOMPARE(poured.Value, double(Report(beaker).Total));
        QCOMPARE(Last().Value, Shown(Report(balance).Display));
        // The 50 ml of water weigh 50 g, which leaves 100 g for the beaker itself.
        QCOMPARE(Last().Value, 150.0);
        // Another ten seconds in which nothing changes: a reading already noted is not noted
        // again.
        Run(10000);
        QCOMPARE(Notes().Entries().size(), before + 2);

        Gestures::RightDragToPoint(Bench(), probe, Gestures::Centre(beaker), false);
        QCOMPARE(Last().Kind, TNotebook::EKind::Probe);
        QVERIFY2(Last().Text.contains(Report(probe).Display), qPrintable(Last().Text));

        Pour(salt, beaker, 30);
        // A copy of the entries, so the search below works on one fixed list.
        const auto entries = Notes().Entries();
        // The newest entry of a kind, searched from the end, because the order in which the probe
        // and the balance note the salt is not fixed here. The result is used without a check for
        // "not found", so ask only for kinds already noted.
        const auto noted = [&](TNotebook::EKind kind) {
            return *std::find_if(entries.rbegin(), entries.rend(),
                                 [kind](const auto& e) { return e.Kind == kind; });
        };
        const TItemReport inBeaker = Report(beaker);
        QCOMPARE(noted(TNotebook::EKind::Transfer).Unit, QStringLiteral("g"));
        // The beaker held no salt before, so all the salt in it is this transfer. Unlike the
        // millilitres above, the grams are compared after rounding to two decimals.
        QCOMPARE(noted(TNotebook::EKind::Transfer).Value,
                 Rounded(inBeaker.Grams[std::size_t(TMatterCode::Salt)]));
        QCOMPARE(noted(TNotebook::EKind::Probe).Value, Shown(Report(probe).Display));
        QCOMPARE(noted(TNotebook::EKind::Probe).Unit, QStringLiteral("%w/v"));
        QCOMPARE(noted(TNotebook::EKind::Balance).Value, Shown(Report(balance).Display));
        // The same reading is checked a second way, against the mass of the beaker and not only
        // against the display's text.
        QCOMPARE(noted(TNotebook::EKind::Balance).Value, Rounded(inBeaker.Mass));

        // Times are the bench's clock's, in order.
        QVERIFY(Last().Seconds > 0);
        QCOMPARE(Last().Seconds, Notes().Seconds());
    }

    // The ten pairs fill the ten cells, each with the colour the tube draws its liquid in; a repeat trial
    // with another outcome takes the cell.
    void tenPairsFillTheTable() {
        Open(TLab::Dissolving);
        const TLabSetup& setup = form->Setup();
        QCOMPARE(Notes().RowName(0),
                 QString::fromUtf8(SubstanceOf(setup.TableRows[0])->Dissolving.MenuCaption));
        // Only the pairs that dissolve are listed. A pair missing here is expected not to
        // dissolve, so a substance added to the table needs a line if it does.
        const std::map<std::pair<TMatterCode, TMatterCode>, TNotebook::ECell> dissolving{
            {{TMatterCode::Salt, TMatterCode::Water}, TNotebook::ECell::Dissolves},
            {{TMatterCode::Sugar, TMatterCode::Water}, TNotebook::ECell::Dissolves},
            {{TMatterCode::CopperSulfate, TMatterCode::Water}, TNotebook::ECell::Dissolves},
            {{TMatterCode::Iodine, TMatterCode::Ethanol}, TNotebook::ECell::Dissolves},
        };
        for (int row = 0; row < TNotebook::TableRows; ++row)
            for (int column = 0; column < TNotebook::TableColumns; ++column) {
                const TMatterCode solid = setup.TableRows[std::size_t(row)];
                const TMatterCode liquid = setup.TableColumns[std::size_t(column)];
                QCOMPARE(Notes().Cell(row, column).State, TNotebook::ECell::Untried);
                // A new tube for each pair, with ten ticks of liquid and one of solid, so little
                // solid that a pair which dissolves does so completely.
                TBenchItem* tube = Try(solid, liquid, 10, 1);
                const auto found = dissolving.find({solid, liquid});
                const TNotebook::TCell& cell = Notes().Cell(row, column);
                QCOMPARE(cell.State,
                         found == dissolving.end() ? TNotebook::ECell::DoesNotDissolve : found->second);
                QCOMPARE(Last().Kind, TNotebook::EKind::TubeObservation);
                // Five ml of liquid over at most 0.1 ml of solid: the liquid's fifth row is liquid.
                const TColor drawn = SurfacePixel(tube, 12, 127);
                QCOMPARE(cell.Swatch,
                         QColor(int(GetRValue(drawn)), int(GetGValue(drawn)), int(GetBValue(drawn))));
                QVERIFY(!TNotebook::CellText(cell).isEmpty());
            }
        // Much salt in little water: partly, with what stayed as the tube holds it.
        TBenchItem* tube = Try(TMatterCode::Salt, TMatterCode::Water, 4, 20);
        // Row 0 and column 0 are salt and water by the order of the lab's setup. The loop left
        // this cell at Dissolves, so finding another state shows that the new trial replaced it.
        const TNotebook::TCell& salt = Notes().Cell(0, 0);
        QCOMPARE(salt.State, TNotebook::ECell::DissolvesLittle);
        // Undissolved is a volume, and times the density it becomes grams: 0.5 ml of a solid of 2
        // g/ml would be noted as 1.
        QCOMPARE(Last().Value, Rounded(Report(tube).Undissolved * SubstanceOf(TMatterCode::Salt)->Density));
        QCOMPARE(Notes().Entries()[Notes().Entries().size() - 2].Kind, TNotebook::EKind::TubeContents);
    }

    // Saved and opened, the notebook is the same; a file whose notebook is wrong anywhere is refused with
    // the bench and the notebook as they were.
    void keptInTheFile() {
        Open(TLab::Dissolving);
        Try(TMatterCode::CopperSulfate, TMatterCode::Water, 10, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bench.miscibil"));
        // SaveTo and OpenFrom return the text of the problem, which is empty when they succeed.
        QCOMPARE(form->FileActions()->SaveTo(path), QString());
        // A copy, so clearing the bench and opening the file cannot change what the opened page is
        // compared with.
        const TNotebook::TPage saved = Notes().Page();
        form->CleanButton()->click();
        QCOMPARE(form->FileActions()->OpenFrom(path), QString());
        const TNotebook::TPage opened = Notes().Page();
        QCOMPARE(opened.Entries.size(), saved.Entries.size());
        for (std::size_t i = 0; i < saved.Entries.size(); ++i) {
            QCOMPARE(opened.Entries[i].Text, saved.Entries[i].Text);
            QCOMPARE(opened.Entries[i].Seconds, saved.Entries[i].Seconds);
            QCOMPARE(opened.Entries[i].ItemId, saved.Entries[i].ItemId);
            // An entry without a number holds NaN, which is not equal even to itself, so this
            // compares whether both entries have a number, not the number.
            QCOMPARE(std::isnan(opened.Entries[i].Value), std::isnan(saved.Entries[i].Value));
        }
        QCOMPARE(opened.Cells[0].Swatch, saved.Cells[0].Swatch);
        QCOMPARE(TNotebook::CellText(opened.Cells[3]), TNotebook::CellText(saved.Cells[3]));
        QCOMPARE(opened.Seconds, saved.Seconds);
        // New items get numbers past those the file's entries name.
        TBenchItem* tube = LabWindows::FromMenu(*form, QStringLiteral("CMTube"), 10, 10);
        QCOMPARE(Last().ItemId, tube->NotebookNumber);
        // If a number were used again, an old entry and a new one would name two different items
        // alike.
        QVERIFY(tube->NotebookNumber > saved.Entries.back().ItemId);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject whole = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        // The good file with one field of its first entry replaced. Qt's JSON objects and arrays
        // are values, so the changed entry must be put back into the array, the array into the
        // notebook and the notebook into the file; whole itself stays as it was for the next case.
        const auto entryWith = [&](const char* field, const QJsonValue& value) {
            QJsonObject changed = whole, notebook = whole["notebook"].toObject();
            QJsonArray entries = notebook["entries"].toArray();
            QJsonObject entry = entries[0].toObject();
            entry[field] = value;
            entries[0] = entry;
            notebook["entries"] = entries;
            changed["notebook"] = notebook;
            return changed;
        };
        // The first cell that holds a result; there is one, because a trial was made before
        // saving.
        const int tried =
            int(std::find_if(saved.Cells.begin(), saved.Cells.end(),
                             [](const auto& c) { return c.State != TNotebook::ECell::Untried; }) -
                saved.Cells.begin());
        // The problem texts count from one and the arrays from zero: a cell at index 2 is
        // notebook.table[3].
        const QString cellField = QStringLiteral("notebook.table[%1].").arg(tried + 1);
        const auto cellWith = [&](const char* field, const QJsonValue& value) {
            QJsonObject changed = whole, notebook = whole["notebook"].toObject();
            QJsonArray table = notebook["table"].toArray();
            QJsonObject cell = table[tried].toObject();
            cell[field] = value;
            table[tried] = cell;
            notebook["table"] = table;
            changed["notebook"] = notebook;
            return changed;
        };
        // Two faults that are not in a single field: a table with one cell missing, reported for
        // the table as a whole, and a notebook clock set back to zero.
        QJsonObject shortTable = whole, lateClock = whole;
        QJsonObject notebook = whole["notebook"].toObject();
        QJsonArray table = notebook["table"].toArray();
        table.removeLast();
        notebook["table"] = table;
        shortTable["notebook"] = notebook;
        notebook = whole["notebook"].toObject();
        notebook["seconds"] = 0.0;
        lateClock["notebook"] = notebook;
        // A clock behind the entries: the first entry later than it is wrong.
        const int firstLater = int(std::find_if(saved.Entries.begin(), saved.Entries.end(),
                                                [](const auto& e) { return e.Seconds > 0; }) -
                                   saved.Entries.begin());
        // Each file is wrong in one place, and its name here must appear in the problem's text.
        // The values cover wrong types, such as a number written as text, as well as numbers out
        // of range, such as a time of -1 or item 0.
        const std::pair<QString, QJsonObject> broken[] = {
            {"notebook.entries[1].seconds", entryWith("seconds", -1)},
            {"notebook.entries[1].kind", entryWith("kind", "balance")},
            {"notebook.entries[1].text", entryWith("text", 3)},
            {"notebook.entries[1].value", entryWith("value", "3")},
            {"notebook.entries[1].item", entryWith("item", 0)},
            {cellField + "state", cellWith("state", "melts")},
            {cellField + "swatch", cellWith("swatch", "#12345")},
            {cellField + "colour", cellWith("colour", "")},
            {"notebook.table", shortTable},
            {QStringLiteral("notebook.entries[%1].seconds").arg(firstLater + 1), lateClock},
        };
        // Counted after the extra tube was added, so the bench and the notebook now hold more than
        // the file does. Had a refused file been taken over even in part, the counts would show
        // it.
        const std::size_t kept = Notes().Entries().size();
        const int items = int(Bench().Controls().size());
        for (const auto& [field, json] : broken) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QJsonDocument(json).toJson());
            // Closed before opening, so that everything written has reached the file OpenFrom
            // reads.
            file.close();
            const QString problem = form->FileActions()->OpenFrom(path);
            QVERIFY2(problem.contains(field), qPrintable(field + QStringLiteral(": ") + problem));
            QCOMPARE(Notes().Entries().size(), kept);
            QCOMPARE(int(Bench().Controls().size()), items);
        }
    }

    // An entry alone is no step of undo, and undo takes no entry back: the notebook records what was done.
    void undoLeavesTheNotebook() {
        Open(TLab::Solutions);
        TBenchItem* beaker = LabWindows::FromMenu(*form, QStringLiteral("CMGlass250ml"), 100, 100);
        TBenchItem* water = LabWindows::FromMenu(*form, QStringLiteral("CMWater"), 20, 20);
        Pour(water, beaker, 20);
        // Clicked, it comes to the front: that is a step of its own.
        Gestures::LeftClick(Bench(), beaker);
        // Read after the click, so the step the click makes is already counted and only the double
        // click is measured.
        const int steps = form->Undo()->Steps();
        Gestures::DoubleClick(Bench(), beaker);
        QCOMPARE(Last().Kind, TNotebook::EKind::Density);
        // Field -2 is the last word but one: in a text ending in "1,05 g/ml" it is "1,05", which
        // must be what the message showed.
        QCOMPARE(Last().Text.section(QLatin1Char(' '), -2, -2), messages.Shown.last());
        // Check has the history look for a change. Since the last step only the notebook has one,
        // so the number of steps stays the same.
        form->Undo()->Check();
        QCOMPARE(form->Undo()->Steps(), steps);
        const std::size_t entries = Notes().Entries().size();
        // Undo must really take a step back here, or the unchanged number of entries would prove
        // nothing.
        QVERIFY(form->Undo()->Undo());
        QCOMPARE(Notes().Entries().size(), entries);
    }
};

QTEST_MAIN(NotebookTest)
#include "NotebookTest.moc"
