// TCylinderContents: what a graduated cylinder of the solutions lab holds (only liquid, with any salt or
// sugar in it dissolved), what a drop on it makes of that, and one pouring tick from a bottle or another
// vessel. Its sizes are given at construction (the 100 ml cylinder's are Cylinder::Sizes). Plain
// arithmetic; the cylinder item owns one, wires its callbacks and drives it with CylinderTick.
#pragma once

#include "CylinderConstants.h"
#include "VesselFields.h"
#include "VesselTransfer.h"

#include "core/SourceKind.h"

#include <string>

class TAmountSource;

class TCylinderContents : public TVesselFields {
public:
    // An empty cylinder of these sizes.
    explicit TCylinderContents(const TCylinderSizes& sizes) : TVesselFields(sizes.EmptyMass), FSizes(sizes) {}

    // It never holds solid lying undissolved.
    static constexpr bool HoldsUndissolved = false;

    // Its capacity, empty mass and steps.
    const TCylinderSizes& Sizes() const { return FSizes; }

    // Redraws only when Total changes; the tooltip shows while Total > 0.
    void SetTotal(long double value) override;
    // Stores without a redraw and works out Density again from Mass, which already holds the step.
    void SetLiquid(long double value) override;
    // A cylinder never holds undissolved solid.
    void SetUndissolved(long double) override {}

    // The contents test of a drop: whether a drop of this source would pour, by the drop tables. The item
    // adds what does not depend on contents (no partner, not full, a free source with something in it).
    bool CanAccept(TSourceKind source, TMatterCode sourceCode) const;
    // At the drop, before the first step: the new composition, its hint and the transfer modes.
    TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode);

    // One tick of pouring in: water or ethanol from a bottle, or liquid from a beaker or a cylinder.
    TPourResult PourFromBottle(TAmountSource& bottle);
    TPourResult PourLiquidFrom(TVesselSource& source);
    void UpdateConcentration();

    // Taking a record back whole, once VesselRecordProblem has passed it (and found no undissolved
    // solid), with the owner told of the new hint and drawing.
    void Restore(const TVesselRecord& record);

    // Poured out to the last drop. The hint text stays, hidden.
    void BecomeEmpty() override;
    // It never holds solid that could be left behind dry.
    void BecomeDrySolid() override {}

private:
    TCylinderSizes FSizes;

    TMatterCode CodeBefore() const;
};
