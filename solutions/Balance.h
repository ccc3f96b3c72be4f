// TBalance: the electronic balance of the solutions lab. A beaker or 100 ml cylinder dragged onto it
// stands on its pan and pushes its mass to it, which the display shows while the balance is switched on;
// a click on the switch turns it on and off, a click elsewhere lets the vessel go.
#pragma once

#include "MassMeter.h"

#include "bench/ItemPictures.h"
#include "platform/Bitmap.h"

class TMeasuredVessel;

class TBalance : public TMassMeter {
public:
    explicit TBalance(TBench* owner);

    // 0 off, 1 on; a change redraws.
    int SwitchedOn() const { return FSwitchedOn; }
    void SetSwitchedOn(int flag);

    // Grams to show; kept while the balance is off, so switching on shows the mass at once.
    long double Reading() const { return FReading; }
    void ShowMass(long double mass) override;
    void ShowSettledMass(long double mass) override;

    // The vessel standing on the pan, or none.
    TMeasuredVessel* Vessel() const { return FVessel; }
    bool Inspect(TItemReport& report) const override;
    // Its switch, its reading and the vessel on its pan, which stays where the file put it.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;
    const char* RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) override;

    // Whether a source dragged onto it would be put on the pan.
    bool CanAccept(TGraphicControl* source) const;

    bool PicturesLoaded() const { return FPictures.Loaded(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    void ReturnMessage() override;

private:
    void PutOnPan(TMeasuredVessel& vessel);
    void LetVesselGo();
    // The lab notebook's entry of what the display shows, once for each reading while a vessel stands.
    void NoteReading();

    TItemPictures FPictures;
    // The frame shown, composed from the picture at every redraw.
    TBitmap FFrame;
    int FSwitchedOn = 0;
    long double FReading = 0;
    TMeasuredVessel* FVessel = nullptr;
    QString FNoted;
};
