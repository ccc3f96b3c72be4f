// TPycnometer: the electronic probe of the solutions lab. Dipped into a beaker or 100 ml cylinder with
// liquid, it shows the concentration the vessel pushes to it, in "%w/v" or "%v/v" by what the vessel
// holds; a click on the vessel takes it out again.
#pragma once

#include "ConcentrationMeter.h"

#include "bench/ItemPictures.h"
#include "platform/Bitmap.h"

#include <QString>

class TPycnometer : public TConcentrationMeter {
public:
    explicit TPycnometer(TBench* owner);

    TMeasuredVessel* Vessel() const override { return FVessel; }
    void SetVessel(TMeasuredVessel* vessel) override { FVessel = vessel; }
    bool Inspect(TItemReport& report) const override;
    // Its reading and unit; the vessel it stands in names it.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;

    // The value shown, and its unit: empty until it first stands in a vessel whose composition names one.
    long double Reading() const { return FReading; }
    QString Unit() const { return FUnit; }
    void ShowValue(long double value) override;
    void ShowSettledValue(long double value) override;

    bool PicturesLoaded() const { return FPictures.Loaded(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void ReturnMessage() override;

private:
    TItemPictures FPictures;
    // The picture with the readout written in, composed afresh at every redraw.
    TBitmap FDisplay;
    long double FReading = 0;
    QString FUnit;
    TMeasuredVessel* FVessel = nullptr;
};
