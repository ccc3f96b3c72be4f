// What a beaker's and a graduated cylinder's contents do alike: report a concentration, give their record
// and take it back.
#include "VesselFields.h"

void TVesselFields::SetConcentration(long double value) {
    FConcentration = value;
    if (OnConcentration) OnConcentration(value);
}

TVesselRecord TVesselFields::Record() const {
    return {FTotal,   FLiquid,        FUndissolved,   FSolid,          FEthanol,        FMass,
            FDensity, FConcentration, FMaterial.Code, FMaterial.State, FMaterial.Color, FHint};
}

void TVesselFields::TakeRecord(const TVesselRecord& r) {
    FTotal = r.Total;
    FLiquid = r.Liquid;
    FUndissolved = r.Undissolved;
    FSolid = r.Solid;
    FEthanol = r.Ethanol;
    FMass = r.Mass;
    FDensity = r.Density;
    FConcentration = r.Concentration;
    FMaterial.Code = r.Code;
    FMaterial.State = r.State;
    FMaterial.Color = r.Color;
    FHint = r.Hint;
}
