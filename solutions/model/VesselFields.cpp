// The fields of a solutions-lab vessel's contents given as its record and taken back from one.
#include "VesselFields.h"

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
