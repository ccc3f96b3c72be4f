// Ready-made beakers and cylinders for the cylinder's model tests, a cylinder of other sizes, its invariant
// check, and a driver that runs a transfer into a cylinder through the model's own tick, as the cylinder
// item does.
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

// A cylinder of other sizes than the 100 ml one, as a 50 ml cylinder of lighter glass would be, so that the
// tests see every size taken from the sizes given and none from the 100 ml cylinder's.
constexpr TCylinderSizes Cylinder50ml{50.0L, 75.0L, 0.5L, 0.5L};

// The 50 ml cylinder's sizes for "50 ml", the 100 ml one's otherwise.
inline TCylinderSizes SizesOf(const QString& cylinder) {
    return cylinder == QLatin1String("50 ml") ? Cylinder50ml : Cylinder::Sizes;
}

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
    const TCylinderSizes& sizes = c.Sizes();
    if (c.Total() < 0 || c.Total() > sizes.Capacity) return "Total out of range: " + Num(c.Total());
    if (c.Total() != c.Liquid()) return "Total " + Num(c.Total()) + " is not Liquid " + Num(c.Liquid());
    if (c.Ethanol() < 0 || c.Ethanol() > c.Liquid() + tiny)
        return "Ethanol " + Num(c.Ethanol()) + " against Liquid " + Num(c.Liquid());
    if (c.Liquid() > 0 && std::fabs(c.Density() - (c.Mass() - sizes.EmptyMass) / c.Liquid()) > tiny)
        return "Density " + Num(c.Density()) + " against (Mass - empty mass) / Liquid " +
               Num((c.Mass() - sizes.EmptyMass) / c.Liquid());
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
