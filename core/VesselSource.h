// TVesselSource: what a vessel needs of another vessel it pours from (the beaker, the 100 ml cylinder):
// its contents by the shared vessel vocabulary, and the setters through which it redraws and keeps its
// tooltip and density in step.
#pragma once

#include "Matterial.h"

class TVesselSource {
public:
    virtual ~TVesselSource() = default;

    virtual long double Total() const = 0;       // ml
    virtual long double Liquid() const = 0;      // ml
    virtual long double Undissolved() const = 0; // ml; always 0 in a cylinder
    virtual long double Solid() const = 0;       // ml, dissolved and undissolved
    virtual long double Ethanol() const = 0;     // ml
    virtual long double Mass() const = 0;        // g, with the empty vessel's own mass
    virtual long double Density() const = 0;     // g/ml of the liquid
    virtual TMatterCode Code() const = 0;

    // Through these the source redraws and keeps its tooltip and density in step.
    virtual void SetTotal(long double value) = 0;
    virtual void SetLiquid(long double value) = 0;
    virtual void SetUndissolved(long double value) = 0;
    virtual void SetMass(long double value) = 0;
    // Plain stores.
    virtual void SetEthanol(long double value) = 0;
    virtual void SetSolid(long double value) = 0;

    // Poured out to the last drop or grain: volumes, code, state and concentration back to 0.
    virtual void BecomeEmpty() = 0;
    // Its liquid is gone: what is left is its undissolved solid, dry. A cylinder never has any.
    virtual void BecomeDrySolid() = 0;
};
