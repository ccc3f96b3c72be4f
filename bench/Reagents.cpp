// The material each reagent entry writes, per lab, and the creators that write it.
#include "Reagents.h"
#include "core/Translatable.h"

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
    TMatterCode Code;
    TColor Color;
    const char* SolutionsName;
    const char* SolutionsCaption;
    const char* DissolvingCaption;
};

constexpr TReagentRecord Water{TMatterCode::Water, RGB(255, 255, 255), "Water", LAB_TEXT("Lab", "Νερό"),
                               LAB_TEXT("Lab", "Νερό")};
constexpr TReagentRecord Ethanol{TMatterCode::Ethanol, RGB(255, 255, 255), "Ethanol",
                                 LAB_TEXT("Lab", "Οινόπνευμα"), LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)")};
constexpr TReagentRecord Iodine{TMatterCode::Iodine, RGB(80, 50, 50), "", "", LAB_TEXT("Lab", "Ιώδιο")};
constexpr TReagentRecord NaCl{TMatterCode::Salt, RGB(255, 255, 255), "NaCl", LAB_TEXT("Lab", "Αλάτι"),
                              LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)")};
constexpr TReagentRecord Sugar{TMatterCode::Sugar, RGB(255, 255, 255), "Sugar", LAB_TEXT("Lab", "Ζάχαρη"),
                               LAB_TEXT("Lab", "Ζάχαρη")};
constexpr TReagentRecord CuSO4{TMatterCode::CopperSulfate, RGB(0, 0, 255), "", "",
                               LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)")};
constexpr TReagentRecord Chalk{TMatterCode::Chalk, RGB(255, 255, 255), "", "", LAB_TEXT("Lab", "Κιμωλία")};

TMatterial MaterialOf(const TReagentRecord& record, TMatterState state) {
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
TBenchItem* NewReagent(TBench* bench, const TReagentRecord& record, TMatterState state) {
    auto* item = new TItem(bench);
    item->Material = MaterialOf(record, state);
    return item;
}

} // namespace

TBenchItem* NewWaterBottle(TBench* bench) {
    return NewReagent<TWaterBottle>(bench, Water, TMatterState::Liquid);
}

TBenchItem* NewEthanolBottle(TBench* bench) {
    return NewReagent<TEthanolBottle>(bench, Ethanol, TMatterState::Liquid);
}

TBenchItem* NewNaClBox(TBench* bench) {
    return NewReagent<TNaClBox>(bench, NaCl, TMatterState::Solid);
}

TBenchItem* NewSugarBox(TBench* bench) {
    return NewReagent<TSugarBox>(bench, Sugar, TMatterState::Solid);
}

TBenchItem* NewIodineBox(TBench* bench) {
    return NewReagent<TIodineBox>(bench, Iodine, TMatterState::Solid);
}

TBenchItem* NewCuSO4Box(TBench* bench) {
    return NewReagent<TCuSO4Box>(bench, CuSO4, TMatterState::Solid);
}

TBenchItem* NewChalcBox(TBench* bench) {
    return NewReagent<TChalcBox>(bench, Chalk, TMatterState::Solid);
}
