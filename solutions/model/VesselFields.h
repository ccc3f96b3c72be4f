// TVesselFields: what a beaker's and a graduated cylinder's contents have alike: their fields, kept as
// their record itself so that giving it and taking it back copy it whole, read through the vessel
// vocabulary; the plain stores; and the events for the owning item.
#pragma once

#include "VesselRecord.h"

#include "core/Matterial.h"
#include "core/VesselSource.h"

#include <functional>
#include <string>

class TVesselFields : public TVesselSource {
public:
    // Events for the owning item; any of them may be left empty.
    std::function<void()> OnRedraw;                          // the drawn contents changed
    std::function<void(bool shown)> OnShowHint;              // the tooltip is on or off
    std::function<void(const std::string& text)> OnHintText; // a new composition text
    std::function<void(long double value)> OnConcentration;  // for a pycnometer standing in it

    // Volumes in ml (a cylinder's Undissolved stays 0), Mass in g with the empty vessel's, Density in g/ml
    // of the liquid, Concentration in g per 100 ml of liquid (salt, sugar) or ml per 100 ml of liquid
    // (ethanol).
    long double Total() const override { return FHeld.Total; }
    long double Liquid() const override { return FHeld.Liquid; }
    long double Undissolved() const override { return FHeld.Undissolved; }
    long double Solid() const override { return FHeld.Solid; }
    long double Ethanol() const override { return FHeld.Ethanol; }
    long double Mass() const override { return FHeld.Mass; }
    long double Density() const override { return FHeld.Density; }
    long double Concentration() const { return FHeld.Concentration; }

    // Code, State and Color of the composition; Name and Caption stay empty.
    TMatterial Material() const { return {FHeld.Code, FHeld.State, {}, FHeld.Color, {}}; }
    TMatterCode Code() const override { return FHeld.Code; }
    const std::string& Hint() const { return FHeld.Hint; }
    bool HintShown() const { return FHintShown; }

    // Plain stores, for a vessel that pours this one out.
    void SetMass(long double value) override { FHeld.Mass = value; }
    void SetSolid(long double value) override { FHeld.Solid = value; }
    void SetEthanol(long double value) override { FHeld.Ethanol = value; }
    // Stores and reports the value to the owner.
    void SetConcentration(long double value) {
        FHeld.Concentration = value;
        if (OnConcentration) OnConcentration(value);
    }

    // Every field, for a file.
    const TVesselRecord& Record() const { return FHeld; }

protected:
    explicit TVesselFields(long double emptyMass) { FHeld.Mass = emptyMass; }

    TVesselRecord FHeld;
    bool FHintShown = false;
};
