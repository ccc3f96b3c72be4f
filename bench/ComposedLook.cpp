// Switching an item's pictures and composing its frames.
#include "ComposedLook.h"

#include "platform/GraphicControl.h"

TComposedLook::TComposedLook(TGraphicControl& owner, TItemPictures::Names names)
    : FOwner(owner), FPictures(owner, std::move(names)) {
    FPictures.Load(false);
}

bool TComposedLook::SetWorking(int flag) {
    const int working = flag != 0 ? 1 : 0;
    if (working == FWorking) return false;
    FWorking = working;
    FPictures.Load(working == 1);
    // Through the surface's own repaint, so that a freshly resized surface is up to date and no paint
    // request follows that would advance the stream a second time.
    FOwner.Repaint();
    return true;
}

void TComposedLook::Rename(TItemPictures::Names names) {
    const TItemPictures::Names& shown = FPictures.PictureNames();
    if (names.Rest == shown.Rest && names.Working == shown.Working) return;
    FPictures.Rename(std::move(names));
    FPictures.Load(FWorking == 1);
    FOwner.Repaint();
}

void TComposedLook::Paint(const std::function<bool(TCanvas& canvas)>& drawContents) {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    FPictures.ClearOffscreen();
    // The stream flickers because every frame that shows it shows the other of its two pictures.
    if (drawContents(FPictures.Offscreen().Canvas)) FStreamFrame = 3 - FStreamFrame;
    FPictures.PresentOffscreen();
}

void TComposedLook::PaintOverLastFrame() {
    if (!FPictures.Loaded()) {
        FPictures.PaintMissing();
        return;
    }
    FPictures.PresentOffscreen();
}
