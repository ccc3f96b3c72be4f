// TRod: the glass stirring rod of both labs: it moves with the left button, is right-dragged onto a
// vessel that stands it inside itself, and swings there along the vessel's path on its own 50 ms timer
// until the vessel releases it.
#pragma once

#include "ItemPictures.h"
#include "StirringRod.h"

#include "platform/Timers.h"

#include <memory>

class TRod : public TStirringRod {
public:
    static constexpr int TimerInterval = 50; // ms, one stirring step
    static constexpr int MaxStep = 1000;     // far beyond any pass, so that a file's step stays a count

    explicit TRod(TBench* owner);
    ~TRod() override;

    TBenchItem* Vessel() const override { return FVessel; }
    void SetVessel(TBenchItem* vessel) override { FVessel = vessel; }
    void StirOn(const TStirPath& path) override;

    bool Stirring() const { return FStirring; }
    bool Inspect(TItemReport& report) const override;
    // Its step along the path and where that step left it; whether it stirs is the vessel's link.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;
    // The number of the next step along the path, counted from 1.
    int StepCounter() const { return FStep; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void ReturnMessage() override;

private:
    void StirStep();

    TItemPictures FPictures;
    TBenchItem* FVessel = nullptr;
    const TStirPath* FPath = nullptr;
    // Not the same as a running timer: a rod whose timer was refused still stands stirring, without moving.
    bool FStirring = false;
    int FStep = 1;
    // Where its last step left it; anywhere else, the vessel has placed it again.
    TPoint FSteppedTo;
    std::unique_ptr<TTimer> FTimer;
};

// The materials menu's rod entry, in either lab.
TBenchItem* NewRod(TBench* bench);
