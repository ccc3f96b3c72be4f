// The bench side every receiving vessel shares: acceptance of a free source that holds something, the drop
// over the mouth, the timer, the end of a transfer, the rod's place, the mouse and the return message.
#include "ReceivingVessel.h"

#include "ItemReport.h"
#include "NoteTaker.h"
#include "StirringRod.h"

#include "platform/Sound.h"

#include "core/AmountSource.h"
#include "core/Densities.h"
#include "core/RecordCheck.h"
#include "core/VesselSource.h"

namespace {

TItemPictures::Names NamesOf(const TReceivingVessel::TPictureNames& pictures) {
    return {QString::fromLatin1(pictures.Rest), QString::fromLatin1(pictures.Working),
            QString::fromLatin1(pictures.Name) + QStringLiteral(" image not loaded")};
}

// The dragged control as a bench item; null for anything else.
TBenchItem* AsItem(TGraphicControl* control) {
    return dynamic_cast<TBenchItem*>(control);
}

// In ml, as the source's own amount or contents count it.
long double AmountIn(TPourSource& source) {
    if (TAmountSource* amount = source.AmountSource()) return amount->Amount();
    if (TVesselSource* vessel = source.VesselSource()) return vessel->Total();
    return 0;
}

} // namespace

TReceivingVessel::TReceivingVessel(TBench* owner, TTraits traits)
    : TBenchItem(owner), FLook(*this, NamesOf(traits.Pictures)), FTraits(traits) {}

TReceivingVessel::~TReceivingVessel() = default;

bool TReceivingVessel::CanAccept(TGraphicControl* control) const {
    TBenchItem* item = AsItem(control);
    if (!item || item == this || !OpenToDrops()) return false;
    // Whatever the vessel, a source must be free, hold something and be of a kind it pours from before its
    // contents are asked.
    if (TPourSource* source = item->AsPourSource())
        return source->FreeToPour() && source->HasContents() && FTraits.Takes.Contains(source->PourKind()) &&
               AcceptsPouringFrom(*source);
    return AcceptsItem(*item);
}

bool TReceivingVessel::DragOver(TGraphicControl* source, int, int, TDragState) {
    return CanAccept(source);
}

void TReceivingVessel::DragDrop(TGraphicControl* control, int, int) {
    TBenchItem* item = AsItem(control);
    if (!item || !CanAccept(item)) return;
    if (TPourSource* source = item->AsPourSource())
        TakeSource(item, *source);
    else
        TakeItem(*item);
}

// The source tilts first, so that its working picture's height places it over the vessel's mouth.
void TReceivingVessel::TakeSource(TBenchItem* item, TPourSource& source) {
    FPartner = item;
    FSource = &source;
    if (!Receive(source)) {
        FPartner = nullptr;
        FSource = nullptr;
        return;
    }
    RememberSource(*item, source);
    source.TiltToWork();
    item->SetBounds(Left() + Width() / 2 - 5, Top() - item->Height() - 1, item->Width(), item->Height());
    StartTimer();
    source.BecomeBusyWith(this);
    WorkChanged();
    item->WorkChanged();
}

void TReceivingVessel::StartTimer() {
    if (FTimer) return;
    FTimer = CreateItemTimer(FTraits.TimerInterval, [this] { Tick(); });
}

void TReceivingVessel::StopTimer() {
    if (!FTimer) return;
    if (!WorkLeft()) FTimer.reset();
    PlaySound(nullptr);
    WorkChanged();
}

// The mode is kept: the vessel goes on drawing in it until the next drop.
void TReceivingVessel::EndTransfer() {
    // The transfer is over before the source hears of it: its return message may show a message box,
    // whose event loop must not find this transfer still running.
    TBenchItem* source = FPartner;
    TPourSource* poured = FSource;
    FPartner = nullptr;
    FSource = nullptr;
    StopTimer();
    // Also when the timer was refused: nothing pours any more, so nothing may sound.
    PlaySound(nullptr);
    source->Perform(WM_USER, 0, 0);
    source->WorkChanged();
    TransferEnded(*source, *poured);
}

