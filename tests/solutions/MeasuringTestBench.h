// A bench for the balance's and the pycnometer's tests: the beaker's test bench with the two instruments
// made as the lab's menu makes them, a click at a point of an item, a stand-in for a vessel of another
// kind, a Greek desktop's number format, and where a text's ink lies.
#pragma once

#include "Glass250mlTestBench.h"
#include "solutions/Balance.h"
#include "solutions/MeasuredVessel.h"
#include "solutions/Pycnometer.h"

#include <QLocale>

#include <algorithm>

class TMeasuringBench : public TBeakerBench {
public:
    TBalance* Balance(int left, int top) { return Place(MenuItem<TBalance>("CMBalance"), left, top); }
    TPycnometer* Pycnometer(int left, int top) {
        return Place(MenuItem<TPycnometer>("CMPycnometer"), left, top);
    }

    // A left click at (x, y) of the item.
    void LeftClickAt(TGraphicControl* item, int x, int y) {
        const TPoint at{item->Left() + x, item->Top() + y};
        bench.MousePress(TMouseButton::mbLeft, at);
        bench.MouseRelease(TMouseButton::mbLeft, at);
        bench.FlushDestroyed();
    }
};

// A vessel of another kind (the 100 ml cylinder's) that the balance and the pycnometer meet only through
// what every measured vessel offers.
class TCylinderDouble : public TBenchItem, public TMeasuredVessel {
public:
    explicit TCylinderDouble(TBench* bench) : TBenchItem(bench) { SetBounds(0, 0, 40, 240); }

    TItemKind Kind() const override { return TItemKind::Cylinder100ml; }
    TBenchItem& VesselItem() override { return *this; }
    long double Mass() const override { return MassValue; }
    TMatterCode CompositionCode() const override { return Code; }
    TBenchItem* Partner() const override { return nullptr; }
    void InterruptTransfer() override {}
    void SetBalance(TMassMeter* balance) override { BalanceSet = balance; }
    TMassMeter* Balance() const override { return BalanceSet; }
    TConcentrationMeter* Pycnometer() const override { return Probe; }
    TStirringRod* Rod() const override { return nullptr; }

    long double MassValue = 200;
    TMatterCode Code = TMatterCode::Water;
    TMassMeter* BalanceSet = nullptr;
    TConcentrationMeter* Probe = nullptr;

protected:
    void MouseDown(TMouseButton button, TShiftState, int, int) override {
        if (button == TMouseButton::mbRight) {
            SaveRestPosition();
            StartActDrag();
        }
    }
    void ReturnMessage() override { GoToRestPosition(); }
};

// The texts a Greek desktop shows: a comma before the decimals.
inline void UseGreekNumbers() {
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
}

// The ink of a text: the smallest rectangle holding every black pixel of the surface inside the area;
// empty when there is none.
inline TRect InkIn(TGraphicControl* item, const TRect& area) {
    TRect ink{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (SurfacePixel(item, x, y) == clBlack) {
                ink.Left = std::min(ink.Left, x);
                ink.Top = std::min(ink.Top, y);
                ink.Right = std::max(ink.Right, x + 1);
                ink.Bottom = std::max(ink.Bottom, y + 1);
            }
    return ink.Width() > 0 ? ink : TRect{};
}
