// TReagentBottle: a stock bottle of liquid, 250 ml when new, drawn with its level and pouring stream; the
// water and ethanol bottles are its members.
#pragma once

#include "ReagentContainer.h"

class TReagentBottle : public TReagentContainer {
public:
    static constexpr long double FullAmount = 250; // ml

    TReagentBottle(TBench* owner, const TLooks& looks) : TReagentContainer(owner, looks, FullAmount) {}

    TSourceKind PourKind() const override { return TSourceKind::Bottle; }

protected:
    void DrawContents(TCanvas& canvas, bool working, int streamFrame) override;
};
