// TReagentBox: a jar of a solid reagent, 60 ml when new, drawn with its solid, grain dots and falling
// grains; the salt, sugar, iodine, copper sulfate and chalk boxes are its members.
#pragma once

#include "ReagentContainer.h"

class TReagentBox : public TReagentContainer {
public:
    static constexpr long double FullAmount = 60; // ml

    TReagentBox(TBench* owner, const TLooks& looks) : TReagentContainer(owner, looks, FullAmount) {}

    TSourceKind PourKind() const override { return TSourceKind::Box; }

protected:
    void DrawContents(TCanvas& canvas, bool working, int streamFrame) override;
};
