// TTube: the test tube of the dissolving lab: it takes liquid from the bottles and the 10 ml cylinder and
// solid from the boxes, lets the solid dissolve as far as the liquid can take it, holds the stirring rod,
// and draws its contents.
#pragma once

#include "model/TubeContents.h"

#include "bench/BenchItem.h"
#include "bench/ComposedLook.h"
#include "platform/Timers.h"

#include <memory>

class TPourSource;
class TStirringRod;

class TTube : public TBenchItem {
public:
    static constexpr int TimerInterval = 100; // ms, one pour and dissolving step

    explicit TTube(TBench* owner);
    ~TTube() override;

    TItemKind Kind() const override { return TItemKind::Tube; }
    // A source pouring in or the rod standing in it keeps the tube on its place and out of the bin.
    bool TakesPartInTransfer() const override { return FPartner != nullptr; }
    bool Inspect(TItemReport& report) const override;

    TTubeContents& Contents() { return FContents; }
    const TTubeContents& Contents() const { return FContents; }
    TTransferMode TransferMode() const { return FContents.TransferMode(); }

    // The source pouring in, or the rod standing in it.
    TBenchItem* Partner() const { return FPartner; }

    // Whether an item dragged onto it would be taken.
    bool CanAccept(TGraphicControl* item) const;

    void StartTimer();
    // Frees the timer unless dissolving still has work to do, and stops the pouring sound.
    void StopTimer();
    bool TimerRunning() const { return FTimer != nullptr; }

    // Composes the frame onto the item's surface now.
    void Redraw() { Repaint(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    void ReturnMessage() override;

private:
    bool AcceptsPouringFrom(TPourSource& source) const;
    void TakeSource(TBenchItem* item, TPourSource& source);
    void PlayPouringSound();
    void StandRod(TStirringRod* rod);
    void Tick();
    void EndTransfer();
    void ReleasePartner();

    TComposedLook FLook;
    TTubeContents FContents;
    TBenchItem* FPartner = nullptr;
    // While a source pours in: the same item as FPartner, as a pour source.
    TPourSource* FSource = nullptr;
    std::unique_ptr<TTimer> FTimer;
};
