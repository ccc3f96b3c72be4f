// TCylinder100ml: the 100 ml graduated cylinder of the solutions lab: it measures out liquid from bottles,
// beakers and other cylinders, pours itself out into them lying on its side, holds a pycnometer and a
// rod, stands on a balance, and draws its liquid against its scale.
#pragma once

#include "SolutionVessel.h"
#include "model/CylinderContents.h"

class TCylinder100ml : public TSolutionVessel {
public:
    explicit TCylinder100ml(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Cylinder100ml; }

    // What it holds. A vessel that pours this cylinder out changes it through its setters.
    TCylinderContents& Contents() { return FContents; }
    const TCylinderContents& Contents() const { return FContents; }

    // Stores the mode (which also chooses the drawing); liquid coming in from a partner starts the
    // pouring sound, a salt or sugar solution coming in (Mixing) arrives without one.
    void SetTransferMode(TTransferMode mode) override;

    TSourceKind PourKind() const override { return TSourceKind::Cylinder; }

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

private:
    TCylinderContents FContents;
};
