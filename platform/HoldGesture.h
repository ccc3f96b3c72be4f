// THoldGesture: one finger's or one pen's touches turned into the bench's own mouse gestures: a press held
// still becomes the right button's act-drag, one that moves first the left button's move, a tap a click,
// and a second tap soon after the first and near it a double click.
#pragma once

#include "Timers.h"
#include "Types.h"

#include <cstdint>
#include <memory>

// Where the gestures go: the bench's mouse input.
class TGestureSink {
public:
    virtual ~TGestureSink() = default;
    virtual void GesturePress(TMouseButton button, TPoint p, bool doubleClick) = 0;
    virtual void GestureMove(TPoint p) = 0;
    virtual void GestureRelease(TMouseButton button, TPoint p) = 0;
    // A gesture the bench has heard of ends without its release.
    virtual void GestureLost() = 0;
};

class THoldGesture {
public:
    // Distances in the units of the points given, times in milliseconds.
    struct TSettings {
        // A press held still this long becomes the act-drag; it is kept between half a second and 0.8 s.
        int HoldMs = 600;
        int HoldSlop = 10;         // how far in x or in y a press may wander and still be held still
        int DoubleTapMs = 400;     // the second tap's press comes sooner than this after the first's
        int DoubleTapDistance = 5; // and lies at most this far from it in x and in y
    };

    THoldGesture(TGestureSink& sink, const TSettings& settings);
    ~THoldGesture();
    THoldGesture(const THoldGesture&) = delete;
    THoldGesture& operator=(const THoldGesture&) = delete;

    // The hold is timed by the timer service in force, with a timer that lives only while the press waits.
    void Down(TPoint p, std::uint64_t timeMs);
    void Move(TPoint p);
    void Up(TPoint p);
    // The press is taken away (the system cancelled the touch, the window lost the input).
    void Cancel();

private:
    enum class TPhase { Idle, Waiting, Moving, Holding };
    void Hold();
    bool HeldStill(TPoint p) const;

    TGestureSink& FSink;
    TSettings FSettings;
    TPhase FPhase = TPhase::Idle;
    std::unique_ptr<TTimer> FHoldTimer;
    int FHoldTicks = 0; // left before the hold
    TPoint FDownAt;
    std::uint64_t FDownTime = 0;
    // The last press that was a single tap, which a second tap may make a double one.
    bool FTapped = false;
    TPoint FTapAt;
    std::uint64_t FTapTime = 0;
};
