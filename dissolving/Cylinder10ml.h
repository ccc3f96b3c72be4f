// TCylinder10ml: the 10 ml graduated cylinder of the dissolving lab: it measures out water or ethanol
// from a bottle or another 10 ml cylinder, pours itself out lying tilted into a test tube or another
// cylinder, and draws its column.
#pragma once

#include "model/SmallCylinderContents.h"

#include "bench/BenchItem.h"
#include "bench/ComposedLook.h"
#include "bench/PourSource.h"
#include "platform/Timers.h"

#include <memory>

class TCylinder10ml : public TBenchItem, public TPourSource {
public:
    static constexpr int TimerInterval = 100; // ms, one filling step

    explicit TCylinder10ml(TBench* owner);
    ~TCylinder10ml() override;

    TItemKind Kind() const override { return TItemKind::Cylinder10ml; }
    bool TakesPartInTransfer() const override { return FPartner != nullptr; }
    bool Inspect(TItemReport& report) const override;

    // What it holds. A vessel that pours this cylinder out lowers its volume through AmountSource().
    TSmallCylinderContents& Contents() { return FContents; }
    const TSmallCylinderContents& Contents() const { return FContents; }

    // The item at the other end of its transfer: the source pouring in, or the vessel it pours into.
    TBenchItem* Partner() const { return FPartner; }

    // Stores the mode (which also chooses the drawing) and, while a source pours in, starts the pouring
    // sound.
    TTransferMode TransferMode() const { return FContents.TransferMode(); }
    void SetTransferMode(TTransferMode mode);

    // 0 upright, 1 lying tilted while it pours into another vessel; 1 makes it ignore the mouse.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    int StreamFrame() const { return FLook.StreamFrame(); }

    // Whether a source dragged onto it would be taken.
    bool CanAccept(TGraphicControl* source) const;

    // As a source another vessel pours from.
    TPourSource* AsPourSource() override { return this; }
    TSourceKind PourKind() const override { return TSourceKind::SmallCylinder; }
    TMatterCode PouredCode() const override { return FContents.Code(); }
    TMatterial PouredMaterial() const override { return FContents.Material(); }
    bool FreeToPour() const override { return !FPartner; }
    bool HasContents() const override { return FContents.Volume() > 0; }
    TAmountSource* AmountSource() override { return &FContents; }
    void SetPouringMode(TTransferMode mode) override { SetTransferMode(mode); }
    void TiltToWork() override { SetWorking(1); }
    void BecomeBusyWith(TBenchItem* target) override { FPartner = target; }

    void StartTimer();
    void StopTimer();
    bool TimerRunning() const { return FTimer != nullptr; }

    // Composes the frame onto the item's surface now. Going through the surface's own repaint leaves a
    // freshly resized surface up to date, so no paint request follows that would advance the stream twice.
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
    void Tick();
    void EndTransfer();

    TComposedLook FLook;
    TSmallCylinderContents FContents;
    TBenchItem* FPartner = nullptr;
    // While a source pours in: the same item as FPartner, as a pour source.
    TPourSource* FSource = nullptr;
    std::unique_ptr<TTimer> FTimer;
};
