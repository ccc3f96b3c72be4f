// The beaker's partners as the tests make them (bottles, boxes, a stand-in cylinder), ready-made contents,
// the invariant check and a driver that runs the beaker's own tick.
#pragma once

#include "core/AmountSource.h"
#include "core/VesselSource.h"
#include "solutions/model/BeakerConstants.h"
#include "solutions/model/BeakerContents.h"
#include "solutions/model/BeakerTransfer.h"
#include "solutions/model/Composition.h"
#include "tests/support/FakeSource.h"
#include "tests/support/Invariants.h"
#include "tests/support/Near.h"
#include "tests/support/TypedData.h"

#include <QString>
#include <QtTest>

#include <cmath>

// Bottles and boxes as the lab's menu makes them, full unless told otherwise.
inline TFakeSource WaterBottle(long double amount = 250) {
    return {BeakerCode::Water, amount};
}
inline TFakeSource EthanolBottle(long double amount = 250) {
    return {BeakerCode::Ethanol, amount};
}
inline TFakeSource SaltBox(long double amount = 60) {
    return {BeakerCode::Salt, amount};
}
inline TFakeSource SugarBox(long double amount = 60) {
    return {BeakerCode::Sugar, amount};
}

// A 100 ml cylinder as the beaker sees it; its density follows (Mass - 100) / Liquid as the real one's
// does for mixtures.
class TFakeCylinder : public TVesselSource {
public:
    long double total = 0, liquid = 0, ethanol = 0, solid = 0, mass = 100, density = 0;
    TMatterCode code = TMatterCode::Empty;
    int totalRedraws = 0;
    bool emptied = false;

    long double Total() const override { return total; }
    long double Liquid() const override { return liquid; }
    long double Undissolved() const override { return 0; }
    long double Ethanol() const override { return ethanol; }
    long double Solid() const override { return solid; }
    long double Mass() const override { return mass; }
    long double Density() const override { return density; }
    TMatterCode Code() const override { return code; }
    void SetTotal(long double v) override {
        if (v != total) ++totalRedraws;
        total = v;
    }
    void SetLiquid(long double v) override {
        liquid = v;
        density = liquid > 0 ? (mass - 100) / liquid : 0;
    }
    void SetUndissolved(long double) override {}
    void SetMass(long double v) override { mass = v; }
    void SetEthanol(long double v) override { ethanol = v; }
    void SetSolid(long double v) override { solid = v; }
    void BecomeEmpty() override {
        total = liquid = ethanol = solid = 0;
        code = TMatterCode::Empty;
        emptied = true;
    }
    void BecomeDrySolid() override {}
};

// A beaker holding only water, set up directly so that its volume is exactly the one asked for.
inline void FillWithWater(TBeakerContents& beaker, long double volume) {
    beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
    beaker.SetMass(Beaker::EmptyMass + volume * Beaker::WaterDensity);
    beaker.SetTotal(volume);
    beaker.SetLiquid(volume);
}

// A beaker holding only dry salt, set up directly.
inline void FillWithDrySalt(TBeakerContents& beaker, long double volume) {
    beaker.AddMaterial(TSourceKind::Box, BeakerCode::Salt);
    beaker.SetMass(Beaker::EmptyMass + volume * Beaker::SaltDensity);
    beaker.SetTotal(volume);
    beaker.SetUndissolved(volume);
    beaker.SetSolid(volume);
}

// Empty when the contents are consistent, otherwise what is wrong.
inline QString InvariantBreach(const TBeakerContents& c) {
    constexpr long double tiny = 1e-12L;
    if (c.Total() < 0 || c.Total() > Beaker::Capacity) return "Total out of range: " + Num(c.Total());
    if (std::fabs(c.Total() - c.Liquid() - c.Undissolved()) > tiny)
        return "Total " + Num(c.Total()) + " is not Liquid " + Num(c.Liquid()) + " + Undissolved " +
               Num(c.Undissolved());
    if (c.Ethanol() < 0 || c.Ethanol() > c.Liquid() + tiny)
        return "Ethanol " + Num(c.Ethanol()) + " against Liquid " + Num(c.Liquid());
    if (c.Undissolved() < 0 || c.Undissolved() > c.Solid() + tiny)
        return "Undissolved " + Num(c.Undissolved()) + " against Solid " + Num(c.Solid());
    return {};
}

// A transfer into a beaker as the beaker item runs it: the drop, then the beaker's own tick until the
// transfer ends.
struct TTransfer {
    TBeakerContents& target;
    TPourPartner partner;
    TTransferMode mode = TTransferMode::Idle;
    TTransferMode sourceMode = TTransferMode::Idle;
    bool running = false;
    bool lastPortionDissolved = false;

    static TTransfer From(TBeakerContents& target, TAmountSource& source, TSourceKind kind) {
        TTransfer t{target, {kind, &source, nullptr}};
        t.Drop(source.Code());
        return t;
    }
    static TTransfer From(TBeakerContents& target, TBeakerContents& source) {
        TTransfer t{target, {TSourceKind::Beaker, nullptr, &source}};
        t.Drop(source.Code());
        return t;
    }
    static TTransfer From(TBeakerContents& target, TFakeCylinder& source) {
        TTransfer t{target, {TSourceKind::Cylinder, nullptr, &source}};
        t.Drop(source.Code());
        return t;
    }

    void Drop(TMatterCode code) {
        const TDropOutcome outcome = target.AddMaterial(partner.Kind, code);
        running = outcome.Accepted;
        mode = outcome.TransferMode;
        sourceMode = outcome.SourceTransferMode;
    }

    // One timer tick; the timer has stopped once the transfer ended, so a later call does nothing.
    void Tick() {
        if (!running) return;
        const TBeakerTick tick = BeakerTick(target, mode, &partner);
        mode = tick.Mode;
        if (tick.SourceTurnedSolid) sourceMode = TTransferMode::SolidOut;
        if (tick.Ended) running = false;
        if (tick.Mode == TTransferMode::Mixing) lastPortionDissolved = tick.DissolvingDone;
    }
};
