// A bench file: one bench of either lab as JSON (doc/bench-file.md), written from a snapshot and read
// back whole. The reader checks everything a file can get wrong by itself (size, syntax, version, lab,
// kinds, field types, numbers, item numbers) before a snapshot comes out of it; what only the items can
// judge, they judge as the snapshot is laid out on a fresh bench (BenchSnapshot.h).
#pragma once

#include "ItemState.h"
#include "LabNaming.h"
#include "Notebook.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct TBenchSnapshot {
    TLab Lab = TLab::Solutions;
    int Zoom = 1;
    TPoint Origin;                 // the bench's visible origin
    std::vector<TItemState> Items; // in stacking order, the lowest first; Links hold the item numbers
    // The lab notebook: written with a saved file, read from an opened one; no part of an undo step, so
    // that an entry alone is never a step and undo leaves the notebook as it is.
    std::optional<TNotebook::TPage> Notebook;
};

namespace BenchFile {
constexpr int Version = 1;
constexpr qint64 MaxBytes = 10 * 1024 * 1024;
// A real bench holds tens of items; a thousand take some 70 MB and a quarter of a second to lay out, ten
// thousand ten times that.
constexpr int MaxItems = 1000;
constexpr int MaxCoordinate = 100000; // pixels either way, far beyond any bench
constexpr int MaxEntries = 100000;    // a lesson writes hundreds
constexpr double MaxSeconds = 1e9;    // some thirty years
} // namespace BenchFile

// A text of the bench file's messages (context "BenchFile") in the program's language.
QString BenchFileText(const char* text);

// The name a kind has in the file ("Glass250ml", "NaClBox"); empty for none.
QString KindName(TItemKind kind);

QByteArray WriteBenchFile(const TBenchSnapshot& snapshot);
// Whether the two snapshots are written as the same bytes, found without writing them.
bool WrittenAlike(const TBenchSnapshot& a, const TBenchSnapshot& b);

// The file as a snapshot of the lab's bench; on a problem, false with one message in the program's
// language naming it (and the line or the item where that helps).
bool ReadBenchFile(const QByteArray& bytes, TLab lab, TBenchSnapshot& snapshot, QString& problem);

// "Item n (Kind): problem" in the program's language, for a problem found in one item.
QString ItemProblem(int number, const QString& kind, const QString& problem);
