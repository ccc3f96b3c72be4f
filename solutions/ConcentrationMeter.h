// TConcentrationMeter: the electronic pycnometer as a vessel sees it: the vessel it stands in, the reading
// the vessel pushes to it, and the return message (WM_USER) that takes it out.
#pragma once

#include "bench/BenchItem.h"

class TMeasuredVessel;

class TConcentrationMeter : public TBenchItem {
public:
    explicit TConcentrationMeter(TBench* owner) : TBenchItem(owner) {}

    TItemKind Kind() const override { return TItemKind::Pycnometer; }

    // The beaker or 100 ml cylinder it stands in; none while it is free. Set by the vessel that takes it,
    // cleared by its return message.
    virtual TMeasuredVessel* Vessel() const = 0;
    virtual void SetVessel(TMeasuredVessel* vessel) = 0;
    bool StandsInVessel() const override { return Vessel() != nullptr; }

    // Shows the vessel's concentration, in the unit that the vessel's composition code calls for. Pushed
    // by the vessel when the meter is dipped in and on every change; the meter never reads it itself.
    virtual void ShowValue(long double value) = 0;
    // The value once it stays as it is (dipped into a vessel at rest, or a transfer into it over): shown,
    // and the reading noted in the lab notebook.
    virtual void ShowSettledValue(long double value) { ShowValue(value); }

    // The vessel releases it with Perform(WM_USER): back to its rest position, no vessel, reading cleared.
};
