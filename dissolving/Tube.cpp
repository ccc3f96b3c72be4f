// The test tube on the bench: what it accepts, what a drop makes of its contents, the tick that drives
// pouring in and dissolving, its sounds, the rod as its partner, its report and its drawing.
#include "Tube.h"

#include "TubeDrawing.h"

#include "model/TubeComposition.h"
#include "model/TubeConstants.h"
#include "model/TubeTransfer.h"

#include "bench/ItemReport.h"
#include "bench/ItemState.h"
#include "bench/NoteTaker.h"
#include "bench/PourSource.h"
#include "bench/StirPath.h"
#include "bench/StirringRod.h"
#include "platform/Sound.h"

#include "core/Densities.h"
#include "core/RecordCheck.h"

#include <QCoreApplication>

namespace {

constexpr const char* LiquidSound = "pourliq.wav";
constexpr const char* SolidSound = "poursol.wav";

// A pour and dissolving step every 100 ms. The rod stands a little right of the tube's middle, its lower
// end 5 pixels above the picture's bottom.
constexpr TReceivingVessel::TTraits TubeTraits{
    {"Tube_Up", nullptr, "Tube"},
    {TSourceKind::Bottle, TSourceKind::Box, TSourceKind::SmallCylinder},
    Tube::Capacity,
    100,
    {5, 3, &StirPaths::Tube}};

} // namespace

TTube::TTube(TBench* owner) : TReceivingVessel(owner, TubeTraits) {
    ListenTo(FContents);
    SetShowHint(false);
}

// Only what makes one of the tube's compositions with what it holds.
bool TTube::AcceptsPouringFrom(TPourSource& source) const {
    return FContents.Accepts(source.PouredCode());
}

bool TTube::AcceptsItem(const TBenchItem& item) const {
    return item.Kind() == TItemKind::Rod && FContents.TakesRod() && !item.StandsInVessel();
}

// The rod starts no timer and changes nothing in the tube; it stirs until the tube is clicked.
void TTube::TakeItem(TBenchItem& item) {
    auto& rod = static_cast<TStirringRod&>(item);
    FPartner = &rod;
    StandRod(rod);
}

// A 10 ml cylinder draws itself pouring out; bottles and boxes have no such mode and only tilt.
bool TTube::Receive(TPourSource& source) {
    if (!FContents.AddMaterial(source.PouredCode())) return false;
    PlayPouringSound();
    source.SetPouringMode(TTransferMode::LiquidOut);
    Redraw();
    return true;
}

// Dry solid sounds like solid; liquid, also poured onto solid, like liquid; solid tipped into liquid like
// the solid it is.
void TTube::PlayPouringSound() {
    switch (FContents.TransferMode()) {
    case TTransferMode::SolidIn:
        PlaySound(SolidSound);
        break;
    case TTransferMode::LiquidIn:
        PlaySound(LiquidSound);
        break;
    case TTransferMode::Mixing:
        PlaySound(FSource->PourKind() == TSourceKind::Box ? SolidSound : LiquidSound);
        break;
    default:
        break;
    }
}

void TTube::Tick() {
    TTubePartner pouring;
    if (FSource) pouring = {FSource->PourKind(), FSource->AmountSource()};
    const TTubeTick tick = TubeTick(FContents, FSource ? &pouring : nullptr);
    if (tick.Ended) EndTransfer();
    // Dissolving that outlived its transfer has finished: a bench at rest does no work. The sound is not
    // the tube's any more; it stopped with the transfer and may now belong to another vessel.
    if (!FSource && tick.DissolvingDone) {
        const bool wasDissolving = FTimer != nullptr;
        FTimer.reset();
        WorkChanged();
        if (wasDissolving) Observe();
    }
}

void TTube::TransferEnded(TBenchItem& source, TPourSource& poured) {
    NoteTransfer(TNotebook::EKind::TubeContents, source, poured);
    if (!FTimer) Observe();
}

namespace {

// A composition holds a substance exactly when more of that substance keeps it what it is.
bool Holds(TMatterCode code, TMatterCode substance) {
    const TTubeTransition* more = FindTransition(substance, code);
    return more && more->After == code;
}

} // namespace

bool TTube::Inspect(TItemReport& report) const {
    const TTubeContents& c = FContents;
    const TMatterCode code = c.Code();
    for (const TSubstance& s : Substances)
        if (Holds(code, s.Code))
            report.Add(s.Code, (s.State == TMatterState::Liquid ? c.Liquid() : c.SolidAdded()) * s.Density);
    report.HasVolumes = true;
    report.Capacity = Traits().Capacity;
    report.Total = c.Total();
    report.Liquid = c.Liquid();
    report.Undissolved = c.Undissolved();
    report.Solid = c.SolidAdded();
    if (Holds(code, TMatterCode::Ethanol)) report.Ethanol = c.Liquid();
    report.Dissolving = c.CanDissolve();
    InspectTransfer(report);
    return true;
}

