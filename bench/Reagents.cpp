// The material each reagent entry writes, per lab, and the creators that write it.
#include "Reagents.h"

#include "ChalcBox.h"
#include "CuSO4Box.h"
#include "EthanolBottle.h"
#include "IodineBox.h"
#include "NaClBox.h"
#include "SugarBox.h"
#include "WaterBottle.h"

namespace {

// What a reagent is called in each lab. The dissolving lab gives no English name; iodine, copper
// sulfate and chalk exist only there.
struct TReagentRecord {
    std::uint8_t Code;
    TColor Color;
    const char* SolutionsName;
    const char* SolutionsCaption;
    const char* DissolvingCaption;
};

constexpr TReagentRecord Water{1, RGB(255, 255, 255), "Water", "Νερό", "Νερό"};
constexpr TReagentRecord Ethanol{2, RGB(255, 255, 255), "Ethanol", "Οινόπνευμα", "Αιθανόλη (οινόπνευμα)"};
constexpr TReagentRecord Iodine{3, RGB(80, 50, 50), "", "", "Ιώδιο"};
constexpr TReagentRecord NaCl{4, RGB(255, 255, 255), "NaCl", "Αλάτι", "Χλωριούχο νάτριο (αλάτι)"};
constexpr TReagentRecord Sugar{5, RGB(255, 255, 255), "Sugar", "Ζάχαρη", "Ζάχαρη"};
constexpr TReagentRecord CuSO4{6, RGB(0, 0, 255), "", "", "Θειικός χαλκός (γαλαζόπετρα)"};
constexpr TReagentRecord Chalk{7, RGB(255, 255, 255), "", "", "Κιμωλία"};

TMatterial MaterialOf(const TReagentRecord& record, std::uint8_t state) {
    TMatterial material;
    material.Code = record.Code;
    material.State = state;
    material.Color = record.Color;
    const bool solutions = CurrentLab() == TLab::Solutions;
    material.Name = solutions ? record.SolutionsName : "";
    material.Caption = solutions ? record.SolutionsCaption : record.DissolvingCaption;
    return material;
}

template <class TItem>
TBenchItem* NewReagent(TBench* bench, const TReagentRecord& record, std::uint8_t state) {
    auto* item = new TItem(bench);
    item->Material = MaterialOf(record, state);
    return item;
}

} // namespace

TBenchItem* NewWaterBottle(TBench* bench) {
    return NewReagent<TWaterBottle>(bench, Water, MatterState::Liquid);
}

TBenchItem* NewEthanolBottle(TBench* bench) {
    return NewReagent<TEthanolBottle>(bench, Ethanol, MatterState::Liquid);
}

TBenchItem* NewNaClBox(TBench* bench) {
    return NewReagent<TNaClBox>(bench, NaCl, MatterState::Solid);
}

TBenchItem* NewSugarBox(TBench* bench) {
    return NewReagent<TSugarBox>(bench, Sugar, MatterState::Solid);
}

TBenchItem* NewIodineBox(TBench* bench) {
    return NewReagent<TIodineBox>(bench, Iodine, MatterState::Solid);
}

TBenchItem* NewCuSO4Box(TBench* bench) {
    return NewReagent<TCuSO4Box>(bench, CuSO4, MatterState::Solid);
}

TBenchItem* NewChalcBox(TBench* bench) {
    return NewReagent<TChalcBox>(bench, Chalk, MatterState::Solid);
}
