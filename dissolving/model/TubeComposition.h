// The test tube's compositions: its mixture codes, the table of what a drop turns the contents into, and
// the saturation limit and solid density of the four mixtures that dissolve.
#pragma once

#include "core/Matterial.h"
#include "core/TransferMode.h"

#include <string>

// The tube's codes: the pure substances every item shares, and this lab's own numbers for the mixtures
// (the solutions lab uses some of the same numbers for others).
namespace TubeCode {
constexpr TMatterCode Empty = TMatterCode::Empty;
constexpr TMatterCode Water = TMatterCode::Water;
constexpr TMatterCode Ethanol = TMatterCode::Ethanol;
constexpr TMatterCode Iodine = TMatterCode::Iodine;
constexpr TMatterCode Salt = TMatterCode::Salt;
constexpr TMatterCode Sugar = TMatterCode::Sugar;
constexpr TMatterCode CopperSulfate = TMatterCode::CopperSulfate;
constexpr TMatterCode Chalk = TMatterCode::Chalk;
constexpr TMatterCode WaterSalt{8};
constexpr TMatterCode EthanolSalt{9};
constexpr TMatterCode WaterSugar{12};
constexpr TMatterCode EthanolSugar{13};
constexpr TMatterCode WaterIodine{14};
constexpr TMatterCode EthanolIodine{15};
constexpr TMatterCode WaterCopperSulfate{16};
constexpr TMatterCode EthanolCopperSulfate{17};
constexpr TMatterCode WaterChalk{18};
constexpr TMatterCode EthanolChalk{19};
} // namespace TubeCode

// One drop: what comes in onto what the tube holds, and what the tube then holds, how it is filled and
// the text its tooltip shows.
struct TTubeTransition {
    TMatterCode Incoming; // the substance of the source
    TMatterCode Before;   // the tube's code before the drop; Empty for an empty tube
    TMatterCode After;
    TTransferMode Mode; // SolidIn, LiquidIn or Mixing
    const char* Hint;   // UTF-8
};

// None when the tube never takes this substance onto these contents.
const TTubeTransition* FindTransition(TMatterCode incoming, TMatterCode before);

// Whether the code is one a tube can hold (empty or what a drop makes), and the hint one of a drop's.
bool IsTubeCode(TMatterCode code);
bool IsTubeHint(const std::string& hint);

// How much of its solid a dissolving mixture's liquid can hold, and how heavy that solid is.
struct TSolubility {
    TMatterCode Code;
    long double Saturation; // g of solid per 100 ml of liquid
    long double Density;    // g/ml of the solid
};

// None for the codes that never dissolve.
const TSolubility* SolubilityOf(TMatterCode code);

// The colour a pure content is drawn in, its substance's; mixtures take theirs from their code when drawn.
TColor PureColorOf(TMatterCode code);