void TTube::Observe() {
    TNoteTaker* notes = NoteTakerOf(*this);
    const TTubeContents& c = FContents;
    if (!notes || c.TransferMode() != TTransferMode::Mixing || c.Liquid() <= 0 || c.SolidAdded() <= 0) return;
    TMatterCode solid = TMatterCode::Empty;
    TMatterCode liquid = TMatterCode::Empty;
    for (const TSubstance& s : Substances)
        if (Holds(c.Code(), s.Code)) (s.State == TMatterState::Liquid ? liquid : solid) = s.Code;
    // Within the rounding of many pour steps, the undissolved solid is all that was put in, or none.
    constexpr long double Rounding = RecordCheck::VolumeTolerance;
    TNotebook::TCell cell;
    QString outcome;
    const QString stayed = TNoteTaker::Shown(c.Undissolved() * SubstanceDensity(solid), 2);
    if (c.Undissolved() <= Rounding) {
        cell.State = TNotebook::ECell::Dissolves;
        outcome = QCoreApplication::translate("TTube", "διαλύθηκε όλο");
    } else if (c.Undissolved() >= c.SolidAdded() - Rounding) {
        cell.State = TNotebook::ECell::DoesNotDissolve;
        outcome = QCoreApplication::translate("TTube", "δεν διαλύθηκε");
    } else {
        cell.State = TNotebook::ECell::DissolvesLittle;
        outcome =
            QCoreApplication::translate("TTube", "διαλύθηκε εν μέρει, έμειναν αδιάλυτα %1 g").arg(stayed);
    }
    const TubeDrawing::TLiquidLook look = TubeDrawing::LiquidLookOf(c.Code());
    cell.Colour = QString::fromUtf8(look.Name);
    cell.Swatch = QColor(static_cast<int>(GetRValue(look.Color)), static_cast<int>(GetGValue(look.Color)),
                         static_cast<int>(GetBValue(look.Color)));
    const QString text = QCoreApplication::translate("TTube", "%1: %2, χρώμα %3")
                             .arg(QCoreApplication::translate("Lab", c.Hint().c_str()), outcome,
                                  QCoreApplication::translate("Lab", look.Name));
    notes->Observed(*this, solid, liquid, std::move(cell), text, TNoteTaker::ShownValue(stayed),
                    QStringLiteral("g"));
}

bool TTube::KeepsPouring(TPourSource& source) const {
    const TTubeTransition* more = FindTransition(source.PouredCode(), FContents.Code());
    return more && more->After == FContents.Code();
}

void TTube::Save(TItemState& state) const {
    TBenchItem::Save(state);
    const TTubeRecord r = FContents.Record();
    state.Quantities = {{"total", r.Total},
                        {"liquid", r.Liquid},
                        {"undissolved", r.Undissolved},
                        {"solidAdded", r.SolidAdded}};
    state.Values = {{"dissolvingDone", r.DissolvingDone ? 1 : 0},
                    {"mode", static_cast<long long>(r.Mode)},
                    {"code", static_cast<long long>(r.Code)},
                    {"color", static_cast<long long>(r.Color)}};
    state.Texts = {{"hint", r.Hint}};
    state.Holds = {{"rod", FSource ? nullptr : FPartner}, {"source", FSource ? FPartner : nullptr}};
}

const char* TTube::Restore(const TItemState& state) {
    TTubeRecord r;
    r.Total = state.Quantity("total");
    r.Liquid = state.Quantity("liquid");
    r.Undissolved = state.Quantity("undissolved");
    r.SolidAdded = state.Quantity("solidAdded");
    const long long done = state.Value("dissolvingDone");
    const long long mode = state.Value("mode");
    const long long code = state.Value("code");
    const long long color = state.Value("color");
    if (done != 0 && done != 1) return RecordCheck::UnknownValue;
    if (mode < 0 || mode > 255) return RecordCheck::UnknownMode;
    if (code < 0 || code > 255 || color < 0 || color > 0xFFFFFF) return RecordCheck::UnknownCode;
    r.DissolvingDone = done == 1;
    r.Mode = static_cast<TTransferMode>(mode);
    r.Code = static_cast<TMatterCode>(code);
    r.Color = static_cast<TColor>(color);
    r.Hint = state.Text("hint");
    if (const char* problem = TTubeContents::RecordProblem(r)) return problem;
    FContents.Restore(r);
    if (WorkLeft()) StartTimer();
    return TBenchItem::Restore(state);
}

const char* TTube::RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) {
    if (TBenchItem* source = state.Linked("source", items))
        if (const char* problem = TakeSourceFromFile(*source)) return problem;
    TBenchItem* rod = state.Linked("rod", items);
    if (!rod) return nullptr;
    if (FPartner) return RecordCheck::LinkTaken;
    if (const char* problem = StandRodFromFile(*rod)) return problem;
    FPartner = rod;
    return nullptr;
}

void TTube::ResumeAfterOpen() {
    if (FSource) PlayPouringSound();
}

void TTube::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        TubeDrawing::DrawContents(canvas, TubeDrawing::FrameOf(FContents));
        return false;
    });
}

// No item takes the tube as its source, so nothing sends this; it only puts the tube back at rest.
void TTube::ReturnMessage() {
    if (FPartner) ReleasePartner();
    GoToRestPosition();
}
