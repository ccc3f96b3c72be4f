// The bench fixture's gestures, each ending as the view ends an event: with the destroyed controls freed;
// and two small queries the bench tests share.
#include "BenchFixture.h"

#include "platform/GraphicControl.h"

#include <QImage>

#include <algorithm>

namespace {
constexpr int Steps = 4;
constexpr int TickMs = 100;
} // namespace

TBenchFixture::TServices::TServices(TManualClock& clock, TSoundRecorder& sound, TMessageRecorder& messages) {
    SetTimerService(&clock);
    SetSoundService(&sound);
    SetMessageService(&messages);
}

TBenchFixture::TServices::~TServices() {
    SetTimerService(nullptr);
    SetSoundService(nullptr);
    SetMessageService(nullptr);
}

TBenchFixture::TBenchFixture(int clientWidth, int clientHeight) : FServices(clock, sound, messages) {
    bench.SetClientSize(clientWidth, clientHeight);
}

TPoint TBenchFixture::Centre(const TGraphicControl* control) {
    return TPoint{control->Left() + control->Width() / 2, control->Top() + control->Height() / 2};
}

void TBenchFixture::MoveInSteps(TPoint from, TPoint to) {
    for (int i = 1; i <= Steps; ++i)
        bench.MouseMove(TPoint{from.x + (to.x - from.x) * i / Steps, from.y + (to.y - from.y) * i / Steps});
}

void TBenchFixture::RightDragToPoint(TGraphicControl* source, TPoint to, bool cancel) {
    const TPoint from = Centre(source);
    bench.MousePress(TMouseButton::mbRight, from);
    const TPoint beyond{from.x + DragThreshold, from.y};
    bench.MouseMove(beyond);
    MoveInSteps(beyond, to);
    if (cancel) bench.CancelKey();
    bench.MouseRelease(TMouseButton::mbRight, to);
    bench.FlushDestroyed();
}

void TBenchFixture::RightDrag(TGraphicControl* source, TGraphicControl* target) {
    RightDragToPoint(source, Centre(target), false);
}

void TBenchFixture::RightDragTo(TGraphicControl* source, TPoint to) {
    RightDragToPoint(source, to, false);
}

void TBenchFixture::RightDragAndCancel(TGraphicControl* source, TPoint to) {
    RightDragToPoint(source, to, true);
}

void TBenchFixture::RightClick(TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbRight, at);
    bench.MouseRelease(TMouseButton::mbRight, at);
    bench.FlushDestroyed();
}

void TBenchFixture::LeftDrag(TGraphicControl* item, int dx, int dy) {
    const TPoint from = Centre(item);
    const TPoint to{from.x + dx, from.y + dy};
    bench.MousePress(TMouseButton::mbLeft, from);
    MoveInSteps(from, to);
    bench.MouseRelease(TMouseButton::mbLeft, to);
    bench.FlushDestroyed();
}

void TBenchFixture::LeftClick(TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbLeft, at);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.FlushDestroyed();
}

void TBenchFixture::DoubleClick(TGraphicControl* item) {
    const TPoint at = Centre(item);
    bench.MousePress(TMouseButton::mbLeft, at);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.MousePress(TMouseButton::mbLeft, at, true);
    bench.MouseRelease(TMouseButton::mbLeft, at);
    bench.FlushDestroyed();
}

void TBenchFixture::Ticks(int n) {
    for (int i = 0; i < n; ++i) {
        clock.Advance(TickMs);
        bench.FlushDestroyed();
    }
}

bool OnBench(const TBench& bench, const TGraphicControl* item) {
    const auto& controls = bench.Controls();
    return std::find(controls.begin(), controls.end(), item) != controls.end();
}

TColor SurfacePixel(TGraphicControl* item, int x, int y) {
    const QRgb rgb = item->Surface().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
