// Loading an item's pictures by name, the shared failure path, and the composed-frame steps.
#include "ItemPictures.h"

#include "platform/GraphicControl.h"
#include "platform/Messages.h"

namespace {
constexpr int MissingPictureSize = 64;
}

// Loads nothing yet: until Load succeeds, Loaded is false. The owner is held by reference and must
// outlive this object.
TItemPictures::TItemPictures(TGraphicControl& owner, Names names) : FOwner(owner), FNames(std::move(names)) {
    // A composed frame, or the outlined box, covers the whole item.
    FOwner.SetPaintsWholeRect(FNames.Composing);
}

bool TItemPictures::Load(bool working) {
    // An item with one look has no working name, so Load(true) gives it the rest picture again.
    const QString& name = working && !FNames.Working.isEmpty() ? FNames.Working : FNames.Rest;
    FLoaded = FPicture.LoadFromResourceName(name);
    if (!FLoaded) {
        ShowMessage(FNames.FailureMessage);
        FPicture.SetSize(0, 0);
        FOffscreen.SetSize(0, 0);
        FOwner.SetBounds(FOwner.Left(), FOwner.Top(), MissingPictureSize, MissingPictureSize);
        return false;
    }
    FPicture.Transparent = true;
    // With two frames a picture 120 wide makes an item 60 wide; the offscreen bitmap takes the
    // item's size, not the picture's.
    const int width = FNames.TwoFrames ? FPicture.Width() / 2 : FPicture.Width();
    const int height = FPicture.Height();
    FOwner.SetBounds(FOwner.Left(), FOwner.Top(), width, height);
    if (FNames.Composing) FOffscreen.SetSize(width, height);
    return true;
}

void TItemPictures::ClearOffscreen() {
    FOffscreen.Canvas.Brush.Color = clWhite;
    FOffscreen.Canvas.FillRect(Rect(0, 0, FOffscreen.Width(), FOffscreen.Height()));
}

// Comes last in a frame: what was drawn since ClearOffscreen stays visible through the picture's
// white.
void TItemPictures::PresentOffscreen() {
    FOffscreen.Canvas.Draw(0, 0, FPicture);
    FOwner.PresentFrame(FOffscreen.Image());
}

void TItemPictures::PaintMissing() {
    TCanvas& canvas = FOwner.Canvas;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    // The same size Load gives the owner on failure, so the outline fills the item.
    canvas.Rectangle(0, 0, MissingPictureSize, MissingPictureSize);
}
