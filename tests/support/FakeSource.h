// TFakeSource: a bottle, a box or a 10 ml cylinder as a vessel's contents see it, one substance by amount.
#pragma once

#include "core/AmountSource.h"

class TFakeSource : public TAmountSource {
public:
    TFakeSource(TMatterCode code, long double amount) : FCode(code), FAmount(amount) {}
    long double Amount() const override { return FAmount; }
    void SetAmount(long double value) override { FAmount = value; }
    TMatterCode Code() const override { return FCode; }

private:
    TMatterCode FCode;
    long double FAmount;
};
