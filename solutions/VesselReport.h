// The contents of a beaker or a 100 ml cylinder as an item report tells them: volumes, mass, and grams
// of each substance by the lab's densities.
#pragma once

class TVesselSource;
struct TItemReport;

void ReportVesselContents(const TVesselSource& contents, long double capacity, long double glassMass,
                          TItemReport& report);