void TReceivingVessel::RememberSource(TBenchItem& item, TPourSource& source) {
    FSourceAmountAtStart = AmountIn(source);
    FPouredWhat = item.Hint();
}

void TReceivingVessel::TransferEnded(TBenchItem& source, TPourSource& poured) {
    NoteTransfer(TNotebook::EKind::Transfer, source, poured);
}

// Solid from a box is weighed as a pupil would; everything else is measured by its volume.
void TReceivingVessel::NoteTransfer(TNotebook::EKind kind, TBenchItem& source, TPourSource& poured) {
    TNoteTaker* notes = NoteTakerOf(*this);
    if (!notes) return;
    const long double moved = FSourceAmountAtStart - AmountIn(poured);
    if (moved <= 0) return;
    if (poured.PourKind() == TSourceKind::Box)
        notes->Transferred(kind, FPouredWhat, source, *this, moved * SubstanceDensity(poured.PouredCode()),
                           QStringLiteral("g"));
    else
        notes->Transferred(kind, FPouredWhat, source, *this, moved, QStringLiteral("ml"));
}

void TReceivingVessel::ReleasePartner() {
    if (FSource) {
        EndTransfer();
        return;
    }
    TBenchItem* partner = FPartner;
    FPartner = nullptr;
    partner->Perform(WM_USER, 0, 0);
}

void TReceivingVessel::StandRod(TStirringRod& rod) {
    PlaceRod(rod);
    rod.SendToBack();
    rod.StirOn(*FTraits.Rod.Path);
    rod.SetVessel(this);
}

void TReceivingVessel::PlaceRod(TStirringRod& rod) const {
    rod.SetBounds(Left() + (Width() - rod.Width()) / 2 + FTraits.Rod.Offset,
                  Top() + Height() - rod.Height() - FTraits.Rod.Lift, rod.Width(), rod.Height());
}

const char* TReceivingVessel::StandRodFromFile(TBenchItem& item) {
    if (item.Kind() != TItemKind::Rod || !FTraits.Rod.Path) return RecordCheck::LinkWrongKind;
    if (item.StandsInVessel()) return RecordCheck::LinkTaken;
    auto& rod = static_cast<TStirringRod&>(item);
    rod.StirOn(*FTraits.Rod.Path);
    rod.SetVessel(this);
    return nullptr;
}

const char* TReceivingVessel::TakeSourceFromFile(TBenchItem& item) {
    TPourSource* source = item.AsPourSource();
    if (!source || &item == this || !FTraits.Takes.Contains(source->PourKind()))
        return RecordCheck::LinkWrongKind;
    if (FPartner || !source->FreeToPour()) return RecordCheck::LinkTaken;
    if (!KeepsPouring(*source)) return RecordCheck::PourChangesContents;
    FPartner = &item;
    FSource = source;
    RememberSource(item, *source);
    source->TiltToWork();
    source->BecomeBusyWith(this);
    StartTimer();
    return nullptr;
}

void TReceivingVessel::InspectTransfer(TItemReport& report) const {
    report.Name(FPartner);
    report.Busy = Working() == 1;
    report.Pouring = FSource != nullptr;
    report.HasTimer = FTimer != nullptr;
}

void TReceivingVessel::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 1) return;
    if (button == TMouseButton::mbLeft) {
        // What has been poured in so far stays.
        if (FPartner)
            ReleasePartner();
        else if (!ReleaseHeldItem())
            StartMove(x, y);
    } else if (button == TMouseButton::mbRight) {
        if (FPartner || HeldInPlace()) return;
        SaveRestPosition();
        StartActDrag();
    }
}

void TReceivingVessel::MouseMove(TShiftState, int x, int y) {
    if (Working() == 0) FollowPointer(x, y);
}

void TReceivingVessel::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (Working() == 0 && button == TMouseButton::mbLeft && FinishMove(x, y)) SaveRestPosition();
}

void TReceivingVessel::ReturnMessage() {
    // A source still pouring in goes back too, so nothing is left tilted over a vessel that has left.
    if (FSource) EndTransfer();
    StandUpright();
    GoToRestPosition();
    PlaceStandingItems();
    FPartner = nullptr;
    // A bench at rest does no work.
    StopTimer();
    WorkChanged();
}
