// One step of liquid from a bottle, and one between two vessels: the four cases, the shares that travel
// with the liquid, and a source left empty or with its undissolved solid dry.
#include "LiquidPour.h"

#include "core/AmountSource.h"
#include "core/Densities.h"
#include "core/PourCase.h"
#include "core/VesselSource.h"

// The mass goes up before the liquid, as between vessels: the target's density is worked out from it when its
// liquid is set.
TPourResult PourFromBottleInto(TAmountSource& bottle, TVesselSource& target, long double capacity,
                               long double step) {
    const bool ethanol = bottle.Code() == TMatterCode::Ethanol;
    const TPourMove move =
        DecidePour(target.Total(), capacity, step, bottle.Amount(), TFullStep::AtLeastAStep);
    const long double x = move.Volume;
    bottle.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : bottle.Amount() - x);
    target.SetTotal(move.Case == TPourCase::VesselFills ? capacity : target.Total() + x);
    target.SetMass(target.Mass() + x * SubstanceDensity(bottle.Code()));
    target.SetLiquid(target.Liquid() + x);
    if (ethanol) target.SetEthanol(target.Ethanol() + x);
    return move.Ends() ? TPourResult::Ended : TPourResult::GoesOn;
}

TPourResult PourLiquidBetween(TVesselSource& source, TVesselSource& target, long double capacity,
                              long double step) {
    const long double L = source.Liquid();
    const long double U = source.Undissolved();
    const long double D = source.Solid() - U; // dissolved, so it travels with the liquid
    const long double E = source.Ethanol();
    const long double rho = source.Density();
    const TPourMove move = DecidePour(target.Total(), capacity, step, L, TFullStep::MoreThanAStep);

    if (move.Case == TPourCase::SourceRunsShort) {
        target.SetEthanol(target.Ethanol() + E);
        source.SetEthanol(0);
        // Mass before volume: the target's density is worked out from it when its liquid is set.
        target.SetMass(target.Mass() + rho * L);
        source.SetMass(source.Mass() - rho * L);
        target.SetTotal(target.Total() + L);
        target.SetLiquid(target.Liquid() + L);
        source.SetLiquid(0);
        if (U <= 0) {
            source.SetTotal(0);
            target.SetSolid(target.Solid() + source.Solid());
            source.BecomeEmpty();
            return TPourResult::Ended;
        }
        target.SetSolid(target.Solid() + D);
        source.SetTotal(U);
        source.SetSolid(U);
        source.BecomeDrySolid();
        return TPourResult::SourceTurnedDrySolid;
    }

    // The dissolved solid and the ethanol go in proportion to the liquid that actually moves, also when
    // the target fills with less than a full step: otherwise pure ethanol would read over 100.
    const long double x = move.Volume;
    const long double c = D / L * x;
    if (D - c > 0) {
        target.SetSolid(target.Solid() + c);
        source.SetSolid(source.Solid() - c);
    } else {
        target.SetSolid(target.Solid() + D);
        source.SetSolid(U);
    }
    const long double e = E / L * x;
    const long double ethanolMoved = E - e > 0 ? e : E;
    target.SetEthanol(target.Ethanol() + ethanolMoved);
    source.SetEthanol(E - ethanolMoved);
    target.SetMass(target.Mass() + rho * x);
    source.SetMass(source.Mass() - rho * x);
    source.SetLiquid(L - x);
    source.SetTotal(source.Total() - x);
    target.SetTotal(move.Case == TPourCase::VesselFills ? capacity : target.Total() + x);
    target.SetLiquid(target.Liquid() + x);
    return move.Ends() ? TPourResult::Ended : TPourResult::GoesOn;
}
