// The stirring rod: its picture, the mouse while it is free, stirring and the return message.
#include "Rod.h"

#include "ItemReport.h"
#include "ItemState.h"
#include "LabNaming.h"
#include "StirPath.h"

#include "core/RecordCheck.h"

TRod::TRod(TBench* owner)
    : TStirringRod(owner), FPictures(*this, {ItemPictureName(QStringLiteral("ROD")), QString(),
                                             QStringLiteral("Rod image not loaded"), false}) {
    FPictures.Load(false);
}

TRod::~TRod() = default;

TBenchItem* NewRod(TBench* bench) {
    return new TRod(bench);
}

void TRod::StirOn(const TStirPath& path) {
    if (FStirring) return;
    FStirring = true;
    FPath = &path;
    FTimer = CreateItemTimer(TimerInterval, [this] { StirStep(); });
}

// A vessel that places the rod again (set upright after pouring out, put on or taken off a balance)
// gives it a new place to swing about: a new pass starts there, rather than the rest of the old pass
// carrying the whole swing up to 25 pixels off to one side, against the glass.
void TRod::StirStep() {
    if (!FVessel || !FPath) return;
    if (TPoint{Left(), Top()} != FSteppedTo) FStep = 1;
    const TPoint step = FPath->Step(FStep);
    SetBounds(Left() + step.x, Top() + step.y, Width(), Height());
    FSteppedTo = TPoint{Left(), Top()};
    if (++FStep > FPath->Length()) FStep = 1;
}

bool TRod::Inspect(TItemReport& report) const {
    report.Name(FVessel);
    report.Busy = FVessel != nullptr;
    report.Stirring = FStirring;
    report.HasTimer = FTimer != nullptr;
    return true;
}

void TRod::Save(TItemState& state) const {
    TBenchItem::Save(state);
    state.Values["step"] = FStep;
    state.Values["steppedLeft"] = FSteppedTo.x;
    state.Values["steppedTop"] = FSteppedTo.y;
}

// A step beyond the path's pass is no harm: it moves nothing and the next pass starts.
const char* TRod::Restore(const TItemState& state) {
    const long long step = state.Value("step");
    if (step < 1 || step > MaxStep) return RecordCheck::UnknownValue;
    FStep = static_cast<int>(step);
    FSteppedTo =
        TPoint{static_cast<int>(state.Value("steppedLeft")), static_cast<int>(state.Value("steppedTop"))};
    return TBenchItem::Restore(state);
}

// The timer goes with the stirring: a rod lying free on the bench does no work.
void TRod::ReturnMessage() {
    GoToRestPosition();
    FVessel = nullptr;
    FPath = nullptr;
    FStirring = false;
    FStep = 1;
    FTimer.reset();
}

void TRod::Paint() {
    if (FPictures.Loaded())
        Canvas.Draw(0, 0, FPictures.Picture());
    else
        FPictures.PaintMissing();
}

// Standing in a vessel it ignores the mouse: only the vessel can let it go.
void TRod::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (FVessel) return;
    if (button == TMouseButton::mbLeft) {
        GoToRestPosition();
        StartMove(x, y);
    } else if (button == TMouseButton::mbRight) {
        StartActDrag();
    }
}

void TRod::MouseMove(TShiftState, int x, int y) {
    if (!FVessel) FollowPointer(x, y);
}

void TRod::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (!FVessel && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}
