// TSolutionVessel: what the beaker and the 100 ml cylinder add to a receiving vessel: being poured out as
// a source, the pycnometer standing in them, the balance they stand on, the click order that releases
// these, the rod that stands in them beside the pycnometer, and being thrown away with them. Each vessel
// adds its contents, its tick, its sounds and its drawing.
#pragma once

#include "MeasuredVessel.h"
#include "model/VesselRecord.h"
#include "model/VesselTransfer.h"

#include "bench/ReceivingVessel.h"
#include "core/VesselSource.h"

#include <utility>

class TConcentrationMeter;
class TMassMeter;

class TSolutionVessel : public TReceivingVessel, public TPourSource, public TMeasuredVessel {
public:
    // A vessel's fixed numbers: besides the receiving vessel's, its glass and the height the pycnometer's
    // lower end stands at, in pixels above its lower edge.
    struct TTraits {
        TReceivingVessel::TTraits Vessel;
        long double EmptyMass; // g
        int PycnometerLift;
    };

    TSolutionVessel(TBench* owner, TTraits traits);

    bool Inspect(TItemReport& report) const override;
    // Its contents, mode, and the pycnometer and rod standing in it; the balance names the vessel itself.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;
    const char* RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) override;
    void ResumeAfterOpen() override;

    TBenchItem* Partner() const override { return FPartner; }
    TConcentrationMeter* Pycnometer() const override { return FPycnometer; }
    TStirringRod* Rod() const override { return FRod; }
    // Set and cleared by the balance it is put on.
    TMassMeter* Balance() const override { return FBalance; }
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

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TMatterCode PouredCode() const override { return Held().Code(); }
    bool FreeToPour() const override { return !FPartner && !FPycnometer; }
    bool HasContents() const override { return Held().Total() > 0; }
    TVesselSource* VesselSource() override { return &Held(); }
    void SetPouringMode(TTransferMode mode) override { SetTransferMode(mode); }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* target) override { FPartner = target; }

    // Puts the pycnometer and rod standing in it back in their places inside it.
    void PlaceStandingItems() override;

protected:
    // What the vessel holds, and the concentration a pycnometer dipped in shows.
    virtual TVesselSource& Held() = 0;
    virtual const TVesselSource& Held() const = 0;
    virtual long double HeldConcentration() const = 0;
    // What a drop makes of its contents.
    virtual TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode) = 0;
    // Every field of its contents, and taking them back from a record that keeps their rules.
    virtual TVesselRecord ContentsRecord() const = 0;
    virtual void RestoreContents(const TVesselRecord& record) = 0;
    virtual bool HoldsUndissolved() const = 0;

    // The source pouring in, as the contents arithmetic reads it; all empty while none pours.
    TPourPartner SourceContents() const;

    // The model's callbacks, with the concentration pushed to the pycnometer standing in it.
    template <typename TContents> void ListenTo(TContents& contents) {
        TReceivingVessel::ListenTo(contents);
        contents.OnConcentration = [this](long double value) { ShowConcentration(value); };
    }

    bool OpenToDrops() const override;
    bool AcceptsItem(const TBenchItem& item) const override;
    void TakeItem(TBenchItem& item) override;
    bool Receive(TPourSource& source) override;
    // Besides its entry, what the pycnometer and the balance now show stays: they note it.
    void TransferEnded(TBenchItem& source, TPourSource& poured) override;
    bool ReleaseHeldItem() override;
    bool HeldInPlace() const override { return FBalance != nullptr; }
    void ThrownAway() override;

    TConcentrationMeter* FPycnometer = nullptr;
    TStirringRod* FRod = nullptr;
    TMassMeter* FBalance = nullptr;
    TTransferMode FTransferMode = TTransferMode::Idle;

private:
    void ShowConcentration(long double value);

    TTraits FTraits;
};

// A beaker or a cylinder with its contents: the model the shared parts read through Held(), wired to the
// item as it is made.
template <typename TContents> class TSolutionVesselOf : public TSolutionVessel {
public:
    // What it holds. A vessel that pours this one out changes it through its setters.
    TContents& Contents() { return FContents; }
    const TContents& Contents() const { return FContents; }

protected:
    // What follows the traits makes the contents (the sizes of a cylinder).
    template <typename... TContentsArgs>
    TSolutionVesselOf(TBench* owner, TTraits traits, TContentsArgs&&... contents)
        : TSolutionVessel(owner, traits), FContents(std::forward<TContentsArgs>(contents)...) {
        ListenTo(FContents);
    }

    TVesselSource& Held() override { return FContents; }
    const TVesselSource& Held() const override { return FContents; }
    long double HeldConcentration() const override { return FContents.Concentration(); }
    TDropOutcome AddMaterial(TSourceKind source, TMatterCode sourceCode) override {
        return FContents.AddMaterial(source, sourceCode);
    }
    TVesselRecord ContentsRecord() const override { return FContents.Record(); }
    void RestoreContents(const TVesselRecord& record) override { FContents.Restore(record); }
    bool HoldsUndissolved() const override { return TContents::HoldsUndissolved; }

    TContents FContents;
};
