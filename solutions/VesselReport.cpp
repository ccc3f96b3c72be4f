// A vessel's holdings: the water is the liquid that is not ethanol, the solid the composition's salt or
// sugar, dissolved or not.
#include "VesselReport.h"

#include "model/BeakerConstants.h"
#include "model/Composition.h"

#include "bench/ItemReport.h"
#include "core/VesselSource.h"

void ReportVesselContents(const TVesselSource& c, long double capacity, long double glassMass,
                          TItemReport& report) {
    const unsigned parts = ComponentsOf(c.Code());
    report.Add(TMatterCode::Water, (c.Liquid() - c.Ethanol()) * Beaker::WaterDensity);
    report.Add(TMatterCode::Ethanol, c.Ethanol() * Beaker::EthanolDensity);
    if (parts & Component::Salt) report.Add(TMatterCode::Salt, c.Solid() * Beaker::SaltDensity);
    if (parts & Component::Sugar) report.Add(TMatterCode::Sugar, c.Solid() * Beaker::SugarDensity);
    report.HasVolumes = true;
    report.Capacity = capacity;
    report.Total = c.Total();
    report.Liquid = c.Liquid();
    report.Undissolved = c.Undissolved();
    report.Solid = c.Solid();
    report.Ethanol = c.Ethanol();
    report.HasMass = true;
    report.Mass = c.Mass();
    report.GlassMass = glassMass;
}
