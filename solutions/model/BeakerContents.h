// TBeakerContents: what the 250 ml beaker holds, and how a drop, one pouring tick or one dissolving tick
// changes it. Plain arithmetic; the beaker item owns one, wires its callbacks and drives it with BeakerTick.
#pragma once

#include "BeakerConstants.h"
#include "VesselFields.h"
#include "VesselTransfer.h"

#include "core/SourceKind.h"
#include "core/TransferMode.h"

#include <string>

class TAmountSource;

class TBeakerContents : public TVesselFields {
public:
    TBeakerContents() : TVesselFields(Beaker::EmptyMass) {}

    // It may hold solid lying undissolved.
    static constexpr bool HoldsUndissolved = true;

    // Redraws only when Total changes; applies the hint rule in every case.
    void SetTotal(long double value) override;
    // Store without a redraw, apply the hint rule, recompute Density.
    void SetLiquid(long double value) override;
    void SetUndissolved(long double value) override;

    // The contents test of a drop: an empty beaker takes anything, one with contents only what makes
    // one of the nine compositions with them.
    bool CanAccept(TMatterCode sourceCode) const;
    // At the drop, before the first step: the new composition, its hint and the transfer modes.
    TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode);

    // One tick of pouring in, by kind of source.
    TPourResult PourFromBottle(TAmountSource& bottle);
    TPourResult PourFromBox(TAmountSource& box);
    TPourResult PourLiquidFrom(TVesselSource& source);
    TPourResult PourSolidFrom(TVesselSource& source);

    // One tick of dissolving, after the tick's pour step while the mode is 7. True when the last portion
    // that can dissolve has just dissolved; once the transfer has ended the item then stops its timer.
    bool DissolveStep();
    void UpdateConcentration();

    // Taking a record back whole, once VesselRecordProblem has passed it, with the owner told of the new
    // hint and drawing.
    void Restore(const TVesselRecord& record);

    // A source beaker poured out to the last drop or grain. The hint text stays, hidden.
    void BecomeEmpty() override;
    // A source beaker whose liquid is gone: what is left is its undissolved salt or sugar, dry.
    void BecomeDrySolid() override;

private:
    unsigned HeldComponents() const;
    void ApplyHintRule();
    void RecomputeDensity();
    void SetComposition(TMatterCode code, TMatterState state, const std::string& hint);
    // Decides the step against an amount source, lowers its amount and raises Total.
    long double TakeFrom(TAmountSource& source, long double step, bool& ends);
};
