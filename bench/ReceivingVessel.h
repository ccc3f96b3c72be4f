// TReceivingVessel: what every vessel that is poured into (beaker, both cylinders, test tube) does alike on
// the bench: asking a dropped item whether it is a source that is free and holds something, taking it over
// the mouth and pouring it in through its own timer, ending that transfer, standing a rod in itself, the
// click and move by mouse, and what it tells of its transfer. A vessel adds its rules (what it accepts,
// what a drop makes of its contents, its tick, its sounds), its drawing and the order it stands up in.
#pragma once

#include "BenchItem.h"
#include "ComposedLook.h"
#include "Notebook.h"
#include "PourSource.h"

#include "platform/Timers.h"

#include <QString>

#include <memory>
#include <string>

class TStirPath;
class TStirringRod;

class TReceivingVessel : public TBenchItem {
public:
    // Where a rod stands in the vessel: its lower end Lift pixels above the vessel's lower edge, Offset
    // pixels right of the centre line, swinging along Path (none for a vessel that takes no rod).
    struct TRodStand {
        int Lift = 0;
        int Offset = 0;
        const TStirPath* Path = nullptr;
    };
    // A vessel's pictures by resource name, and its name in the message shown when they are missing.
    struct TPictureNames {
        const char* Rest;
        const char* Working; // null for a vessel that never lies to pour
        const char* Name;
    };
    // A vessel's fixed numbers and pictures.
    struct TTraits {
        TPictureNames Pictures;
        TSourceKinds Takes;   // the kinds of source it pours from
        long double Capacity; // ml
        int TimerInterval;    // ms, one step of pouring in (and of dissolving, where it dissolves)
        TRodStand Rod;
    };

    TReceivingVessel(TBench* owner, TTraits traits);
    // The timer goes with the vessel; nothing it refers to is told, since the bench only destroys a vessel
    // that is free or is being cleared with everything on it.
    ~TReceivingVessel() override;

    bool TakesPartInTransfer() const override { return FPartner != nullptr; }

    // The item at the other end of its transfer: the source pouring in, the vessel it pours into, or an
    // item the vessel's own rules make its partner (the tube's rod).
    virtual TBenchItem* Partner() const { return FPartner; }

    // Whether an item dragged onto it would be taken.
    bool CanAccept(TGraphicControl* control) const;

    void StartTimer();
    // Frees the timer, unless the vessel still has work of its own, and stops the pouring sound.
    void StopTimer();
    bool TimerRunning() const { return FTimer != nullptr; }

    // 0 upright, 1 lying while it pours into another vessel; 1 makes it ignore the mouse.
    int Working() const { return FLook.Working(); }
    void SetWorking(int flag) { FLook.SetWorking(flag); }
    int StreamFrame() const { return FLook.StreamFrame(); }
    bool PicturesLoaded() const { return FLook.Loaded(); }

    // Composes the frame onto the item's surface now. Going through the surface's own repaint leaves a
    // freshly resized surface up to date, so no paint request follows that would advance the stream twice.
    void Redraw() { Repaint(); }

protected:
    const TTraits& Traits() const { return FTraits; }

    // The vessel's own rules. Whether it takes drops at all now (by default while nothing is its partner);
    // whether its contents take what a source pours, asked only of a free source with something in it of a
    // kind its traits name; which other items it takes and what it does with them.
    virtual bool OpenToDrops() const { return !FPartner; }
    virtual bool AcceptsPouringFrom(TPourSource& source) const = 0;
    virtual bool AcceptsItem(const TBenchItem&) const { return false; }
    virtual void TakeItem(TBenchItem&) {}
    // At the drop of a source, with FPartner and FSource already set: what the drop makes of the contents,
    // the modes of both and the sound. False refuses the source, which then stays where it was dropped.
    virtual bool Receive(TPourSource& source) = 0;
    // One step of the timer.
    virtual void Tick() = 0;
    // Work the vessel keeps its timer for once nothing pours in (the tube dissolving).
    virtual bool WorkLeft() const { return false; }
    // One click releases one item it holds, if any; whether it did.
    virtual bool ReleaseHeldItem() { return false; }
    // Kept in its place by what it stands on, so that no act-drag may take it elsewhere.
    virtual bool HeldInPlace() const { return false; }
    // The first step of the return message: the picture upright and the mode back to idle, in the order
    // that draws the vessel's last frame right.
    virtual void StandUpright() {}
    // Puts what stands in it back in its place inside it, after the vessel has gone back to rest.
    virtual void PlaceStandingItems() {}

    // Ends the transfer pouring in: the partner, the timer and the sound go before the source hears of it;
    // then TransferEnded.
    void EndTransfer();
    // Once a transfer has ended and the source is back: by default its entry in the lab notebook.
    virtual void TransferEnded(TBenchItem& source, TPourSource& poured);
    // The notebook's entry of the transfer that has just ended, of the kind given; none when nothing moved.
    void NoteTransfer(TNotebook::EKind kind, TBenchItem& source, TPourSource& poured);
    // A click while it has a partner: a source goes back with what it still holds, any other partner gets
    // the return message.
    void ReleasePartner();
    // Places a rod in the vessel by its traits and starts it stirring there; where the vessel keeps it is
    // its own rule.
    void StandRod(TStirringRod& rod);
    void PlaceRod(TStirringRod& rod) const;
    // A rod a bench file names as standing in the vessel, where the file put it: it stirs on from there.
    // The problem, when the item is no rod, the vessel takes none or another vessel holds it.
    const char* StandRodFromFile(TBenchItem& item);
    // A source a bench file names as pouring into the vessel, taken as a drop takes it but without the
    // drop's change to the contents, which the file holds, and without its sound (ResumeAfterOpen). The
    // problem, when it is no source the vessel pours from, either end is in another transfer, or what it
    // pours would make the contents something else.
    const char* TakeSourceFromFile(TBenchItem& item);
    // The contents' part: more of what the source pours keeps them what they are.
    virtual bool KeepsPouring(TPourSource& source) const = 0;
    // The transfer's part of the report: the partner, busy, pouring, the timer.
    void InspectTransfer(TItemReport& report) const;

    // The model's redraw and hint callbacks, turned into the item's.
    template <typename TContents> void ListenTo(TContents& contents) {
        contents.OnRedraw = [this] { Redraw(); };
        contents.OnShowHint = [this](bool shown) { SetShowHint(shown); };
        contents.OnHintText = [this](const std::string& text) { SetHint(QString::fromStdString(text)); };
    }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DragOver(TGraphicControl* source, int x, int y, TDragState state) override;
    void DragDrop(TGraphicControl* source, int x, int y) override;
    // Sent by the vessel this one poured into (and, beside a beaker or cylinder, by the balance that lets
    // it go): a source still pouring in goes back too, the vessel stands upright at rest, and its timer
    // stops.
    void ReturnMessage() override;

    TComposedLook FLook;
    TBenchItem* FPartner = nullptr;
    // While a source pours in: the same item as FPartner, as a pour source.
    TPourSource* FSource = nullptr;
    std::unique_ptr<TTimer> FTimer;

private:
    void TakeSource(TBenchItem* item, TPourSource& source);
    // What the source holds, and what it pours as its hint names it, when the transfer starts: the
    // notebook's entry says what moved.
    void RememberSource(TBenchItem& item, TPourSource& source);

    TTraits FTraits;
    long double FSourceAmountAtStart = 0;
    QString FPouredWhat;
};
