// The materials menu's reagent entries: each creates its bottle or box on the bench and fills in its
// material record as the current lab names it.
#pragma once

class TBench;
class TBenchItem;

TBenchItem* NewWaterBottle(TBench* bench);
TBenchItem* NewEthanolBottle(TBench* bench);
TBenchItem* NewNaClBox(TBench* bench);
TBenchItem* NewSugarBox(TBench* bench);
TBenchItem* NewIodineBox(TBench* bench);
TBenchItem* NewCuSO4Box(TBench* bench);
TBenchItem* NewChalcBox(TBench* bench);
