// TNoteTaker: writes the lab notebook's entries for the items of the bench a lab window shows, each once,
// at the event that makes it, in the program's language and with the desktop's decimal separator. An
// item finds it through its bench; a bench no window shows (a file being checked, a test's or a
// benchmark's own bench) has none, and its items note nothing.
#pragma once

#include "Notebook.h"

#include "core/Matterial.h"

#include <QString>

#include <vector>

class TBench;
class TBenchItem;

class TNoteTaker {
public:
    explicit TNoteTaker(TNotebook& notebook) : FNotebook(notebook) {}
    ~TNoteTaker();
    TNoteTaker(const TNoteTaker&) = delete;
    TNoteTaker& operator=(const TNoteTaker&) = delete;

    // The bench its window shows now; the one before is forgotten.
    void Attach(const TBench* bench);
    // The note taker of the window showing this bench; none for any other bench.
    static TNoteTaker* Of(const TBench* bench);

    // A number as the readings write it, with the desktop's decimal separator, and the number it shows.
    static QString Shown(long double value, int decimals);
    static double ShownValue(const QString& shown);

    void Added(TBenchItem& item);
    void Removed(TBenchItem& item);
    void Cleared();
    // A finished transfer of `what` (untranslated, as the items' hints are) from source into target; none
    // when the amount shows as 0.
    void Transferred(TNotebook::EKind kind, const QString& what, TBenchItem& source, TBenchItem& target,
                     long double amount, const QString& unit);
    // The table's rows and columns by substance; an observation of a pair the table has fills its cell,
    // the latest observation of a pair standing.
    void SetTable(std::vector<TMatterCode> rows, std::vector<TMatterCode> columns);
    void Observed(TBenchItem& tube, TMatterCode solid, TMatterCode liquid, TNotebook::TCell cell,
                  const QString& text, double value, const QString& unit);
    // Any other entry about the item: its name, a colon and the text; or the whole text as given.
    void Note(TNotebook::EKind kind, TBenchItem& item, const QString& text, double value,
              const QString& unit);
    void Write(TNotebook::EKind kind, TBenchItem* item, QString text, double value, QString unit);

    // What the entries call the item: its menu caption (or its hint) in the program's language and its
    // number, given now if it has none yet.
    QString NameOf(TBenchItem& item);

private:
    TNotebook& FNotebook;
    const TBench* FBench = nullptr;
    std::vector<TMatterCode> FRows;
    std::vector<TMatterCode> FColumns;
};

// The note taker of the item's bench, or none.
TNoteTaker* NoteTakerOf(const TBenchItem& item);
