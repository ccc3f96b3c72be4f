// TNotebook: the lab notebook that writes itself: what a pupil would write down (transfers, readings,
// observations, items added and thrown away), each with the time since the bench was set up, and in the
// dissolving lab the lesson's table of five solids by two liquids. It only keeps and tells; the vessels
// and instruments make its entries, the panel and the exports show them.
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

class TNotebook {
public:
    enum class EKind {
        Added,           // an item taken from the menu
        Removed,         // an item thrown away
        Cleared,         // the bench cleared
        Transfer,        // a finished transfer: what, from which vessel into which, how much
        Balance,         // the balance's reading once a vessel stands on it and nothing pours
        Probe,           // the probe's reading and unit once it settles
        Density,         // the density box when shown
        Saturated,       // a vessel reaching saturation
        TubeContents,    // what went into a tube
        TubeObservation, // once dissolving has finished: fully, partly or not at all, and the colour
    };

    struct TEntry {
        double Seconds = 0; // since the bench was set up
        EKind Kind = EKind::Added;
        QString Text; // as a pupil reads it: the program's language, the desktop's decimal separator
        double Value = std::numeric_limits<double>::quiet_NaN(); // the entry's number as the display
                                                                 // showed it (g, ml, %...), NaN for none
        QString Unit;    // of Value, as the display names it; empty when none
        int ItemId = -1; // the notebook's number of the item it is about (NewItemNumber), -1 when none
    };

    // The dissolving lab's table: rows are the five solids, columns water and ethanol, in the menu's order.
    enum class ECell { Untried, Dissolves, DissolvesLittle, DoesNotDissolve };
    struct TCell {
        ECell State = ECell::Untried;
        QString Colour; // the colour's name, untranslated as the lab's texts are (CellText says it in the
                        // program's language); empty while untried
        QColor Swatch;  // the colour as the tube draws it
    };
    static constexpr int TableRows = 5;
    static constexpr int TableColumns = 2;

    // Whether this lab keeps the table (the dissolving lab does), and its headers in the program's language.
    bool HasTable() const { return !FRowNames.empty(); }
    void SetTableHeaders(std::vector<QString> rowNames, std::vector<QString> columnNames);
    const QString& RowName(int row) const { return FRowNames[static_cast<size_t>(row)]; }
    const QString& ColumnName(int column) const { return FColumnNames[static_cast<size_t>(column)]; }
    // The text a cell shows: "διαλύεται", "διαλύεται λίγο", "δεν διαλύεται" with its colour; empty if
    // untried.
    static QString CellText(const TCell& cell);

    const std::vector<TEntry>& Entries() const { return FEntries; }
    const TCell& Cell(int row, int column) const {
        return FCells[static_cast<size_t>(row * TableColumns + column)];
    }

    // The notebook's clock, the timer service's: seconds since the bench was set up. SetSeconds makes it
    // read `seconds` now (0 as the bench is set up, the saved time as a file is opened).
    double Seconds() const;
    void SetSeconds(double seconds);
    // A number for an item named for the first time, from 1 up and never given twice in one notebook,
    // also after a file is opened (past the numbers its entries name).
    int NewItemNumber() { return ++FLastItemNumber; }

    void Add(TEntry entry);
    void SetCell(int row, int column, TCell cell);
    // Everything again at once, as when a bench is opened from a file.
    void Reset(std::vector<TEntry> entries, std::vector<TCell> cells);
    void Clear() { Reset({}, {}); }

    // Everything it keeps, as a bench file holds it (cells only in a lab with the table); and taking a
    // page read from a file, the clock going on from the page's time.
    struct TPage {
        double Seconds = 0;
        std::vector<TEntry> Entries;
        std::vector<TCell> Cells;
    };
    TPage Page() const;
    void TurnTo(TPage page);

    // Told after each change; the panel listens only while it is shown.
    std::function<void(int index)> OnEntryAdded;
    std::function<void(int row, int column)> OnCellChanged;
    std::function<void()> OnReset;

private:
    std::vector<TEntry> FEntries;
    std::vector<TCell> FCells = std::vector<TCell>(TableRows * TableColumns);
    std::vector<QString> FRowNames;
    std::vector<QString> FColumnNames;
    long long FOriginMs = 0;
    int FLastItemNumber = 0;
};
