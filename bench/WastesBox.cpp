// The waste bin: its acceptance by the lab's table, the lid animation and its left-button move.
#include "WastesBox.h"

#include "core/Translatable.h"

TWastesBox::TWastesBox(TBench* owner, const QString& pictureName, TBinRules rules)
    : TBenchItem(owner),
      FPictures(*this, {pictureName, QString(), QStringLiteral("WasteBox image not loaded"), false, true}),
      FRules(std::move(rules)) {
    FPictures.Load(false);
    SetHint(QStringLiteral(LAB_TEXT("Lab", "Κάδος απορριμμάτων")));
    SetShowHint(true);
}

bool TWastesBox::Accepts(const TGraphicControl* source) const {
    const auto* item = dynamic_cast<const TBenchItem*>(source);
    if (!item || item == this) return false;
    const auto rule = FRules.find(item->Kind());
    if (rule == FRules.end()) return false;
    switch (rule->second) {
    case TBinRule::Always:
        return true;
    case TBinRule::WhenFree:
        return !item->TakesPartInTransfer();
    case TBinRule::WhenNotInVessel:
        return !item->StandsInVessel();
    }
    return false;
}

void TWastesBox::Paint() {
    if (FPictures.Loaded())
        Canvas.Draw(0, 0, FPictures.Picture());
    else
        FPictures.PaintMissing();
}

// The two halves of the picture are copied whole, without transparency, as the lid moves.
void TWastesBox::ShowLid(bool open) {
    FLidOpen = open;
    if (!FPictures.Loaded()) return;
    const int half = Width();
    Canvas.CopyRect(Rect(0, 0, half, Height()), FPictures.Picture().Canvas,
                    Rect(open ? half : 0, 0, open ? 2 * half : half, Height()));
    // The opaque copy would hide whatever the bin stands over for good, since nothing else repaints it.
    if (!open) Repaint();
}

bool TWastesBox::DragOver(TGraphicControl* source, int, int, TDragState state) {
    if (!Accepts(source)) return false;
    ShowLid(true);
    if (state == TDragState::dsDragLeave) ShowLid(false);
    return true;
}

void TWastesBox::DragDrop(TGraphicControl*, int, int) {
    ShowLid(false);
}

void TWastesBox::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (button == TMouseButton::mbLeft) StartMove(x, y);
}

void TWastesBox::MouseMove(TShiftState, int x, int y) {
    FollowPointer(x, y);
}

// Unlike the other items, the bin ends its move on the release of any button.
void TWastesBox::MouseUp(TMouseButton, TShiftState, int x, int y) {
    FinishMove(x, y);
}
