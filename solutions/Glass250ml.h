// TGlass250ml: the 250 ml beaker of the solutions lab: it takes liquid and solid from bottles, boxes,
// other beakers and the 100 ml cylinder, pours itself out into them, holds a pycnometer and a rod, stands
// on a balance, and draws its contents.
#pragma once

#include "SolutionVessel.h"
#include "model/BeakerContents.h"
#include "model/BeakerTransfer.h"

class TGlass250ml : public TSolutionVessel {
public:
    explicit TGlass250ml(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Glass250ml; }

    // What it holds. A vessel that pours this beaker out changes it through its setters.
    TBeakerContents& Contents() { return FContents; }
    const TBeakerContents& Contents() const { return FContents; }

    // Stores the mode (which also chooses the drawing) and, while a source pours in, starts the pouring
    // sound that goes with it.
    void SetTransferMode(TTransferMode mode) override;

    TSourceKind PourKind() const override { return TSourceKind::Beaker; }

protected:
    TVesselSource& Held() override { return FContents; }
    const TVesselSource& Held() const override { return FContents; }
    long double HeldConcentration() const override { return FContents.Concentration(); }
    bool AcceptsPouringFrom(TPourSource& source) const override;
    TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode) override {
        return FContents.AddMaterial(source, sourceCode);
    }
    void Tick() override;
    void StandUpright() override;

    void Paint() override;
    void DblClick() override;

private:
    TBeakerContents FContents;
};
