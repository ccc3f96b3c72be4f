// The reagents' bottles and boxes as the substance table (core/Substances.h) gives them: the item of one
// substance, and each lab's reagent menu entries and the bin rules that go with them.
#pragma once

#include "LabSetup.h"

#include "core/Matterial.h"

#include <vector>

class TBench;
class TBenchItem;

// The bottle of a liquid substance or the box of a solid one, its material named as the current lab names
// it; none for a code that is no substance.
TBenchItem* NewReagent(TBench* bench, TMatterCode code);

// The present substances' items, by name.
TBenchItem* NewWaterBottle(TBench* bench);
TBenchItem* NewEthanolBottle(TBench* bench);
TBenchItem* NewNaClBox(TBench* bench);
TBenchItem* NewSugarBox(TBench* bench);
TBenchItem* NewIodineBox(TBench* bench);
TBenchItem* NewCuSO4Box(TBench* bench);
TBenchItem* NewChalcBox(TBench* bench);

// The menu entries of the substances the lab offers, in their places.
std::vector<TMenuEntry> ReagentMenuEntries(TLab lab);
// The lab's bin takes each of those bottles and boxes while it is free.
TBinRules ReagentBinRules(TLab lab);
