// The bench fixture's services and gestures, and two small queries the bench tests share.
#include "BenchFixture.h"

#include "Gestures.h"

#include "platform/GraphicControl.h"

#include <QImage>

#include <algorithm>

namespace {
// Installs the manual clock and recorders before the bench exists, then hands each gesture on to
// Gestures with that bench. The three right drags share one routine and differ in the target point
// and in whether Escape comes before the release. Ticks moves the clock on and frees destroyed
// controls as it goes.
constexpr int TickMs = 100;
} // namespace

void UseTestServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages) {
    SetTimerService(&clock);
    SetSoundService(&sound);
    SetMessageService(&messages);
}

void UseDefaultServices() {
    SetTimerService(nullptr);
    SetSoundService(nullptr);
    SetMessageService(nullptr);
}

TBenchFixture::TServices::TServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages) {
    UseTestServices(clock, sound, messages);
}

TBenchFixture::TServices::~TServices() {
    UseDefaultServices();
}

// Members are built in the order the class declares them: the clock and recorders, FServices, then
// the bench. FServices passes on their addresses, so moving it above them would install objects
// not yet built.
TBenchFixture::TBenchFixture(int clientWidth, int clientHeight) : FServices(clock, sound, messages) {
    bench.SetClientSize(clientWidth, clientHeight);
}

TPoint TBenchFixture::Centre(const TGraphicControl* control) {
    return Gestures::Centre(control);
}

void TBenchFixture::RightDrag(TGraphicControl* source, TGraphicControl* target) {
    // The target's centre is worked out before the press, so a target that moves during the drag
    // is not followed.
    Gestures::RightDragToPoint(bench, source, Centre(target), false);
}

void TBenchFixture::RightDragTo(TGraphicControl* source, TPoint to) {
    Gestures::RightDragToPoint(bench, source, to, false);
}

void TBenchFixture::RightDragAndCancel(TGraphicControl* source, TPoint to) {
    Gestures::RightDragToPoint(bench, source, to, true);
}

void TBenchFixture::RightClick(TGraphicControl* item) {
    Gestures::RightClick(bench, item);
}

void TBenchFixture::LeftDrag(TGraphicControl* item, int dx, int dy) {
    Gestures::LeftDrag(bench, item, dx, dy);
}

void TBenchFixture::LeftClick(TGraphicControl* item) {
    Gestures::LeftClick(bench, item);
}

void TBenchFixture::DoubleClick(TGraphicControl* item) {
    Gestures::DoubleClick(bench, item);
}

void TBenchFixture::Ticks(int n) {
    for (int i = 0; i < n; ++i) {
        // Advancing and flushing step by step frees what one tick destroyed before the next
        // begins: Ticks(3) is three steps of 100 ms, not one of 300.
        clock.Advance(TickMs);
        bench.FlushDestroyed();
    }
}

bool OnBench(const TBench& bench, const TGraphicControl* item) {
    const auto& controls = bench.Controls();
    // Compares addresses and never reads the item.
    return std::find(controls.begin(), controls.end(), item) != controls.end();
}

TColor SurfacePixel(TGraphicControl* item, int x, int y) {
    const QRgb rgb = item->Surface().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
