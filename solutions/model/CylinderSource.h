// TCylinderSource: what a beaker needs of the 100 ml cylinder it pours from. The cylinder holds only
// liquid, with any salt or sugar in it dissolved.
#pragma once

#include <cstdint>

class TCylinderSource {
public:
    virtual ~TCylinderSource() = default;

    virtual long double Total() const = 0;   // ml
    virtual long double Liquid() const = 0;  // ml
    virtual long double Ethanol() const = 0; // ml
    virtual long double Solid() const = 0;   // ml, all of it dissolved
    virtual long double Mass() const = 0;    // g, with the empty cylinder's 100 g
    virtual long double Density() const = 0; // g/ml of the liquid
    virtual std::uint8_t Code() const = 0;

    // The cylinder's own setters: these redraw it and keep its tooltip and density in step.
    virtual void SetTotal(long double value) = 0;
    virtual void SetLiquid(long double value) = 0;
    virtual void SetMass(long double value) = 0;
    // Plain stores.
    virtual void SetEthanol(long double value) = 0;
    virtual void SetSolid(long double value) = 0;

    // Poured out to the last drop: volumes, code, state and concentration back to 0.
    virtual void BecomeEmpty() = 0;
};
