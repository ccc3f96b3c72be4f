// The 10 ml cylinder on the bench: what it accepts, what a drop makes of its contents, the filling tick,
// its sound, its drawing, its report and the way it stands up again after pouring out.
#include "Cylinder10ml.h"

#include "Cylinder10mlDrawing.h"

#include "bench/ItemReport.h"
#include "bench/ItemState.h"
#include "bench/ReagentContainer.h"
#include "platform/Sound.h"

#include "core/Densities.h"
#include "core/RecordCheck.h"
#include "core/Substances.h"

namespace {

constexpr const char* LiquidSound = "pourliq.wav";

// A filling step every 100 ms; no rod stands in it.
constexpr TReceivingVessel::TTraits CylinderTraits{{"Cylinder10ml_Up", "Cylinder10ml_Down", "Cylinder10ml"},
                                                   {TSourceKind::Bottle, TSourceKind::SmallCylinder},
                                                   SmallCylinder::Capacity,
                                                   100,
                                                   {}};

} // namespace

TCylinder10ml::TCylinder10ml(TBench* owner) : TReceivingVessel(owner, CylinderTraits) {
    ListenTo(FContents);
}

void TCylinder10ml::SetTransferMode(TTransferMode mode) {
    FContents.SetTransferMode(mode);
    if (FPartner && mode == TTransferMode::LiquidIn) PlaySound(LiquidSound);
}

// Only the liquid it already holds, unless it is empty.
bool TCylinder10ml::AcceptsPouringFrom(TPourSource& source) const {
    return FContents.CanAccept(source.PouredCode());
}

// A source cylinder draws itself pouring from the frame its tilt draws; a bottle has no such mode.
bool TCylinder10ml::Receive(TPourSource& source) {
    const TTransferMode mode = FContents.TakeFrom(source.PourKind(), source.PouredMaterial());
    source.SetPouringMode(TTransferMode::LiquidOut);
    SetTransferMode(mode);
    return true;
}

bool TCylinder10ml::KeepsPouring(TPourSource& source) const {
    return FContents.FillsFrom(source.PourKind(), source.PouredCode());
}

const char* TCylinder10ml::RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) {
    TBenchItem* source = state.Linked("source", items);
    if (!source) return nullptr;
    if (Working() == 1) return RecordCheck::LinkTaken;
    return TakeSourceFromFile(*source);
}

void TCylinder10ml::ResumeAfterOpen() {
    if (FSource) SetTransferMode(TransferMode());
}

void TCylinder10ml::Tick() {
    TAmountSource* amount = FSource ? FSource->AmountSource() : nullptr;
    if (amount && FContents.FillTick(*amount) == TFillTick::Ended) EndTransfer();
}

void TCylinder10ml::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        return Cylinder10mlDrawing::DrawContents(
            canvas, Cylinder10mlDrawing::FrameOf(FContents, Working() == 1, StreamFrame()));
    });
}

// One liquid at a time, by the record it took over.
bool TCylinder10ml::Inspect(TItemReport& report) const {
    const TMatterCode code = FContents.Code();
    report.Add(code, FContents.Volume() * SubstanceDensity(code));
    report.HasVolumes = true;
    report.Capacity = Traits().Capacity;
    report.Total = FContents.Volume();
    report.Liquid = FContents.Volume();
    if (code == TMatterCode::Ethanol) report.Ethanol = FContents.Volume();
    InspectTransfer(report);
    return true;
}

// The mode goes back first, so that the upright picture SetWorking draws shows the column rather than the
// tilted fan and its stream; one frame is drawn either way.
void TCylinder10ml::StandUpright() {
    const bool wasTilted = Working() == 1;
    FContents.SetTransferMode(TTransferMode::Idle);
    SetWorking(0);
    if (!wasTilted) Redraw();
}

void TCylinder10ml::Save(TItemState& state) const {
    TBenchItem::Save(state);
    const TSmallCylinderRecord r = FContents.Record();
    state.Quantities = {{"volume", r.Volume}, {"step", r.Step}};
    state.Values = {{"code", static_cast<long long>(r.Code)}, {"mode", static_cast<long long>(r.Mode)}};
    state.Texts = {{"hint", r.Hint}};
    state.Holds = {{"source", FSource ? FPartner : nullptr}};
}

const char* TCylinder10ml::Restore(const TItemState& state) {
    TSmallCylinderRecord r;
    r.Volume = state.Quantity("volume");
    r.Step = state.Quantity("step");
    const long long code = state.Value("code");
    const long long mode = state.Value("mode");
    if (code < 0 || code > 255) return RecordCheck::UnknownCode;
    if (mode < 0 || mode > 255) return RecordCheck::UnknownMode;
    r.Code = static_cast<TMatterCode>(code);
    r.Mode = static_cast<TTransferMode>(mode);
    r.Hint = state.Text("hint");
    if (const char* problem = TSmallCylinderContents::RecordProblem(r)) return problem;
    const TSubstance* liquid = SubstanceOf(r.Code);
    FContents.Restore(r, liquid ? ReagentMaterial(*liquid) : TMatterial());
    return TBenchItem::Restore(state);
}
