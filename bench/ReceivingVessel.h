// What every receiving vessel (beaker, both cylinders, test tube) does alike with an item dropped on it.
#pragma once

#include "bench/BenchItem.h"
#include "bench/PourSource.h"

namespace ReceivingVessel {

// The dragged control as a bench item; null for anything else.
inline TBenchItem* AsItem(TGraphicControl* control) {
    return dynamic_cast<TBenchItem*>(control);
}

// The source tilts first, so that its working picture's height places it over the vessel's mouth.
inline void PlaceOverMouth(const TBenchItem& vessel, TBenchItem& item, TPourSource& source) {
    source.TiltToWork();
    item.SetBounds(vessel.Left() + vessel.Width() / 2 - 5, vessel.Top() - item.Height() - 1, item.Width(),
                   item.Height());
}

} // namespace ReceivingVessel
