// TBeakerContents: what the 250 ml beaker holds, and how a drop, one pouring tick or one dissolving tick
// changes it. Plain arithmetic; the beaker item owns one, wires its callbacks and drives it from its timer.
#pragma once

#include "core/Matterial.h"
#include "SourceKind.h"

#include <cstdint>
#include <functional>
#include <string>

class TAmountSource;
class TCylinderSource;

enum class TPourResult {
    GoesOn,
    Ended,
    // A source beaker's liquid is gone and its undissolved solid is left as dry solid; the transfer goes
    // on with the solid step (the receiving item switches the modes and the sound).
    SourceTurnedDrySolid,
};

// What a drop decided: the receiving beaker's transfer mode and the mode the source gets (a source
// beaker's from its own table, a cylinder's 5; nothing for bottles and boxes).
struct TDropOutcome {
    bool Accepted = false;
    std::uint8_t TransferMode = 0;
    std::uint8_t SourceTransferMode = 0;
};

class TBeakerContents {
public:
    // Events for the owning item; any of them may be left empty.
    std::function<void()> OnRedraw;                          // the drawn contents changed
    std::function<void(bool shown)> OnShowHint;              // the tooltip is on or off
    std::function<void(const std::string& text)> OnHintText; // a new composition text
    std::function<void(long double value)> OnConcentration;  // for a pycnometer standing in it

    // Volumes in ml, Mass in g (with the empty beaker's 100 g), Density in g/ml of the liquid,
    // Concentration in g per 100 ml of liquid (salt, sugar) or ml per 100 ml of liquid (ethanol).
    long double Total() const { return FTotal; }
    long double Liquid() const { return FLiquid; }
    long double Undissolved() const { return FUndissolved; }
    long double Solid() const { return FSolid; }
    long double Ethanol() const { return FEthanol; }
    long double Mass() const { return FMass; }
    long double Density() const { return FDensity; }
    long double Concentration() const { return FConcentration; }

    // Code, State and Color of the composition; Name and Caption stay empty.
    const TMatterial& Material() const { return FMaterial; }
    std::uint8_t Code() const { return FMaterial.Code; }
    const std::string& Hint() const { return FHint; }
    bool HintShown() const { return FHintShown; }

    // Redraws only when Total changes; applies the hint rule in every case.
    void SetTotal(long double value);
    // Store without a redraw, apply the hint rule, recompute Density.
    void SetLiquid(long double value);
    void SetUndissolved(long double value);
    void SetMass(long double value) { FMass = value; }
    // Stores and reports the value to the owner.
    void SetConcentration(long double value);
    // Plain stores, for a vessel that pours this beaker out.
    void SetSolid(long double value) { FSolid = value; }
    void SetEthanol(long double value) { FEthanol = value; }

    // The contents test of a drop: an empty beaker takes anything, one with contents only what makes
    // one of the nine compositions with them.
    bool CanAccept(std::uint8_t sourceCode) const;
    // At the drop, before the first step: the new composition, its hint and the transfer modes.
    TDropOutcome AddMaterial(TSourceKind source, std::uint8_t sourceCode);

    // One tick of pouring in, by kind of source.
    TPourResult PourFromBottle(TAmountSource& bottle);
    TPourResult PourFromBox(TAmountSource& box);
    TPourResult PourLiquidFrom(TBeakerContents& source);
    TPourResult PourLiquidFrom(TCylinderSource& source);
    TPourResult PourSolidFrom(TBeakerContents& source);

    // One tick of dissolving, after the tick's pour step while the mode is 7. True when the last portion
    // that can dissolve has just dissolved; once the transfer has ended the item then stops its timer.
    bool DissolveStep();
    void UpdateConcentration();

    // A source beaker poured out to the last drop or grain. The hint text stays, hidden.
    void BecomeEmpty();
    // A source beaker whose liquid is gone: what is left is its undissolved salt or sugar, dry.
    void BecomeDrySolid();

private:
    long double FTotal = 0;
    long double FLiquid = 0;
    long double FUndissolved = 0;
    long double FSolid = 0;
    long double FEthanol = 0;
    long double FMass = 100.0L; // g, the empty beaker
    long double FDensity = 0;
    long double FConcentration = 0;
    TMatterial FMaterial;
    std::string FHint;
    bool FHintShown = false;

    unsigned HeldComponents() const;
    void ApplyHintRule();
    void RecomputeDensity();
    void SetComposition(std::uint8_t code, std::uint8_t state, const std::string& hint);
    // Decides the step against an amount source, lowers its amount and raises Total.
    long double TakeFrom(TAmountSource& source, long double step, bool& ends);
    template <class Source> TPourResult PourLiquid(Source& source);
};
