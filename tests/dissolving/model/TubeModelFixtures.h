// Full sources for the tube, a driver that runs drops and ticks the way the tube item does, tubes filled to
// a given composition, and the checks every step must pass.
#pragma once

#include "dissolving/model/TubeComposition.h"
#include "dissolving/model/TubeConstants.h"
#include "dissolving/model/TubeContents.h"
#include "dissolving/model/TubeTransfer.h"

#include "tests/support/FakeSource.h"
#include "tests/support/Invariants.h"
#include "tests/support/Near.h"
#include "tests/support/TypedData.h"

#include <QString>
#include <QtTest>

#include <cmath>

inline bool IsLiquid(TMatterCode code) {
    return code == TubeCode::Water || code == TubeCode::Ethanol;
}

// The source a substance comes from: water and ethanol from a full bottle, solids from a full box.
inline TSourceKind KindOf(TMatterCode substance) {
    return IsLiquid(substance) ? TSourceKind::Bottle : TSourceKind::Box;
}
inline TFakeSource FullSourceOf(TMatterCode substance) {
    return {substance, IsLiquid(substance) ? 250.0L : 60.0L};
}

// A transfer into a tube as the tube item runs it: the drop, ticks while the source pours, and ticks
// with no partner for as long as dissolving keeps the timer running.
struct TTubeRun {
    TTubeContents& tube;
    TFakeSource& source;
    TSourceKind kind;
    bool accepted = false;
    bool pouring = false;

    static TTubeRun Drop(TTubeContents& tube, TFakeSource& source, TSourceKind kind) {
        TTubeRun run{tube, source, kind};
        run.accepted = tube.AddMaterial(source.Code());
        run.pouring = run.accepted;
        return run;
    }

    // One timer tick.
    TTubeTick Tick() {
        const TTubePartner partner{kind, &source};
        const TTubeTick tick = TubeTick(tube, pouring ? &partner : nullptr);
        if (tick.Ended) pouring = false;
        return tick;
    }
    // The pupil clicks the tube: the source goes back.
    void Stop() { pouring = false; }
    // Ticks with no partner until dissolving is done, as the timer runs on; how many it took.
    int Settle(int limit = 100000) {
        pouring = false;
        for (int ticks = 0; ticks < limit; ++ticks)
            if (tube.DissolvingDone())
                return ticks;
            else
                Tick();
        return -1;
    }
};

// Pours a substance from a full source for a number of ticks, then lets it settle.
inline void Pour(TTubeContents& tube, TMatterCode substance, int ticks) {
    TFakeSource source = FullSourceOf(substance);
    TTubeRun run = TTubeRun::Drop(tube, source, KindOf(substance));
    for (int i = 0; i < ticks && run.pouring; ++i)
        run.Tick();
    run.Settle();
}

// The liquid and the solid of a mixture code; a pure code is its own single part.
struct TParts {
    TMatterCode Liquid;
    TMatterCode Solid;
};
inline TParts PartsOf(TMatterCode code) {
    using namespace TubeCode;
    struct TMixture {
        TMatterCode Code;
        TParts Parts;
    };
    const TMixture mixtures[] = {
        {WaterSalt, {Water, Salt}},
        {EthanolSalt, {Ethanol, Salt}},
        {WaterSugar, {Water, Sugar}},
        {EthanolSugar, {Ethanol, Sugar}},
        {WaterIodine, {Water, Iodine}},
        {EthanolIodine, {Ethanol, Iodine}},
        {WaterCopperSulfate, {Water, CopperSulfate}},
        {EthanolCopperSulfate, {Ethanol, CopperSulfate}},
        {WaterChalk, {Water, Chalk}},
        {EthanolChalk, {Ethanol, Chalk}},
    };
    for (const TMixture& m : mixtures)
        if (m.Code == code) return m.Parts;
    return IsLiquid(code) ? TParts{code, Empty} : TParts{Empty, code};
}

// A tube holding some of the composition with this code (1 ml of liquid, 0.2 ml of solid), settled.
inline void FillTo(TTubeContents& tube, TMatterCode code) {
    const TParts parts = PartsOf(code);
    if (parts.Liquid != TubeCode::Empty) Pour(tube, parts.Liquid, 2);
    if (parts.Solid != TubeCode::Empty) Pour(tube, parts.Solid, 2);
}

// Empty when the contents are consistent, otherwise what is wrong.
inline QString InvariantBreach(const TTubeContents& c) {
    constexpr long double rounding = 1e-12L;
    if (c.Total() < 0 || c.Total() > Tube::Capacity) return "Total out of range: " + Num(c.Total());
    if (std::fabs(c.Total() - c.Liquid() - c.Undissolved()) > rounding)
        return "Total " + Num(c.Total()) + " is not Liquid " + Num(c.Liquid()) + " + Undissolved " +
               Num(c.Undissolved());
    if (c.Undissolved() < 0 || c.Undissolved() > c.SolidAdded() + rounding)
        return "Undissolved " + Num(c.Undissolved()) + " against SolidAdded " + Num(c.SolidAdded());
    return {};
}
