// TCylinder100ml: the 100 ml graduated cylinder of the solutions lab: it measures out liquid from bottles,
// beakers and other cylinders, pours itself out into them lying on its side, holds a pycnometer and a
// rod, stands on a balance, and draws its liquid against its scale.
#pragma once

#include "MeasuredVessel.h"
#include "model/CylinderContents.h"
#include "model/VesselTransfer.h"

#include "bench/BenchItem.h"
#include "bench/ComposedLook.h"
#include "bench/PourSource.h"
#include "platform/Timers.h"

#include <memory>

class TConcentrationMeter;
class TMassMeter;
class TStirringRod;

class TCylinder100ml : public TBenchItem, public TPourSource, public TMeasuredVessel {
public:
    static constexpr int TimerInterval = 100; // ms, one pour step

    explicit TCylinder100ml(TBench* owner);
    ~TCylinder100ml() override;

    TItemKind Kind() const override { return TItemKind::Cylinder100ml; }
    bool TakesPartInTransfer() const override { return FPartner != nullptr; }
    bool Inspect(TItemReport& report) const override;

    // What it holds. A vessel that pours this cylinder out changes it through its setters.
    TCylinderContents& Contents() { return FContents; }
    const TCylinderContents& Contents() const { return FContents; }

    // The item at the other end of its transfer: the source pouring in, or the vessel it pours into.
    TBenchItem* Partner() const override { return FPartner; }
    TConcentrationMeter* Pycnometer() const override { return FPycnometer; }
    TStirringRod* Rod() const override { return FRod; }
    // Set and cleared by the balance it is put on.
    TMassMeter* Balance() const { return FBalance; }
    void SetBalance(TMassMeter* balance) override { FBalance = balance; }

    // As the balance and the pycnometer see it.
    TBenchItem& VesselItem() override { return *this; }
    long double Mass() const override { return FContents.Mass(); }
    TMatterCode CompositionCode() const override { return FContents.Code(); }
    // Ends a transfer pouring into it as a click on it would; nothing when none runs.
    void InterruptTransfer() override;

    // Stores the mode (which also chooses the drawing); liquid coming in from a partner starts the
    // pouring sound, a salt or sugar solution coming in (Mixing) arrives without one.
    TTransferMode TransferMode() const { return FTransferMode; }
    void SetTransferMode(TTransferMode mode);

    // 0 upright, 1 lying while it pours into another vessel; 1 makes it ignore the mouse.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    int StreamFrame() const { return FLook.StreamFrame(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }

    // Whether an item dragged onto it would be taken.
    bool CanAccept(TGraphicControl* source) const;

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TSourceKind PourKind() const override { return TSourceKind::Cylinder; }
    TMatterCode PouredCode() const override { return FContents.Code(); }
    bool FreeToPour() const override { return !FPartner && !FPycnometer; }
    bool HasContents() const override { return FContents.Total() > 0; }
    TVesselSource* VesselSource() override { return &FContents; }
    void SetPouringMode(TTransferMode mode) override { SetTransferMode(mode); }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* target) override { FPartner = target; }

    // Puts the pycnometer and rod standing in it back in their places inside it.
    void PlaceStandingItems();

    // Composes the frame onto the item's surface now.
    void Redraw() { Repaint(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    void ReturnMessage() override;
    void ThrownAway() override;

private:
    bool AcceptsPouringFrom(TPourSource& source) const;
    void TakeSource(TBenchItem* item, TPourSource& source);
    void StandPycnometer(TConcentrationMeter* pycnometer);
    void StandRod(TStirringRod* rod);
    void StartTimer();
    void StopTimer();
    void Tick();
    void EndTransfer();
    void ReleaseOneHeldItem();

    TComposedLook FLook;
    TCylinderContents FContents;
    TBenchItem* FPartner = nullptr;
    // While a source pours in: the same item as FPartner, as the contents arithmetic reads it.
    TPourSource* FSource = nullptr;
    TPourPartner FSourceContents;
    TConcentrationMeter* FPycnometer = nullptr;
    TStirringRod* FRod = nullptr;
    TMassMeter* FBalance = nullptr;
    TTransferMode FTransferMode = TTransferMode::Idle;
    std::unique_ptr<TTimer> FTimer;
};
