// TCylinderVessel: the 100 ml graduated cylinder as the beaker sees it, both when the beaker pours from it
// and when the beaker pours into it.
#pragma once

#include "model/CylinderSource.h"

#include "bench/BenchItem.h"

#include <cstdint>

class TConcentrationMeter;

class TCylinderVessel : public TBenchItem {
public:
    explicit TCylinderVessel(TBench* owner) : TBenchItem(owner) {}

    TItemKind Kind() const override { return TItemKind::Cylinder100ml; }

    // Its contents as the beaker's pour step lowers them, through the cylinder's own setters.
    virtual TCylinderSource& PouredContents() = 0;

    // The item at the other end of its transfer: the source pouring into it, or the vessel it pours into.
    // A beaker takes a cylinder only while this is none, and sets it to itself when it does.
    virtual TBenchItem* Partner() const = 0;
    virtual void SetPartner(TBenchItem* partner) = 0;
    bool TakesPartInTransfer() const override { return Partner() != nullptr; }

    // A cylinder holding a pycnometer is refused as a source.
    virtual TConcentrationMeter* Pycnometer() const = 0;

    // 5 while it pours into a beaker; set by the beaker at the drop, before it tilts the cylinder.
    virtual void SetTransferMode(std::uint8_t mode) = 0;
    // 1 shows it lying, pouring; the beaker calls it at the drop, the cylinder's own return message with 0.
    virtual void SetWorking(int flag) = 0;

    // The beaker ends the transfer with Perform(WM_USER): the cylinder goes back upright to its rest
    // position, its transfer mode 0, the sound stopped, its partner cleared.
    //
    // As a target the cylinder uses the beaker's public side (TGlass250ml): Contents(), Partner() and
    // SetPartner(), Pycnometer(), SetTransferMode(), SetWorking() and the return message.
};
