// TVesselFields: what a beaker's and a graduated cylinder's contents have alike: their fields, read
// through the vessel vocabulary, the plain stores, the events for the owning item, and their record given
// and taken back with the same lines.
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
    long double Total() const override { return FTotal; }
    long double Liquid() const override { return FLiquid; }
    long double Undissolved() const override { return FUndissolved; }
    long double Solid() const override { return FSolid; }
    long double Ethanol() const override { return FEthanol; }
    long double Mass() const override { return FMass; }
    long double Density() const override { return FDensity; }
    long double Concentration() const { return FConcentration; }

    // Code, State and Color of the composition; Name and Caption stay empty.
    const TMatterial& Material() const { return FMaterial; }
    TMatterCode Code() const override { return FMaterial.Code; }
    const std::string& Hint() const { return FHint; }
    bool HintShown() const { return FHintShown; }

    // Plain stores, for a vessel that pours this one out.
    void SetMass(long double value) override { FMass = value; }
    void SetSolid(long double value) override { FSolid = value; }
    void SetEthanol(long double value) override { FEthanol = value; }
    // Stores and reports the value to the owner.
    void SetConcentration(long double value);

    // Every field, for a file.
    TVesselRecord Record() const;

protected:
    explicit TVesselFields(long double emptyMass) : FMass(emptyMass) {}

    // Takes every field of a record that passed VesselRecordProblem; the model tells the owner.
    void TakeRecord(const TVesselRecord& record);

    long double FTotal = 0;
    long double FLiquid = 0;
    long double FUndissolved = 0;
    long double FSolid = 0;
    long double FEthanol = 0;
    long double FMass;
    long double FDensity = 0;
    long double FConcentration = 0;
    TMatterial FMaterial;
    std::string FHint;
    bool FHintShown = false;
};
