// TSolutionVessel: what the beaker and the 100 ml cylinder do alike on the bench: a source pouring in
// through their own tick, being poured out as a source, the pycnometer and rod standing in them, the
// balance they stand on, the click order that releases these, and being thrown away with them. Each
// vessel adds its contents, its tick, its sounds, its drawing and its return message.
#pragma once

#include "MeasuredVessel.h"
#include "model/VesselTransfer.h"

#include "bench/BenchItem.h"
#include "bench/ComposedLook.h"
#include "bench/PourSource.h"
#include "core/VesselSource.h"
#include "platform/Timers.h"

#include <memory>

class TConcentrationMeter;
class TMassMeter;
class TStirPath;
class TStirringRod;

class TSolutionVessel : public TBenchItem, public TPourSource, public TMeasuredVessel {
public:
    static constexpr int TimerInterval = 100; // ms, one pour step

    // A vessel's fixed numbers: its capacity and glass, and where it stands what is dipped into it, in
    // pixels from its lower edge and its centre line, with the path the rod stirs along.
    struct TTraits {
        long double Capacity;  // ml
        long double EmptyMass; // g
        int PycnometerLift;
        int RodLift;
        int RodOffset;
        const TStirPath& RodPath;
    };

    TSolutionVessel(TBench* owner, TItemPictures::Names pictures, TTraits traits);
    // The timer goes with the vessel; nothing it refers to is told, since the bench only destroys a
    // vessel that is free or is being cleared with everything on it.
    ~TSolutionVessel() override;

    bool TakesPartInTransfer() const override { return FPartner != nullptr; }
    bool Inspect(TItemReport& report) const override;

    // The item at the other end of its transfer: the source pouring in, or the vessel it pours into.
    TBenchItem* Partner() const override { return FPartner; }
    TConcentrationMeter* Pycnometer() const override { return FPycnometer; }
    TStirringRod* Rod() const override { return FRod; }
    // Set and cleared by the balance it is put on.
    TMassMeter* Balance() const { return FBalance; }
    void SetBalance(TMassMeter* balance) override { FBalance = balance; }

    // As the balance and the pycnometer see it.
    TBenchItem& VesselItem() override { return *this; }
    long double Mass() const override { return Held().Mass(); }
    TMatterCode CompositionCode() const override { return Held().Code(); }
    void InterruptTransfer() override;

    // Stores the mode (which also chooses the drawing) and starts the pouring sound the vessel's rules
    // give it.
    TTransferMode TransferMode() const { return FTransferMode; }
    virtual void SetTransferMode(TTransferMode mode) = 0;

    // 0 upright, 1 lying while it pours into another vessel; 1 makes it ignore the mouse.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    int StreamFrame() const { return FLook.StreamFrame(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }

    // Whether an item dragged onto it would be taken.
    bool CanAccept(TGraphicControl* source) const;

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TMatterCode PouredCode() const override { return Held().Code(); }
    bool FreeToPour() const override { return !FPartner && !FPycnometer; }
    bool HasContents() const override { return Held().Total() > 0; }
    TVesselSource* VesselSource() override { return &Held(); }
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

protected:
    // What the vessel holds, and the concentration a pycnometer dipped in shows.
    virtual TVesselSource& Held() = 0;
    virtual const TVesselSource& Held() const = 0;
    virtual long double HeldConcentration() const = 0;
    // The vessel's own rules: which sources it takes (asked only of a free source with something in it),
    // what a drop makes of its contents, one tick.
    virtual bool AcceptsPouringFrom(TPourSource& source) const = 0;
    virtual TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode) = 0;
    virtual void Tick() = 0;

    // The source pouring in, as the contents arithmetic reads it; all empty while none pours.
    TPourPartner SourceContents() const;
    // Ends the transfer pouring in: the partner, the timer and the sound go before the source hears of it.
    void EndTransfer();
    // The first step of the return message: the picture upright and the mode back to idle, in the order
    // that draws the vessel's last frame right.
    virtual void StandUpright() = 0;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    // Sent by the vessel this one poured into, and by the balance that lets it go.
    void ReturnMessage() override;
    void ThrownAway() override;

    TComposedLook FLook;
    TBenchItem* FPartner = nullptr;
    // While a source pours in: the same item as FPartner, as the contents arithmetic reads it.
    TPourSource* FSource = nullptr;
    TConcentrationMeter* FPycnometer = nullptr;
    TStirringRod* FRod = nullptr;
    TMassMeter* FBalance = nullptr;
    TTransferMode FTransferMode = TTransferMode::Idle;
    std::unique_ptr<TTimer> FTimer;

private:
    void TakeSource(TBenchItem* item, TPourSource& source);
    void StandPycnometer(TConcentrationMeter* pycnometer);
    void StandRod(TStirringRod* rod);
    void ReleaseOneHeldItem();

    TTraits FTraits;
};
