// TCylinder100ml: the 100 ml graduated cylinder of the solutions lab: it measures out liquid from bottles,
// beakers and other cylinders, pours itself out into them lying on its side, holds a pycnometer and a
// rod, stands on a balance, and draws its liquid against its scale.
#pragma once

#include "SolutionVessel.h"
#include "model/CylinderContents.h"

class TCylinder100ml : public TSolutionVesselOf<TCylinderContents> {
public:
    explicit TCylinder100ml(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Cylinder100ml; }

    // Stores the mode (which also chooses the drawing); liquid coming in from a partner starts the
    // pouring sound, a salt or sugar solution coming in (Mixing) arrives without one.
    void SetTransferMode(TTransferMode mode) override;

    TSourceKind PourKind() const override { return TSourceKind::Cylinder; }

protected:
    bool AcceptsPouringFrom(TPourSource& source) const override;
    bool KeepsPouring(TPourSource& source) const override;
    void Tick() override;
    void StandUpright() override;

    void Paint() override;
};
