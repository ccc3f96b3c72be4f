// TMeasuredVessel: the beaker or the 100 ml cylinder as the balance and the pycnometer see it: the item
// itself, its mass and composition, the transfer into it, the balance it stands on and what stands in it.
#pragma once

#include "core/Matterial.h"

class TBenchItem;
class TConcentrationMeter;
class TMassMeter;
class TStirringRod;

class TMeasuredVessel {
public:
    virtual ~TMeasuredVessel() = default;

    // The vessel as a bench item: its place and size, its kind (which chooses its place on the balance's
    // pan) and its return message.
    virtual TBenchItem& VesselItem() = 0;

    // Grams, the empty vessel's own 100 g included.
    virtual long double Mass() const = 0;
    // Its composition code, which chooses the pycnometer's unit.
    virtual TMatterCode CompositionCode() const = 0;

    // The item at the other end of its transfer; a balance takes only a vessel without one.
    virtual TBenchItem* Partner() const = 0;
    // Ends a transfer pouring into it as a click on it would (the source goes back, the timer and the
    // sound stop); nothing when none runs.
    virtual void InterruptTransfer() = 0;

    // Set by the balance that takes it, cleared by the balance that lets it go; while it is set the vessel
    // pushes its mass to the balance after every tick.
    virtual void SetBalance(TMassMeter* balance) = 0;
    virtual TMassMeter* Balance() const = 0;

    // What stands in it, placed on the pan with it.
    virtual TConcentrationMeter* Pycnometer() const = 0;
    virtual TStirringRod* Rod() const = 0;
};
