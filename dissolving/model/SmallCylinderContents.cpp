// The 10 ml cylinder's contents arithmetic: the volume setter, the drop and the filling tick.
#include "SmallCylinderContents.h"
#include "SmallCylinderConstants.h"

#include "core/PourCase.h"
#include "core/RecordCheck.h"
#include "core/Translatable.h"

#include <array>
#include <optional>

using namespace SmallCylinder;

namespace {

// Each row serves twice: TakeFrom copies its hint at a drop, and RecordProblem checks a saved code
// and hint against it. Changing a text here makes records saved with the former one fail as
// UnknownHint.
struct TLiquidName {
    TMatterCode Code;
    const char* Hint;
};

// The hint names the liquid shortly, not by the bottle's full caption.
constexpr std::array<TLiquidName, 2> LiquidNames = {{
    {TMatterCode::Water, LAB_TEXT("Lab", "Νερό")},
    {TMatterCode::Ethanol, LAB_TEXT("Lab", "Αιθανόλη")},
}};

// No value means this kind cannot fill the cylinder. A new step value must also join the list in
// RecordProblem, or a cylinder saved with it is refused.
std::optional<long double> StepFrom(TSourceKind kind) {
    switch (kind) {
    case TSourceKind::Bottle:
        return BottleStep;
    case TSourceKind::SmallCylinder:
        return CylinderStep;
    default:
        return std::nullopt;
    }
}

} // namespace

void TSmallCylinderContents::SetVolume(long double value) {
    if (value != FVolume) {
        FVolume = value;
        if (OnRedraw) OnRedraw();
    }
    // Runs even when the volume is unchanged: TakeFrom turns the tooltip on at 0 ml, so setting 0
    // again has to turn it off.
    FHintShown = FVolume > 0;
    if (OnShowHint) OnShowHint(FHintShown);
}

bool TSmallCylinderContents::CanAccept(TMatterCode sourceCode) const {
    if (FVolume >= Capacity) return false;
    return FVolume <= 0 || sourceCode == FMaterial.Code;
}

// Replaces the material without looking at what is inside, so CanAccept has to be asked first. A
// kind without a step changes nothing, and a material that is not liquid leaves the earlier mode
// to be returned.
TTransferMode TSmallCylinderContents::TakeFrom(TSourceKind kind, const TMatterial& sourceMaterial) {
    const std::optional<long double> step = StepFrom(kind);
    if (!step) return FTransferMode;
    FStep = *step;
    FMaterial = sourceMaterial;
    for (const TLiquidName& name : LiquidNames)
        if (name.Code == FMaterial.Code) FHint = name.Hint;
    if (OnHintText) OnHintText(FHint);
    // The tooltip is on from the drop, before the first drop of liquid has arrived.
    FHintShown = true;
    if (OnShowHint) OnShowHint(true);
    if (FMaterial.State == TMatterState::Liquid) FTransferMode = TTransferMode::LiquidIn;
    return FTransferMode;
}

bool TSmallCylinderContents::FillsFrom(TSourceKind kind, TMatterCode sourceCode) const {
    const std::optional<long double> step = StepFrom(kind);
    // The step stands in for the kind: 0.5 means a bottle, 0.25 a cylinder. Two kinds sharing a
    // step could not be told apart here.
    return step && *step == FStep && sourceCode == FMaterial.Code && FTransferMode == TTransferMode::LiquidIn;
}

TFillTick TSmallCylinderContents::FillTick(TAmountSource& source) {
    if (FTransferMode != TTransferMode::LiquidIn || FStep <= 0) return TFillTick::Idle;
    const long double left = source.Amount();
    const TPourMove move = DecidePour(FVolume, Capacity, FStep, left, TFullStep::AtLeastAStep);
    // The end values are set outright, so that a full cylinder holds exactly 10 ml and an emptied source
    // exactly nothing, whatever the rounding of the sums.
    source.SetAmount(move.Case == TPourCase::SourceRunsShort ? 0 : left - move.Volume);
    SetVolume(move.Case == TPourCase::VesselFills ? Capacity : FVolume + move.Volume);
    // Ended leaves the mode at LiquidIn; it changes only through SetTransferMode or a later
    // Restore.
    return move.Ends() ? TFillTick::Ended : TFillTick::GoesOn;
}

TSmallCylinderRecord TSmallCylinderContents::Record() const {
    return {FVolume, FStep, FMaterial.Code, FTransferMode, FHint};
}

const char* TSmallCylinderContents::RecordProblem(const TSmallCylinderRecord& r) {
    using namespace RecordCheck;
    const TLiquidName* liquid = nullptr;
    for (const TLiquidName& name : LiquidNames)
        if (name.Code == r.Code) liquid = &name;
    if (!liquid && r.Code != TMatterCode::Empty) return UnknownCode;
    if (r.Volume > VolumeTolerance && !liquid) return UnknownCode;
    if (r.Mode != TTransferMode::Idle && r.Mode != TTransferMode::LiquidIn &&
        r.Mode != TTransferMode::LiquidOut)
        return UnknownMode;
    if (r.Step != 0 && r.Step != BottleStep && r.Step != CylinderStep) return UnknownStep;
    // An empty hint passes with any accepted code; other text must belong to the liquid found
    // above, so Water with ethanol's name is refused.
    if (!r.Hint.empty() && !(liquid && r.Hint == liquid->Hint)) return UnknownHint;
    if (r.Volume > Capacity + VolumeTolerance) return OverCapacity;
    return nullptr;
}

// Needs the material that belongs to r.Code, since the code itself is not copied. FVolume is
// assigned directly, not through SetVolume, so the redraw is sent even when the volume stays the
// same.
void TSmallCylinderContents::Restore(const TSmallCylinderRecord& r, const TMatterial& material) {
    FStep = r.Step;
    FMaterial = material;
    FTransferMode = r.Mode;
    FHint = r.Hint;
    if (OnHintText) OnHintText(FHint);
    FVolume = r.Volume;
    FHintShown = FVolume > 0;
    if (OnShowHint) OnShowHint(FHintShown);
    if (OnRedraw) OnRedraw();
}
