// The whole catalogue in one list.
#include "Artwork.h"

// Hands one growing list to each drawer in turn, so the order of the calls fixes the order of the
// pictures.
TPictures AllPictures() {
    TPictures pictures;
    AddWasteBins(pictures);
    AddToolGlyphs(pictures);
    AddMenuPictures(pictures);
    AddBottles(pictures);
    AddBoxes(pictures);
    AddRods(pictures);
    AddBeakers(pictures);
    AddBalances(pictures);
    AddPycnometers(pictures);
    AddCylinders(pictures);
    AddTubes(pictures);
    return pictures;
}
