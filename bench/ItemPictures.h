// TItemPictures: an item's rest and working pictures and its offscreen bitmap, loaded by resource name,
// with the failure path every item shares (its message, no pictures, a 64 by 64 outlined box).
#pragma once

#include "platform/Bitmap.h"

#include <QString>

class TGraphicControl;

class TItemPictures {
public:
    struct Names {
        QString Rest;           // full resource name ("WaterBottle_Up7"); the only picture of one-look items
        QString Working;        // empty for items with one look
        QString FailureMessage; // "Water bottle image not loaded"
        bool Composing = true;  // keeps an offscreen bitmap of the picture's size
        bool TwoFrames = false; // the picture holds two frames side by side: the item is half as wide
    };

    TItemPictures(TGraphicControl& owner, Names names);

    // Loads the rest (false) or working (true) picture and sizes the owner to it, keeping left and top.
    // On failure: the message, both bitmaps dropped, the owner 64 by 64. Returns whether it loaded.
    bool Load(bool working);
    // Other names for the pictures from the next Load on (the same item in another language's set).
    void Rename(Names names) { FNames = std::move(names); }
    const Names& PictureNames() const { return FNames; }
    bool Loaded() const { return FLoaded; }

    TBitmap& Picture() { return FPicture; }
    TBitmap& Offscreen() { return FOffscreen; }

    // Fills the offscreen bitmap white: the first step of every composed frame.
    void ClearOffscreen();
    // Draws the picture over the offscreen bitmap, white transparent, then presents the result as the
    // item's frame: only what changed since the last frame is shown again.
    void PresentOffscreen();
    // What an item without pictures shows: a plain outline from (0, 0) to (64, 64).
    void PaintMissing();

private:
    TGraphicControl& FOwner;
    Names FNames;
    TBitmap FPicture;
    TBitmap FOffscreen;
    bool FLoaded = false;
};
