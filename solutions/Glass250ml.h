// TGlass250ml: the 250 ml beaker of the solutions lab: it takes liquid and solid from bottles, boxes,
// other beakers and the 100 ml cylinder, pours itself out into them, holds a pycnometer and a rod, stands
// on a balance, and draws its contents.
#pragma once

#include "SolutionVessel.h"
#include "model/BeakerContents.h"
#include "model/BeakerTransfer.h"

class TGlass250ml : public TSolutionVesselOf<TBeakerContents> {
public:
    explicit TGlass250ml(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Glass250ml; }

    // Stores the mode (which also chooses the drawing) and, while a source pours in, starts the pouring
    // sound that goes with it.
    void SetTransferMode(TTransferMode mode) override;

    TSourceKind PourKind() const override { return TSourceKind::Beaker; }

protected:
    bool AcceptsPouringFrom(TPourSource& source) const override;
    bool KeepsPouring(TPourSource& source) const override;
    void Tick() override;
    void StandUpright() override;

    void Paint() override;
    void DblClick() override;

private:
    // Saturated as the notebook last noted: it notes the moment the beaker becomes so.
    bool FSaturated = false;
    void NoteSaturation();
};
