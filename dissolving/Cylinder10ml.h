// TCylinder10ml: the 10 ml graduated cylinder of the dissolving lab: it measures out water or ethanol
// from a bottle or another 10 ml cylinder, pours itself out lying tilted into a test tube or another
// cylinder, and draws its column.
#pragma once

#include "model/SmallCylinderContents.h"

#include "bench/ReceivingVessel.h"

class TCylinder10ml : public TReceivingVessel, public TPourSource {
public:
    explicit TCylinder10ml(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Cylinder10ml; }
    bool Inspect(TItemReport& report) const override;
    // Its contents; its material is that of its liquid's bottle.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;
    const char* RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) override;
    void ResumeAfterOpen() override;

    // What it holds. A vessel that pours this cylinder out lowers its volume through AmountSource().
    TSmallCylinderContents& Contents() { return FContents; }
    const TSmallCylinderContents& Contents() const { return FContents; }

    // Stores the mode (which also chooses the drawing) and, while a source pours in, starts the pouring
    // sound.
    TTransferMode TransferMode() const { return FContents.TransferMode(); }
    void SetTransferMode(TTransferMode mode);

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TSourceKind PourKind() const override { return TSourceKind::SmallCylinder; }
    TMatterCode PouredCode() const override { return FContents.Code(); }
    TMatterial PouredMaterial() const override { return FContents.Material(); }
    bool FreeToPour() const override { return !FPartner; }
    bool HasContents() const override { return FContents.Volume() > 0; }
    TAmountSource* AmountSource() override { return &FContents; }
    void SetPouringMode(TTransferMode mode) override { SetTransferMode(mode); }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* target) override { FPartner = target; }

protected:
    bool AcceptsPouringFrom(TPourSource& source) const override;
    bool KeepsPouring(TPourSource& source) const override;
    bool Receive(TPourSource& source) override;
    void Tick() override;
    void StandUpright() override;

    void Paint() override;

private:
    TSmallCylinderContents FContents;
};
