// A bench for the vessels' tests: the fixture's recorded services and gestures, items made as the
// solutions lab's menu makes them, and stand-ins for the pycnometer, rod and balance that record what the
// beaker or cylinder tells them.
#pragma once

#include "bench/ReagentContainer.h"
#include "bench/Reagents.h"
#include "bench/StirringRod.h"
#include "bench/WastesBox.h"
#include "solutions/ConcentrationMeter.h"
#include "solutions/Cylinder100ml.h"
#include "solutions/Glass250ml.h"
#include "solutions/MassMeter.h"
#include "solutions/SolutionForm.h"
#include "tests/support/BenchFixture.h"

#include <QtTest>

#include <vector>

// Right press starts drag-to-act while it stands free; the return message takes it out of its vessel.
template <class TBase, class TVessel> class TStandingDouble : public TBase {
public:
    TStandingDouble(TBench* bench, int width, int height) : TBase(bench) {
        this->SetBounds(0, 0, width, height);
    }

    TVessel* Vessel() const override { return FVessel; }
    void SetVessel(TVessel* vessel) override { FVessel = vessel; }
    int Returns = 0;

protected:
    void MouseDown(TMouseButton button, TShiftState, int, int) override {
        if (button == TMouseButton::mbRight && !FVessel) this->StartActDrag();
    }
    void ReturnMessage() override {
        ++Returns;
        FVessel = nullptr;
        this->GoToRestPosition();
    }

private:
    TVessel* FVessel = nullptr;
};

class TProbeDouble : public TStandingDouble<TConcentrationMeter, TMeasuredVessel> {
public:
    explicit TProbeDouble(TBench* bench) : TStandingDouble(bench, 32, 200) {}
    void ShowValue(long double value) override { Values.push_back(value); }
    std::vector<long double> Values;
};

class TRodDouble : public TStandingDouble<TStirringRod, TBenchItem> {
public:
    explicit TRodDouble(TBench* bench) : TStandingDouble(bench, 7, 250) {}
    void StirOn(const TStirPath&) override { ++StirOns; }
    int StirOns = 0;
};

class TBalanceDouble : public TMassMeter {
public:
    explicit TBalanceDouble(TBench* bench) : TMassMeter(bench) { SetBounds(0, 0, 145, 95); }
    void ShowMass(long double mass) override { Masses.push_back(mass); }
    std::vector<long double> Masses;
    int Returns = 0;

protected:
    void ReturnMessage() override { ++Returns; }
};

class TBeakerBench : public TBenchFixture {
public:
    TBeakerBench() : TBenchFixture(900, 700) {}

    // As the lab's menu entries "Ποτήρι 250 ml" and "Ογκομετρικός κύλινδρος 100 ml" make them, then put
    // at (left, top).
    TGlass250ml* Beaker(int left, int top) { return Place(MenuItem<TGlass250ml>("CMGlass250ml"), left, top); }
    TCylinder100ml* Cylinder(int left, int top) {
        return Place(MenuItem<TCylinder100ml>("CMCylinder"), left, top);
    }
    // Any vessel of the lab, as its menu entry of that name makes it.
    TSolutionVessel* Vessel(const char* menuEntry, int left, int top) {
        return Place(MenuItem<TSolutionVessel>(menuEntry), left, top);
    }
    TReagentContainer* Water(int left, int top) { return Reagent(NewWaterBottle, left, top); }
    TReagentContainer* Ethanol(int left, int top) { return Reagent(NewEthanolBottle, left, top); }
    TReagentContainer* Salt(int left, int top) { return Reagent(NewNaClBox, left, top); }
    TReagentContainer* Sugar(int left, int top) { return Reagent(NewSugarBox, left, top); }
    TWastesBox* Bin(int left, int top) {
        return Place(new TWastesBox(&bench, QStringLiteral("WASTEBOX7"), SolutionLabSetup().BinRules), left,
                     top);
    }
    template <class TItem> TItem* Place(TItem* item, int left, int top) {
        if (item) item->SetBounds(left, top, item->Width(), item->Height());
        return item;
    }

    // Pours from the source into the vessel for that many ticks, then clicks the vessel to stop.
    template <class TVessel> void Pour(TBenchItem* source, TVessel* vessel, int ticks) {
        RightDrag(source, vessel);
        Ticks(ticks);
        if (vessel->Partner()) LeftClick(vessel);
    }

protected:
    // As the lab's menu entry of that name makes it.
    template <class TItem> TItem* MenuItem(const char* name) {
        for (const TMenuEntry& entry : SolutionLabSetup().Menu)
            if (entry.Name == QLatin1String(name) && entry.Create)
                return dynamic_cast<TItem*>(entry.Create(&bench));
        return nullptr;
    }

private:
    TReagentContainer* Reagent(TBenchItem* (*create)(TBench*), int left, int top) {
        return Place(dynamic_cast<TReagentContainer*>(create(&bench)), left, top);
    }
};
