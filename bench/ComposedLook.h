// TComposedLook: what every composing item with a rest and a working picture shares: the working flag
// that switches the pictures, the composed frame, and the pouring stream that shows the other of its two
// pictures in every frame that draws it.
#pragma once

#include "ItemPictures.h"

#include <functional>

class TCanvas;

class TComposedLook {
public:
    // Loads the rest picture and sizes the owner to it (or to the 64 by 64 box).
    TComposedLook(TGraphicControl& owner, TItemPictures::Names names);

    // 0 rest picture, 1 working picture.
    int Working() const { return FWorking; }
    // Switches the picture, resizes the owner (left and top stay) and redraws it; nothing when the flag
    // is already set. Returns whether it switched.
    bool SetWorking(int flag);

    // Which of the two stream pictures the next frame that draws a stream shows, 1 or 2.
    int StreamFrame() const { return FStreamFrame; }
    bool Loaded() const { return FPictures.Loaded(); }
    // Shows the pictures of these names from now on, reloading and redrawing the one shown; nothing when
    // they are the names already shown.
    void Rename(TItemPictures::Names names);

    // The paint handler's body: the plain box without a picture; otherwise white, the contents, the
    // picture over them, onto the item. drawContents returns whether it drew a stream.
    void Paint(const std::function<bool(TCanvas& canvas)>& drawContents);
    // The paint handler's body for an item that keeps its last frame: the picture once more over the
    // frame composed last, nothing cleared, onto the item.
    void PaintOverLastFrame();

private:
    TGraphicControl& FOwner;
    TItemPictures FPictures;
    int FWorking = 0;
    int FStreamFrame = 1;
};
