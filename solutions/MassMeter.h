// TMassMeter: the electronic balance as a vessel standing on it sees it: the mass the vessel pushes to it
// after every tick, and the return message (WM_USER) when the vessel is taken off.
#pragma once

#include "bench/BenchItem.h"

class TMassMeter : public TBenchItem {
public:
    explicit TMassMeter(TBench* owner) : TBenchItem(owner) {}

    TItemKind Kind() const override { return TItemKind::Balance; }

    // Grams, the vessel's glass included.
    virtual void ShowMass(long double mass) = 0;
    // The mass once nothing pours into the vessel any more: shown, and the reading noted in the lab
    // notebook where the display shows it.
    virtual void ShowSettledMass(long double mass) { ShowMass(mass); }

    // A vessel clicked off the balance sends it Perform(WM_USER): the balance goes back to its rest
    // position, lets the vessel go and reads 0. The balance itself sets and clears the vessel's reference
    // to it (TMeasuredVessel::SetBalance).
};
