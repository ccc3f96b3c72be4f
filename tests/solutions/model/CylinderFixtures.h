// Ready-made beakers and cylinders for the 100 ml cylinder's model tests, its invariant check, and a
// driver that runs a transfer into a cylinder through the model's own tick, as the cylinder item does.
#pragma once

#include "ModelFixtures.h"

#include "solutions/model/BeakerConstants.h"
#include "solutions/model/BeakerContents.h"
#include "solutions/model/Composition.h"
#include "solutions/model/CylinderContents.h"
#include "solutions/model/CylinderTransfer.h"

#include <QString>
#include <QtTest>

#include <cmath>

// A beaker of water with salt dissolved in it (and, beyond saturation, lying undissolved), set up directly.
inline void FillWithSaltWater(TBeakerContents& beaker, long double water, long double salt,
                              long double undissolved = 0) {
    beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Water);
    beaker.SetTotal(water);
    beaker.AddMaterial(TSourceKind::Box, BeakerCode::Salt);
    beaker.SetMass(Beaker::EmptyMass + water * Beaker::WaterDensity + salt * Beaker::SaltDensity);
    beaker.SetSolid(salt);
    beaker.SetTotal(water + undissolved);
    beaker.SetUndissolved(undissolved);
    beaker.SetLiquid(water);
    beaker.UpdateConcentration();
}

// A beaker of ethanol over undissolved salt (code 9), set up directly.
inline void FillWithEthanolOverSalt(TBeakerContents& beaker, long double ethanol, long double salt) {
    beaker.AddMaterial(TSourceKind::Bottle, BeakerCode::Ethanol);
    beaker.SetTotal(ethanol);
    beaker.AddMaterial(TSourceKind::Box, BeakerCode::Salt);
    beaker.SetMass(Beaker::EmptyMass + ethanol * Beaker::EthanolDensity + salt * Beaker::SaltDensity);
    beaker.SetEthanol(ethanol);
    beaker.SetSolid(salt);
    beaker.SetTotal(ethanol + salt);
    beaker.SetUndissolved(salt);
    beaker.SetLiquid(ethanol);
    beaker.UpdateConcentration();
}

// Empty when the cylinder's contents are consistent, otherwise what is wrong. Its density must follow
// its mass and liquid after every step, whatever the composition.
inline QString CylinderBreach(const TCylinderContents& c) {
    constexpr long double tiny = 1e-12L;
    const auto num = [](long double v) { return QString::number(static_cast<double>(v), 'g', 17); };
    if (c.Total() < 0 || c.Total() > 100) return "Total out of range: " + num(c.Total());
    if (c.Total() != c.Liquid()) return "Total " + num(c.Total()) + " is not Liquid " + num(c.Liquid());
    if (c.Ethanol() < 0 || c.Ethanol() > c.Liquid() + tiny)
        return "Ethanol " + num(c.Ethanol()) + " against Liquid " + num(c.Liquid());
    if (c.Liquid() > 0 && std::fabs(c.Density() - (c.Mass() - 100) / c.Liquid()) > tiny)
        return "Density " + num(c.Density()) + " against (Mass - 100) / Liquid " +
               num((c.Mass() - 100) / c.Liquid());
    return {};
}

#define CHECK_CYLINDER(contents)                                                                             \
    do {                                                                                                     \
        const QString breach = CylinderBreach(contents);                                                     \
        QVERIFY2(breach.isEmpty(), qPrintable(breach));                                                      \
    } while (0)

// A transfer into a cylinder as the cylinder item runs it: the drop, then ticks until it ends.
struct TCylinderPour {
    TCylinderContents& target;
    TPourPartner partner;
    TDropOutcome drop;
    bool running = false;

    static TCylinderPour From(TCylinderContents& target, TAmountSource& bottle) {
        TCylinderPour pour{target, {TSourceKind::Bottle, &bottle, nullptr}, {}};
        pour.Drop(bottle.Code());
        return pour;
    }
    static TCylinderPour From(TCylinderContents& target, TBeakerContents& beaker) {
        TCylinderPour pour{target, {TSourceKind::Beaker, nullptr, &beaker}, {}};
        pour.Drop(beaker.Code());
        return pour;
    }
    static TCylinderPour From(TCylinderContents& target, TCylinderContents& cylinder) {
        TCylinderPour pour{target, {TSourceKind::Cylinder, nullptr, &cylinder}, {}};
        pour.Drop(cylinder.Code());
        return pour;
    }

    void Drop(TMatterCode code) {
        drop = target.AddMaterial(partner.Kind, code);
        running = drop.Accepted;
    }

    // One timer tick; once the transfer has ended the timer is gone, so a later call does nothing.
    TCylinderTick Tick() {
        if (!running) return {};
        const TCylinderTick tick = CylinderTick(target, drop.TransferMode, &partner);
        if (tick.Ended) running = false;
        return tick;
    }

    int RunToEnd() {
        int ticks = 0;
        while (running) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
};

// A cylinder filled from a fresh bottle, through the model's own steps.
inline void FillFromBottle(TCylinderContents& cylinder, TMatterCode code, long double volume) {
    TFakeSource bottle{code, volume};
    TCylinderPour::From(cylinder, bottle).RunToEnd();
}
