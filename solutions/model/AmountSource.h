// TAmountSource: what a beaker needs of a bottle or a box it pours from: the amount left, its setter
// (through which the source redraws and switches its tooltip) and the substance it holds.
#pragma once

#include <cstdint>

class TAmountSource {
public:
    virtual ~TAmountSource() = default;
    virtual long double Amount() const = 0; // ml
    virtual void SetAmount(long double value) = 0;
    // 1 water, 2 ethanol (bottles); 4 salt, 5 sugar (boxes)
    virtual std::uint8_t Code() const = 0;
};
