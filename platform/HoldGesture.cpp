// THoldGesture: the decision between tap, double tap, move and hold, and the mouse calls each one makes.
#include "HoldGesture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The hold is counted in short ticks: the programs' timers tick on the multiples of their interval,
// which moves a timer's first tick by up to half of it. From 11 to 15 ticks of 50 ms, that leeway
// included, the hold comes between half a second and 0.8 s.
constexpr int HoldTick = 50; // ms
constexpr int FewestHoldTicks = 11;
constexpr int MostHoldTicks = 15;

} // namespace

THoldGesture::THoldGesture(TGestureSink& sink, const TSettings& settings)
    : FSink(sink), FSettings(settings) {}

THoldGesture::~THoldGesture() = default;

void THoldGesture::Down(TPoint p, std::uint64_t timeMs) {
    if (FPhase != TPhase::Idle) return;
    FPhase = TPhase::Waiting;
    FDownAt = p;
    FDownTime = timeMs;
    FHoldTicks = std::clamp((FSettings.HoldMs + HoldTick / 2) / HoldTick, FewestHoldTicks, MostHoldTicks);
    FHoldTimer = Timers().CreateTimer(HoldTick, [this] {
        if (--FHoldTicks == 0) Hold();
    });
}

bool THoldGesture::HeldStill(TPoint p) const {
    return std::abs(p.x - FDownAt.x) <= FSettings.HoldSlop && std::abs(p.y - FDownAt.y) <= FSettings.HoldSlop;
}

// A press that moves first is the left button's, pressed where the finger came down, so that the item
// keeps the point it was taken by.
void THoldGesture::Move(TPoint p) {
    switch (FPhase) {
    case TPhase::Idle:
        return;
    case TPhase::Waiting:
        if (HeldStill(p)) return;
        FHoldTimer.reset();
        FTapped = false;
        FPhase = TPhase::Moving;
        FSink.GesturePress(TMouseButton::mbLeft, FDownAt, false);
        if (FPhase == TPhase::Moving) FSink.GestureMove(p);
        return;
    case TPhase::Moving:
    case TPhase::Holding:
        FSink.GestureMove(p);
        return;
    }
}

void THoldGesture::Up(TPoint p) {
    const TPhase phase = FPhase;
    FHoldTimer.reset();
    if (phase == TPhase::Idle) return;
    if (phase != TPhase::Waiting) {
        FPhase = TPhase::Idle;
        FSink.GestureRelease(phase == TPhase::Holding ? TMouseButton::mbRight : TMouseButton::mbLeft, p);
        return;
    }
    // A tap clicks where it came down: a release a few pixels away would move the item by them.
    const bool doubleTap = FTapped && FDownTime >= FTapTime &&
                           FDownTime - FTapTime < std::uint64_t(FSettings.DoubleTapMs) &&
                           std::abs(FDownAt.x - FTapAt.x) <= FSettings.DoubleTapDistance &&
                           std::abs(FDownAt.y - FTapAt.y) <= FSettings.DoubleTapDistance;
    FTapped = !doubleTap;
    FTapAt = FDownAt;
    FTapTime = FDownTime;
    // The press lasts until its release goes out; a handler that opens a modal box cancels it meanwhile.
    FPhase = TPhase::Moving;
    FSink.GesturePress(TMouseButton::mbLeft, FDownAt, doubleTap);
    if (FPhase != TPhase::Moving) return;
    FPhase = TPhase::Idle;
    FSink.GestureRelease(TMouseButton::mbLeft, FDownAt);
}

// The timer that runs this is destroyed here, which the timer service allows.
void THoldGesture::Hold() {
    if (FPhase != TPhase::Waiting) return;
    FHoldTimer.reset();
    FTapped = false;
    FPhase = TPhase::Holding;
    FSink.GesturePress(TMouseButton::mbRight, FDownAt, false);
}

void THoldGesture::Cancel() {
    const TPhase phase = FPhase;
    FPhase = TPhase::Idle;
    FHoldTimer.reset();
    FTapped = false;
    if (phase == TPhase::Moving || phase == TPhase::Holding) FSink.GestureLost();
}
