// TGlass250ml: the 250 ml beaker of the solutions lab: it takes liquid and solid from bottles, boxes,
// other beakers and the 100 ml cylinder, pours itself out into them, holds a pycnometer and a rod, stands
// on a balance, and draws its contents.
#pragma once

#include "MeasuredVessel.h"
#include "model/BeakerContents.h"
#include "model/BeakerTransfer.h"

#include "bench/BenchItem.h"
#include "bench/ComposedLook.h"
#include "bench/PourSource.h"
#include "platform/Timers.h"

#include <memory>

class TConcentrationMeter;
class TMassMeter;
class TStirringRod;

class TGlass250ml : public TBenchItem, public TPourSource, public TMeasuredVessel {
public:
    static constexpr int TimerInterval = 100; // ms, one pour step

    explicit TGlass250ml(TBench* owner);
    ~TGlass250ml() override;

    TItemKind Kind() const override { return TItemKind::Glass250ml; }
    bool TakesPartInTransfer() const override { return FPartner != nullptr; }
    bool Inspect(TItemReport& report) const override;

    // What it holds. A vessel that pours this beaker out changes it through its setters.
    TBeakerContents& Contents() { return FContents; }
    const TBeakerContents& Contents() const { return FContents; }

    // The item at the other end of its transfer: the source pouring in, or the vessel it pours into.
    TBenchItem* Partner() const override { return FPartner; }
    void SetPartner(TBenchItem* partner) { FPartner = partner; }
    TConcentrationMeter* Pycnometer() const override { return FPycnometer; }
    TStirringRod* Rod() const override { return FRod; }
    // Set and cleared by the balance it is put on.
    TMassMeter* Balance() const { return FBalance; }
    void SetBalance(TMassMeter* balance) override { FBalance = balance; }

    // As the balance and the pycnometer see it.
    TBenchItem& VesselItem() override { return *this; }
    long double Mass() const override { return FContents.Mass(); }
    TMatterCode CompositionCode() const override { return FContents.Code(); }
    void InterruptTransfer() override;

    // Stores the mode (which also chooses the drawing) and, while a source pours in, starts the pouring
    // sound that goes with it.
    TTransferMode TransferMode() const { return FTransferMode; }
    void SetTransferMode(TTransferMode mode);

    // 0 upright, 1 lying while it pours into another vessel; 1 makes it ignore the mouse.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    int StreamFrame() const { return FLook.StreamFrame(); }

    // Whether a source dragged onto it would be taken.
    bool CanAccept(TGraphicControl* source) const;

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TSourceKind PourKind() const override { return TSourceKind::Beaker; }
    TMatterCode PouredCode() const override { return FContents.Code(); }
    bool FreeToPour() const override { return !FPartner && !FPycnometer; }
    bool HasContents() const override { return FContents.Total() > 0; }
    TVesselSource* VesselSource() override { return &FContents; }
    void SetPouringMode(TTransferMode mode) override { SetTransferMode(mode); }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* target) override { FPartner = target; }

    void StartTimer();
    void StopTimer();

    // Puts the pycnometer and rod standing in it back in their places inside it.
    void PlaceStandingItems();

    // Composes the frame onto the item's surface now. Going through the surface's own repaint leaves a
    // freshly resized surface up to date, so no paint request follows that would advance the stream twice.
    void Redraw() { Repaint(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    void ReturnMessage() override;
    void ThrownAway() override;

private:
    bool AcceptsPouringFrom(TPourSource& source) const;
    void TakeSource(TBenchItem* item, TPourSource& source);
    void StandPycnometer(TConcentrationMeter* pycnometer);
    void StandRod(TStirringRod* rod);
    void Tick();
    void EndTransfer();
    void ReleaseOneHeldItem();

    TComposedLook FLook;
    TBeakerContents FContents;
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
