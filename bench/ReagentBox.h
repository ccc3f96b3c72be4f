// TReagentBox: a jar of a solid substance, 60 ml when new, drawn with its solid, grain dots and falling
// grains.
#pragma once

#include "ReagentContainer.h"

class TReagentBox : public TReagentContainer {
public:
    static constexpr long double FullAmount = 60; // ml

    TReagentBox(TBench* owner, const TSubstance& substance)
        : TReagentContainer(owner, substance, FullAmount) {}

    TSourceKind PourKind() const override { return TSourceKind::Box; }

protected:
    void DrawContents(TCanvas& canvas, bool working, int streamFrame) override;
};
