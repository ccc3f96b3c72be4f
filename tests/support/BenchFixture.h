// TBenchFixture: a bench with a manual clock, a sound recorder and a message recorder installed, and the
// mouse gestures tests perform on it.
#pragma once

#include "platform/Bench.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/Timers.h"

#include "core/Color.h"

class TGraphicControl;

// Whether the item is still on the bench (not thrown away, not destroyed).
bool OnBench(const TBench& bench, const TGraphicControl* item);

// The last thing the sound channel was told: "play <file>" or "stop"; empty when it was told nothing.
inline QString LastSound(const TSoundRecorder& sound) {
    return sound.Log.isEmpty() ? QString() : sound.Log.last();
}
// The manual clock and the recorders in force in place of the program's services; and the defaults back.
void UseTestServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages);
void UseDefaultServices();

// The colour the item's surface shows at (x, y), without its transparency.
TColor SurfacePixel(TGraphicControl* item, int x, int y);

class TBenchFixture {
public:
    explicit TBenchFixture(int clientWidth = 600, int clientHeight = 400);
    TBenchFixture(const TBenchFixture&) = delete;
    TBenchFixture& operator=(const TBenchFixture&) = delete;

    static TPoint Centre(const TGraphicControl* control);

    // Right press at the source's centre, past the drag threshold, a few steps to the target, release.
    void RightDrag(TGraphicControl* source, TGraphicControl* target);
    void RightDragTo(TGraphicControl* source, TPoint to);
    // The same drag, cancelled with Escape over the point before the button is let go.
    void RightDragAndCancel(TGraphicControl* source, TPoint to);
    void RightClick(TGraphicControl* item);
    // Left press at the centre, moved by (dx, dy) in a few steps, released there.
    void LeftDrag(TGraphicControl* item, int dx, int dy);
    void LeftClick(TGraphicControl* item);
    void DoubleClick(TGraphicControl* item);
    // n ticks of 100 ms.
    void Ticks(int n);

    TManualClock clock;
    TSoundRecorder sound;
    TMessageRecorder messages;

    // Installs the services while it lives; restores the default ones when it goes, so that, declared
    // before the bench, it outlives the bench and every timer and sound of its items.
    struct TServices {
        TServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages);
        ~TServices();
        TServices(const TServices&) = delete;
        TServices& operator=(const TServices&) = delete;
    };

private:
    TServices FServices;

public:
    TBench bench;
};
