// TTubeContents: what the test tube holds, which additions it takes, and how a drop, one pouring step or
// one dissolving step changes it. Plain arithmetic; the tube item owns one, wires its callbacks and drives
// it with TubeTick.
#pragma once

#include "core/Color.h"
#include "core/Matterial.h"
#include "core/PourCase.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

#include <functional>
#include <string>

class TAmountSource;

// Every field of what the tube holds, as a plain record, so that a bench can be written to a file and read
// back exactly.
struct TTubeRecord {
    long double Total = 0;       // ml
    long double Liquid = 0;      // ml
    long double Undissolved = 0; // ml
    long double SolidAdded = 0;  // ml
    bool DissolvingDone = true;
    TTransferMode Mode = TTransferMode::Idle;
    TMatterCode Code = TMatterCode::Empty;
    TColor Color = clBlack;
    std::string Hint;
};

class TTubeContents {
public:
    // Events for the owning item; any of them may be left empty.
    std::function<void()> OnRedraw;                          // the drawn contents changed
    std::function<void(bool shown)> OnShowHint;              // the tooltip is on or off
    std::function<void(const std::string& text)> OnHintText; // a new composition text

    // Volumes in ml. Total is Liquid + Undissolved; dissolved solid takes no volume. SolidAdded counts
    // every solid ever put in, dissolved or not, and never falls.
    long double Total() const { return FHeld.Total; }
    long double Liquid() const { return FHeld.Liquid; }
    long double Undissolved() const { return FHeld.Undissolved; }
    long double SolidAdded() const { return FHeld.SolidAdded; }
    // False while solid is left that the liquid can still take; the tube's timer then keeps running after
    // a transfer has ended.
    bool DissolvingDone() const { return FHeld.DissolvingDone; }
    // Solid lies there that the liquid can take now: the next DissolveStep has work. A drop clears
    // DissolvingDone before its first step brings anything, so the flag alone may still promise work
    // when a transfer is stopped before it has begun.
    bool CanDissolve() const;
    // Idle until the first drop, then how the last drop filled the tube; it never goes back to Idle.
    TTransferMode TransferMode() const { return FHeld.Mode; }

    // Code and Color of the composition; State, Name and Caption stay empty.
    TMatterial Material() const { return {FHeld.Code, TMatterState::None, {}, FHeld.Color, {}}; }
    TMatterCode Code() const { return FHeld.Code; }
    const std::string& Hint() const { return FHeld.Hint; }
    bool HintShown() const { return FHintShown; }

    // The contents' part of the drag-over test for a source of this substance: the tube has room, and an
    // empty tube takes any substance, one with contents only one liquid and one solid, never two of either.
    bool Accepts(TMatterCode incoming) const;
    // The rod stands only in a tube with something in it and room left.
    bool TakesRod() const;

    // At the drop, before the first step: the new composition, its colour, hint and transfer mode. A tube
    // that has received nothing yet counts as empty, whatever code a drop that moved nothing left behind.
    // False, and nothing changes, for a substance the tube refuses.
    bool AddMaterial(TMatterCode incoming);

    // One step from a source of this kind: a full step, what the source has left, or what fits. Liquid
    // sources fill Liquid, boxes Undissolved and SolidAdded. Ends the redraw with the new values.
    TPourMove PourStep(TSourceKind kind, TAmountSource& source);

    // One step of dissolving: at most DissolvePortion of the undissolved solid goes, never below what the
    // liquid cannot hold. Only the four mixtures that dissolve change.
    void DissolveStep();

    // Every field, for a file. The first rule a record read from a file breaks, as its Greek text, or none:
    // a known code, mode and hint, volumes within capacity that add up, no more undissolved solid than
    // was put in. Restore takes a record that passed, with the owner told of the new hint and drawing.
    const TTubeRecord& Record() const { return FHeld; }
    static const char* RecordProblem(const TTubeRecord& record);
    void Restore(const TTubeRecord& record);

    // Runs steps as one change of the drawing: the redraws they ask for come as one, after the last of
    // them, so that a tick that pours and dissolves composes the tube once.
    // A template, so that a tick's steps reach it without a callable that might allocate.
    template <class Steps> void AsOneChange(Steps steps) {
        HoldRedraw();
        steps();
        ReleaseRedraw();
    }

private:
    // Every field it keeps, as its record: giving it and taking it back copy it whole.
    TTubeRecord FHeld;
    bool FHintShown = false;
    bool FHoldRedraw = false;
    bool FRedrawHeld = false;

    // The tooltip is on exactly while Total > 0; applied at every change of Total.
    void ApplyHintRule();
    void Redraw();
    void HoldRedraw();
    void ReleaseRedraw();
};
