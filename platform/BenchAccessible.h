// TBenchAccessible: a bench as a screen reader sees it: the surface widget a container whose children are
// the bench's controls in the keyboard's order, each named, described and acted on through the keyboard's
// gestures; and the events that tell of their changes, at most two a second per control while it changes.
#pragma once

#include "Bench.h"

#include <QString>

#include <functional>
#include <unordered_map>

class BenchSurfaceWidget;
class QAccessibleEvent;
class QAccessibleInterface;
class TGraphicControl;

class TBenchAccessible {
public:
    TBenchAccessible(TBench* bench, BenchSurfaceWidget* surface);
    // The controls' interfaces go first: the bench is cleared after this is gone.
    ~TBenchAccessible();
    TBenchAccessible(const TBenchAccessible&) = delete;
    TBenchAccessible& operator=(const TBenchAccessible&) = delete;

    // The least time between two events of one control while it keeps changing, in ms.
    static constexpr long long Quiet = 500;
    // The clock the events are counted by: a steady clock in the programs, a test's in tests (none: back
    // to the steady clock). Read only while a screen reader listens.
    static void SetClock(std::function<long long()> nowMs);
    // Where the events go instead of the platform's accessibility bridge, as if a screen reader
    // listened: for tests and benchmarks on Qt's offscreen platform, which has none (none: back to Qt).
    static void SetListener(std::function<void(QAccessibleEvent*)> listener);

    TBench* Bench() const { return FBench; }
    // The control's interface, made when first asked for and kept while it is on the bench.
    QAccessibleInterface* Interface(TGraphicControl* control);
    // From the bench: a control came or went, looks different or starts or ends some work.
    void ControlChanged(TGraphicControl* control, TBench::TControlChange change);
    // From the bench: the keyboard moved to another item.
    void KeyFocusChanged();

private:
    struct TTold {
        QAccessibleInterface* Interface = nullptr;
        QString Name;
        QString Description;
        bool Busy = false;
        long long At = 0;
        bool Told = false;    // something has been told of it since it came
        bool Pending = false; // a change was held back by the quiet time
    };
    void Tell(const TGraphicControl* control, TTold& told, long long now);
    void Forget(TGraphicControl* control);

    TBench* FBench;
    BenchSurfaceWidget* FSurface;
    TGraphicControl* FFocus = nullptr; // the item the last focus event named
    std::unordered_map<const TGraphicControl*, TTold> FTold;
};
