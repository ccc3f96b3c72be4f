// TCylinderContents: what a graduated cylinder of the solutions lab holds (only liquid, with any salt or
// sugar in it dissolved), what a drop on it makes of that, and one pouring tick from a bottle or another
// vessel. Its sizes are given at construction (the 100 ml cylinder's are Cylinder::Sizes). Plain
// arithmetic; the cylinder item owns one, wires its callbacks and drives it with CylinderTick.
#pragma once

#include "CylinderConstants.h"
#include "VesselFields.h"
#include "VesselRecord.h"
#include "VesselTransfer.h"

#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/VesselSource.h"

#include <functional>
#include <string>

class TAmountSource;

class TCylinderContents : public TVesselSource, public TVesselFields {
public:
    // An empty cylinder of these sizes.
    explicit TCylinderContents(const TCylinderSizes& sizes) : TVesselFields(sizes.EmptyMass), FSizes(sizes) {}

    // It never holds solid lying undissolved.
    static constexpr bool HoldsUndissolved = false;

    // Events for the owning item; any of them may be left empty.
    std::function<void()> OnRedraw;                          // Total changed
    std::function<void(bool shown)> OnShowHint;              // the tooltip is on or off
    std::function<void(const std::string& text)> OnHintText; // a new composition text
    std::function<void(long double value)> OnConcentration;  // for a pycnometer standing in it

    // Its capacity, empty mass and steps.
    const TCylinderSizes& Sizes() const { return FSizes; }

    // Volumes in ml (Total is always Liquid), Mass in g with the empty cylinder's, Density in g/ml,
    // Concentration in g per 100 ml of liquid (salt, sugar) or ml per 100 ml of liquid (ethanol).
    long double Total() const override { return FTotal; }
    long double Liquid() const override { return FLiquid; }
    long double Undissolved() const override { return 0; }
    long double Solid() const override { return FSolid; }
    long double Ethanol() const override { return FEthanol; }
    long double Mass() const override { return FMass; }
    long double Density() const override { return FDensity; }
    long double Concentration() const { return FConcentration; }

    const TMatterial& Material() const { return FMaterial; }
    TMatterCode Code() const override { return FMaterial.Code; }
    const std::string& Hint() const { return FHint; }
    bool HintShown() const { return FHintShown; }

    // Redraws only when Total changes; the tooltip shows while Total > 0.
    void SetTotal(long double value) override;
    // Stores without a redraw and works out Density again from Mass, which already holds the step.
    void SetLiquid(long double value) override;
    // A cylinder never holds undissolved solid.
    void SetUndissolved(long double) override {}
    void SetMass(long double value) override { FMass = value; }
    void SetSolid(long double value) override { FSolid = value; }
    void SetEthanol(long double value) override { FEthanol = value; }
    // Stores and reports the value to the owner.
    void SetConcentration(long double value);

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
    bool FHintShown = false;

    TMatterCode CodeBefore() const;
};
