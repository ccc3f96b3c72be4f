// TUndoHistory: the lab window's undo and redo, over the same snapshots as the bench file: one step after
// every finished action of the pupil, kept as the file's bytes, and a step taken back by laying its
// snapshot out on a fresh bench.
#pragma once

#include "BenchFile.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>

class TBench;
class TChildForm;

class TUndoHistory : public QObject {
public:
    static constexpr int MaxSteps = 200;

    // Adds Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y to the window.
    explicit TUndoHistory(TChildForm& form);

    // Listens to a bench the window has just built for the ends of its gestures and of its transfers.
    void Watch(TBench& bench);
    // After an action of the window's own (a menu entry, the clean button) or a gesture's end: a new step
    // when the bench has changed and nothing pours; while something pours, the steps undone are gone.
    void Check();

    // While something pours, Undo ends the transfer by going back to the last step, which has none.
    bool Undo();
    bool Redo();
    // Whether Undo or Redo would change the bench now.
    bool CanUndo() const { return FCurrent > 0 || FPourSeen; }
    bool CanRedo() const { return FCurrent + 1 < Steps() && !FPourSeen; }
    // Whether a pour the history has seen is going on: no step is taken until it ends.
    bool PourSeen() const { return FPourSeen; }
    // Told after every check, undo and redo; changed when the bench became another step (an action
    // finished, or one was undone or redone).
    std::function<void(bool changed)> OnChecked;
    int Steps() const { return static_cast<int>(FSteps.size()); }
    int Current() const { return FCurrent; }
    // The bytes of every step together.
    qint64 Bytes() const;

private:
    QByteArray Taken() const;
    bool Pouring() const;
    void Restore(const QByteArray& bytes);
    void Tell(bool changed);

    TChildForm& FForm;
    // The last snapshot taken and its bytes: most gestures end on the bench the last one left.
    mutable TBenchSnapshot FTaken;
    mutable QByteArray FTakenBytes;
    std::deque<QByteArray> FSteps;
    int FCurrent = -1;
    bool FPourSeen = false;
    bool FCheckQueued = false;
};
