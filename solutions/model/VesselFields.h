// TVesselFields: the fields a beaker's or a graduated cylinder's contents keep that their record holds,
// so that both give their record and take it back with the same lines.
#pragma once

#include "VesselRecord.h"

#include "core/Matterial.h"

#include <string>

class TVesselFields {
public:
    // Every field, for a file.
    TVesselRecord Record() const;

protected:
    explicit TVesselFields(long double emptyMass) : FMass(emptyMass) {}

    // Takes every field of a record that passed VesselRecordProblem; the owner is told by the model.
    void TakeRecord(const TVesselRecord& record);

    long double FTotal = 0;
    long double FLiquid = 0;
    long double FUndissolved = 0;
    long double FSolid = 0;
    long double FEthanol = 0;
    long double FMass;
    long double FDensity = 0;
    long double FConcentration = 0;
    TMatterial FMaterial;
    std::string FHint;
};
