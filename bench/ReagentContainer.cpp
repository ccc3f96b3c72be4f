// The behaviour every reagent bottle and box shares: setters, pictures, mouse and the return message.
#include "ReagentContainer.h"

#include "ItemReport.h"
#include "ItemState.h"
#include "LabNaming.h"

#include "core/Densities.h"
#include "core/RecordCheck.h"

namespace {

TItemPictures::Names PicturesOf(const TSubstance& substance) {
    // The rest picture's name ends in _Up and the working picture's in _Down, and
    // ShowPictureLanguage builds the names here again, so both calls follow one rule.
    const QString base = QString::fromUtf8(substance.Pictures);
    return {ItemPictureName(base + QStringLiteral("_Up")), ItemPictureName(base + QStringLiteral("_Down")),
            QString::fromUtf8(substance.PictureFailure)};
}

} // namespace

TMatterial ReagentMaterial(const TSubstance& substance) {
    // The lab is read at the time of the call, and a container keeps the result in Material. Any
    // lab other than Solutions takes the dissolving offer.
    const TSubstanceOffer& offer =
        CurrentLab() == TLab::Solutions ? substance.Solutions : substance.Dissolving;
    TMatterial material;
    material.Code = substance.Code;
    material.State = substance.State;
    material.Color = substance.Color;
    material.Name = offer.Name;
    material.Caption = offer.Caption;
    return material;
}

// A new container starts full. FFullAmount then stays as it is, as the capacity reported and the
// limit a restored amount is checked against.
TReagentContainer::TReagentContainer(TBench* owner, const TSubstance& substance, long double fullAmount)
    : TBenchItem(owner), Material(ReagentMaterial(substance)), FLook(*this, PicturesOf(substance)),
      FAmount(fullAmount), FFullAmount(fullAmount) {
    SetHint(QString::fromUtf8(substance.Hint));
    SetShowHint(true);
}

void TReagentContainer::ShowPictureLanguage() {
    // Only the substance's code is kept, so its record is looked up again. A code without a record
    // leaves the pictures as they are.
    if (const TSubstance* substance = SubstanceOf(Material.Code)) FLook.Rename(PicturesOf(*substance));
}

void TReagentContainer::SetAmount(long double value) {
    if (value != FAmount) {
        // Stored before the redraw, because DrawContents reads the level through Amount().
        FAmount = value;
        Redraw();
    }
    SetShowHint(FAmount > 0);
}

// Every working frame shows the stream.
void TReagentContainer::Paint() {
    FLook.Paint([this](TCanvas& canvas) {
        const bool working = Working() == 1;
        DrawContents(canvas, working, StreamFrame());
        return working;
    });
}

// A bottle's amount is liquid, a box's solid lying undissolved.
bool TReagentContainer::Inspect(TItemReport& report) const {
    // Millilitres times density give grams, the unit in which NoteTransfer also records what
    // leaves a box.
    report.Add(Material.Code, FAmount * SubstanceDensity(Material.Code));
    report.HasVolumes = true;
    report.Capacity = FFullAmount;
    report.Total = FAmount;
    if (PourKind() == TSourceKind::Bottle) {
        report.Liquid = FAmount;
        // A full ethanol bottle reports 250 as total, as liquid and as ethanol; a full water
        // bottle reports only the first two.
        if (Material.Code == TMatterCode::Ethanol) report.Ethanol = FAmount;
    } else {
        report.Undissolved = FAmount;
        report.Solid = FAmount;
    }
    report.Name(FPourTarget);
    report.Busy = Busy();
    return true;
}

void TReagentContainer::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    // A tipped container ignores the mouse until the return message stands it upright; a click on
    // the receiving vessel sends that message.
    if (Busy()) return;
    if (button == TMouseButton::mbLeft) {
        StartMove(x, y);
    } else if (button == TMouseButton::mbRight) {
        // The rest position is where it stood when the drag began, whatever the vessel does with it.
        SaveRestPosition();
        StartActDrag();
    }
}

void TReagentContainer::MouseMove(TShiftState, int x, int y) {
    if (!Busy()) FollowPointer(x, y);
}

void TReagentContainer::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (!Busy() && button == TMouseButton::mbLeft) FinishMove(x, y);
}

void TReagentContainer::ReturnMessage() {
    SetWorking(0);
    GoToRestPosition();
    // Cleared last, so FreeToPour stays false until the container is upright and back at its rest
    // position.
    FPourTarget = nullptr;
}

void TReagentContainer::Save(TItemState& state) const {
    TBenchItem::Save(state);
    state.Quantities["amount"] = FAmount;
}

const char* TReagentContainer::Restore(const TItemState& state) {
    const long double amount = state.Quantity("amount");
    // Checked before anything is set, so a refused amount leaves the container unchanged. For a
    // box the limit is 60 ml plus the tolerance.
    if (amount > FFullAmount + RecordCheck::VolumeTolerance) return RecordCheck::OverCapacity;
    SetAmount(amount);
    return TBenchItem::Restore(state);
}
