// TReagentContainer: what every reagent bottle and box shares: the amount left, the rest and working
// pictures, the pouring stream's frame, the vessel taking from it, its material, the mouse and the
// return message. It is a pour source holding one substance by amount, and everything that tells one
// substance's container from another (kind, pictures, hint, material) comes from the substance's record.
// Bottles and boxes add only their kind of source and their drawing.
#pragma once

#include "BenchItem.h"
#include "ComposedLook.h"
#include "PourSource.h"

#include "core/AmountSource.h"
#include "core/Matterial.h"
#include "core/Substances.h"

// The substance's record as the current lab names it: the solutions lab's names, or the dissolving lab's,
// which give no English name.
TMatterial ReagentMaterial(const TSubstance& substance);

class TReagentContainer : public TBenchItem, public TPourSource, public TAmountSource {
public:
    TReagentContainer(TBench* owner, const TSubstance& substance, long double fullAmount);

    TItemKind Kind() const override { return ReagentKind(Material.Code); }

    // Millilitres left; lowered only by the vessel taking from it. The setter redraws only on a change,
    // and in every case shows the tooltip exactly while something is left.
    long double Amount() const override { return FAmount; }
    void SetAmount(long double value) override;
    TMatterCode Code() const override { return Material.Code; }

    // 0 upright (rest picture), 1 tipped over a vessel (working picture); 1 makes the item busy.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    bool Busy() const { return Working() == 1; }

    // Which of the two stream pictures the next working frame shows, 1 or 2.
    int StreamFrame() const { return FLook.StreamFrame(); }

    // The vessel taking from it; none while it is free.
    TBenchItem* PourTarget() const { return FPourTarget; }
    void SetPourTarget(TBenchItem* vessel) { FPourTarget = vessel; }
    bool TakesPartInTransfer() const override { return FPourTarget != nullptr; }
    bool Inspect(TItemReport& report) const override;
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;

    // Filled in from the substance's record as the current lab names it, never changed afterwards; only
    // Color is drawn.
    TMatterial Material;

    // Composes the frame onto the item's surface now, or the plain box when a picture is missing. Going
    // through the surface's own repaint leaves a freshly resized surface up to date, so the paint request
    // that would follow does not draw the frame again and advance the stream a second time.
    void Redraw() { Repaint(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }
    // The pictures of the language now in force: the label is in its words.
    void ShowPictureLanguage();

    // As a pour source.
    TPourSource* AsPourSource() override { return this; }
    TMatterCode PouredCode() const override { return Material.Code; }
    TMatterial PouredMaterial() const override { return Material; }
    bool FreeToPour() const override { return FPourTarget == nullptr; }
    bool HasContents() const override { return FAmount > 0; }
    TAmountSource* AmountSource() override { return this; }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* vessel) override { SetPourTarget(vessel); }

protected:
    // The contents of one frame onto a white canvas of the current picture's size.
    virtual void DrawContents(TCanvas& canvas, bool working, int streamFrame) = 0;

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Nothing can be dropped on a reagent container.
    bool DragOver(TGraphicControl*, int, int, TDragState) override { return false; }
    void ReturnMessage() override;

private:
    TComposedLook FLook;
    long double FAmount;
    long double FFullAmount;
    TBenchItem* FPourTarget = nullptr;
};
