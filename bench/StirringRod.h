// TStirringRod: the glass stirring rod as a vessel sees it: the vessel it stands in, stirring switched on
// by that vessel along the vessel's own path, and the return message (WM_USER) that sends it back to its
// rest position.
#pragma once

#include "BenchItem.h"

class TStirPath;

class TStirringRod : public TBenchItem {
public:
    explicit TStirringRod(TBench* owner) : TBenchItem(owner) {}

    TItemKind Kind() const override { return TItemKind::Rod; }

    // The vessel it stands in; none while it is free. A vessel takes a rod only while this is none, sets
    // it to itself when it does, and the rod's return message clears it.
    virtual TBenchItem* Vessel() const = 0;
    virtual void SetVessel(TBenchItem* vessel) = 0;
    // Standing in a vessel is what makes the rod busy, and what keeps it out of the waste bin.
    bool StandsInVessel() const override { return Vessel() != nullptr; }

    // Starts the rod swinging along the path of the vessel it now stands in (one of StirPaths, which
    // outlive every rod); a second call while it stirs changes nothing.
    virtual void StirOn(const TStirPath& path) = 0;

    // The vessel releases the rod with Perform(WM_USER): the rod goes back to its rest position, clears
    // its vessel and stops stirring (ReturnMessage of TBenchItem).
};
