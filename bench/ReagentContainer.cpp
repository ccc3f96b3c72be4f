// The behaviour every reagent bottle and box shares: setters, pictures, mouse and the return message.
#include "ReagentContainer.h"

#include "ItemReport.h"

#include "core/Densities.h"

TReagentContainer::TReagentContainer(TBench* owner, const TLooks& looks, long double fullAmount)
    : TBenchItem(owner), FLook(*this, {looks.RestPicture, looks.WorkingPicture, looks.FailureMessage}),
      FAmount(fullAmount), FFullAmount(fullAmount) {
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

// Every working frame shows the stream.
void TReagentContainer::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        const bool working = Working() == 1;
        DrawContents(canvas, working, StreamFrame());
        return working;
    });
}

// A bottle's amount is liquid, a box's solid lying undissolved.
bool TReagentContainer::Inspect(TItemReport& report) const {
    report.Add(Material.Code, FAmount * SubstanceDensity(Material.Code));
    report.HasVolumes = true;
    report.Capacity = FFullAmount;
    report.Total = FAmount;
    if (PourKind() == TSourceKind::Bottle) {
        report.Liquid = FAmount;
        if (Material.Code == TMatterCode::Ethanol) report.Ethanol = FAmount;
    } else {
        report.Undissolved = FAmount;
        report.Solid = FAmount;
    }
    report.Name(FPourTarget);
    report.Busy = Busy();
    return true;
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
