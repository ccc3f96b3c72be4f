// TReagentAmountSource: a reagent bottle or box seen as the amount source the beaker's pour step takes
// from; every change goes through the container's own setter, so that it redraws and keeps its tooltip.
#pragma once

#include "model/AmountSource.h"

#include "bench/ReagentContainer.h"

class TReagentAmountSource : public TAmountSource {
public:
    explicit TReagentAmountSource(TReagentContainer& container) : FContainer(container) {}

    long double Amount() const override { return FContainer.Amount(); }
    void SetAmount(long double value) override { FContainer.SetAmount(value); }
    std::uint8_t Code() const override { return FContainer.Material.Code; }

private:
    TReagentContainer& FContainer;
};
