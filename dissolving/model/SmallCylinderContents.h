// TSmallCylinderContents: what the 10 ml graduated cylinder holds (one liquid, by volume), what it takes
// from a bottle or another 10 ml cylinder, and one filling tick. Plain arithmetic; the cylinder item owns
// one, wires its callbacks and drives it from its timer.
#pragma once

#include "SmallCylinderConstants.h"

#include "core/AmountSource.h"
#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

#include <functional>
#include <string>

enum class TFillTick {
    Idle,   // nothing is coming in
    GoesOn, // a full step moved
    Ended,  // the source ran dry or the cylinder is full: the transfer is over
};

// Every field of what the 10 ml cylinder holds, as a plain record, so that a bench can be written to a
// file and read back exactly. Its material is always a bottle's record, taken over whole, so its code
// names it.
struct TSmallCylinderRecord {
    long double Volume = 0; // ml
    long double Step = 0;   // ml a tick from the last source
    TMatterCode Code = TMatterCode::Empty;
    TTransferMode Mode = TTransferMode::Idle;
    std::string Hint;
};

// Offered to a vessel that pours this cylinder out as its amount source: Volume as Amount, SetVolume as
// SetAmount.
class TSmallCylinderContents : public TAmountSource {
public:
    // Events for the owning item; any of them may be left empty.
    std::function<void()> OnRedraw;                          // the drawn volume changed
    std::function<void(bool shown)> OnShowHint;              // the tooltip is on or off
    std::function<void(const std::string& text)> OnHintText; // the liquid's name changed

    long double Volume() const { return FVolume; } // ml
    // Redraws only on a change; in every case shows the tooltip exactly while something is left.
    void SetVolume(long double value);

    // The record of the last source poured in, taken over whole; a cylinder emptied by pouring keeps it.
    const TMatterial& Material() const { return FMaterial; }
    const std::string& Hint() const { return FHint; }
    bool HintShown() const { return FHintShown; }

    // Idle at rest, LiquidIn while filling, LiquidOut while a vessel pours it out. A plain store.
    TTransferMode TransferMode() const { return FTransferMode; }
    void SetTransferMode(TTransferMode mode) { FTransferMode = mode; }

    long double Amount() const override { return FVolume; }
    void SetAmount(long double value) override { SetVolume(value); }
    TMatterCode Code() const override { return FMaterial.Code; }

    // The contents rule of a drop: room left, and the same liquid unless the cylinder is empty.
    bool CanAccept(TMatterCode sourceCode) const;
    // At the drop: takes over the source's record, names the liquid in the hint and chooses the step.
    // Returns the mode the cylinder fills in (LiquidIn for a liquid), which the item sets with its sound.
    TTransferMode TakeFrom(TSourceKind kind, const TMatterial& sourceMaterial);
    // One timer tick while filling: the four-case step from the source.
    TFillTick FillTick(TAmountSource& source);
    // Filling from a source of this kind and liquid goes on as it began.
    bool FillsFrom(TSourceKind kind, TMatterCode sourceCode) const;

    // Every field, for a file. The first rule a record read from a file breaks, as its Greek text, or none:
    // water, ethanol or nothing, within capacity, a step and a mode it takes, the hint of its liquid.
    // Restore takes a record that passed with the material of its liquid's bottle, telling the owner.
    TSmallCylinderRecord Record() const;
    static const char* RecordProblem(const TSmallCylinderRecord& record);
    void Restore(const TSmallCylinderRecord& record, const TMatterial& material);

private:
    long double FVolume = 0;
    long double FStep = 0; // ml a tick from the current source
    TMatterial FMaterial;
    std::string FHint;
    bool FHintShown = false;
    TTransferMode FTransferMode = TTransferMode::Idle;
};
