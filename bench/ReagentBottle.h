// TReagentBottle: a stock bottle of a liquid substance, 250 ml when new, drawn with its level and pouring
// stream.
#pragma once

#include "ReagentContainer.h"

class TReagentBottle : public TReagentContainer {
public:
    static constexpr long double FullAmount = 250; // ml

    TReagentBottle(TBench* owner, const TSubstance& substance)
        : TReagentContainer(owner, substance, FullAmount) {}

    TSourceKind PourKind() const override { return TSourceKind::Bottle; }

protected:
    void DrawContents(TCanvas& canvas, bool working, int streamFrame) override;
};
