// TAmountSource: what a vessel needs of a source that holds one substance by amount (a bottle, a box, the
// 10 ml cylinder): the amount left, its setter (through which the source redraws and switches its
// tooltip) and the substance.
#pragma once

#include "Matterial.h"

class TAmountSource {
public:
    virtual ~TAmountSource() = default;
    virtual long double Amount() const = 0; // ml
    virtual void SetAmount(long double value) = 0;
    virtual TMatterCode Code() const = 0;
};
