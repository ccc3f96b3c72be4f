// Undo and redo of the lab window: finding the ends of actions, the steps and laying a step out.
#include "UndoHistory.h"

#include "BenchFile.h"
#include "BenchItem.h"
#include "BenchSnapshot.h"
#include "ChildForm.h"
#include "ItemReport.h"

#include "platform/Bench.h"
#include "platform/BenchView.h"

#include <QAction>
#include <QScrollBar>

TUndoHistory::TUndoHistory(TChildForm& form) : QObject(&form), FForm(form) {
    const auto add = [this](QList<QKeySequence> keys, bool (TUndoHistory::*act)()) {
        auto* action = new QAction(&FForm);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, act);
        FForm.addAction(action);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TUndoHistory::Undo);
    add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        &TUndoHistory::Redo);
}

void TUndoHistory::Watch(TBench& bench) {
    bench.OnGestureEnd = [this] { Check(); };
    // A transfer ends inside a tick: looked at once the tick is over, so that it costs the tick nothing.
    bench.OnWorkChanged = [this] {
        if (!FPourSeen || FCheckQueued) return;
        FCheckQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                FCheckQueued = false;
                Check();
            },
            Qt::QueuedConnection);
    };
}

// Where the pupil looks and how large the window is are no part of a step.
QByteArray TUndoHistory::Taken() const {
    TBenchSnapshot snapshot = TakeSnapshot(*FForm.Bench(), FForm.Setup().Lab, 1);
    snapshot.Origin = TPoint();
    if (FTakenBytes.isEmpty() || !WrittenAlike(snapshot, FTaken)) {
        FTakenBytes = WriteBenchFile(snapshot);
        FTaken = std::move(snapshot);
    }
    return FTakenBytes;
}

bool TUndoHistory::Pouring() const {
    for (const TGraphicControl* control : FForm.Bench()->Controls())
        if (const auto* item = dynamic_cast<const TBenchItem*>(control)) {
            TItemReport report;
            if (item->Inspect(report) && report.Pouring) return true;
        }
    return false;
}

void TUndoHistory::Check() {
    if (!FForm.Bench()) return;
    const QByteArray bytes = Taken();
    if (FCurrent >= 0 && bytes == FSteps[static_cast<std::size_t>(FCurrent)]) return Tell(false);
    FSteps.erase(FSteps.begin() + (FCurrent + 1), FSteps.end());
    if (FCurrent >= 0 && Pouring()) {
        FPourSeen = true;
        return Tell(false);
    }
    FPourSeen = false;
    FSteps.push_back(bytes);
    if (FSteps.size() > MaxSteps) FSteps.pop_front();
    FCurrent = static_cast<int>(FSteps.size()) - 1;
    Tell(true);
}

void TUndoHistory::Tell(bool changed) {
    if (OnChecked) OnChecked(changed);
}

bool TUndoHistory::Undo() {
    if (!FForm.Bench() || FCurrent < 0) return false;
    if (Pouring()) {
        FPourSeen = false;
        Restore(FSteps[static_cast<std::size_t>(FCurrent)]);
        Tell(true);
        return true;
    }
    Check();
    if (FCurrent == 0) return false;
    --FCurrent;
    Restore(FSteps[static_cast<std::size_t>(FCurrent)]);
    Tell(true);
    return true;
}

bool TUndoHistory::Redo() {
    if (!FForm.Bench() || FCurrent + 1 >= Steps() || Pouring()) return false;
    ++FCurrent;
    Restore(FSteps[static_cast<std::size_t>(FCurrent)]);
    Tell(true);
    return true;
}

qint64 TUndoHistory::Bytes() const {
    qint64 bytes = 0;
    for (const QByteArray& step : FSteps)
        bytes += step.size();
    return bytes;
}

// The steps are the program's own bytes, but go through the whole check as any file does: a step that
// does not lay out leaves the bench as it is.
void TUndoHistory::Restore(const QByteArray& bytes) {
    TBenchSnapshot snapshot;
    QString problem;
    if (!ReadBenchFile(bytes, FForm.Setup().Lab, snapshot, problem)) return;
    TBenchView* old = FForm.BenchView();
    const int x = old->horizontalScrollBar()->value();
    const int y = old->verticalScrollBar()->value();
    snapshot.Origin = FForm.Bench()->VisibleOrigin();
    auto* view = new TBenchView(&FForm);
    view->hide();
    if (!LayOut(snapshot, FForm.Setup(), *view->Bench()).isEmpty()) {
        delete view;
        return;
    }
    FForm.ReplaceBench(view);
    view->horizontalScrollBar()->setValue(x);
    view->verticalScrollBar()->setValue(y);
}
