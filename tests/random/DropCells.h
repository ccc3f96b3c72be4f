// The drops each lab's vessels accept, cell by cell, as the labs' own acceptance and drop tables have them:
// every source kind with every contents it can hold, onto every contents of the vessel.
#pragma once

#include "bench/LabNaming.h"

#include <string>
#include <vector>

// As TCoverage::DropEntry names them.
std::vector<std::string> AcceptedDrops(TLab lab);
// Every composition each vessel of the lab can hold, as TCoverage::CompositionEntry names them.
std::vector<std::string> HeldCompositions(TLab lab);
