// The behaviour every reagent bottle and box shares: setters, pictures, mouse and the return message.
#include "ReagentContainer.h"

TReagentContainer::TReagentContainer(TBench* owner, const TLooks& looks, long double fullAmount)
    : TBenchItem(owner), FPictures(*this, {looks.RestPicture, looks.WorkingPicture, looks.FailureMessage}),
      FAmount(fullAmount) {
    FPictures.Load(false);
    SetHint(looks.Hint);
    SetShowHint(true);
}

void TReagentContainer::SetAmount(long double value) {
    if (value != FAmount) {
        FAmount = value;
        Redraw();
    }
    SetShowHint(FAmount > 0);
}

void TReagentContainer::SetWorking(int flag) {
    const int working = flag != 0 ? 1 : 0;
    if (working == FWorking) return;
    FWorking = working;
    FPictures.Load(working == 1);
    Redraw();
}

void TReagentContainer::Paint() {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    FPictures.ClearOffscreen();
    DrawContents(FPictures.Offscreen().Canvas, FWorking == 1, FStreamFrame);
    // The stream flickers because every working frame shows the other of its two pictures.
    if (FWorking == 1) FStreamFrame = 3 - FStreamFrame;
    FPictures.PresentOffscreen();
}

void TReagentContainer::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (Busy()) return;
    if (button == TMouseButton::mbLeft) {
        StartMove(x, y);
    } else if (button == TMouseButton::mbRight) {
        // The rest position is where it stood when the drag began, whatever the vessel does with it.
        SaveRestPosition();
        StartActDrag();
    }
}

void TReagentContainer::MouseMove(TShiftState, int x, int y) {
    if (!Busy()) FollowPointer(x, y);
}

void TReagentContainer::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (!Busy() && button == TMouseButton::mbLeft) FinishMove(x, y);
}

void TReagentContainer::ReturnMessage() {
    SetWorking(0);
    GoToRestPosition();
    FPourTarget = nullptr;
}
