// TBenchItem: what every item of both labs shares on top of the platform control: its kind and the queries
// other items ask of it, the left-button move, the rest position, the start of drag-to-act with its focus
// rectangle, being thrown into the waste bin, and the return message.
#pragma once

#include "ItemKind.h"

#include "platform/GraphicControl.h"

#include <vector>

class TPourSource;
struct TItemReport;
struct TItemState;

class TBenchItem : public TGraphicControl {
public:
    explicit TBenchItem(TBench* owner) : TGraphicControl(owner) {}

    virtual TItemKind Kind() const = 0;
    // Pouring into it or from it (or, for the test tube, a rod standing in it).
    virtual bool TakesPartInTransfer() const { return false; }
    // A pycnometer or rod standing in a vessel.
    virtual bool StandsInVessel() const { return false; }
    // What a vessel pours from when this item is dropped on it; none for items that pour nothing.
    virtual TPourSource* AsPourSource() { return nullptr; }
    // Fills in what the item holds, whom it names as partners and whether it is busy or at work, for
    // checks over a whole bench; false from an item that does not tell.
    virtual bool Inspect(TItemReport&) const { return false; }
    // Its words for a screen reader, made from that report (ItemDescription.h).
    TAccessibleFacts AccessibleFacts() const override;

    // What the materials menu calls it ("Ποτήρι 250 ml"), untranslated; given as the menu makes it.
    QString Caption;
    // Its number in the lab notebook, given when the notebook first names it; 0 until then.
    int NotebookNumber = 0;

    // A bench file keeps the item through these. Save writes its place and every field of its state;
    // Restore takes a state read from a file whose fields are those Save writes for the kind, and
    // RestoreLinks, once every item of the file is made, takes the items it holds. Each gives the first
    // problem it finds, as its Greek text (context "BenchFile"), or none; an item that gave one is left
    // half made, on a bench that is thrown away.
    virtual void Save(TItemState& state) const;
    virtual const char* Restore(const TItemState& state);
    virtual const char* RestoreLinks(const TItemState&, const std::vector<TBenchItem*>&) { return nullptr; }
    // Once the bench read from a file is shown: a transfer it restored sounds again.
    virtual void ResumeAfterOpen() {}

    int RestLeft = 0;
    int RestTop = 0;

protected:
    // Left-button move: StartMove at the press, FollowPointer on every pointer move, FinishMove at the
    // release (true when a move was under way and has now ended with its final step).
    void StartMove(int x, int y);
    void FollowPointer(int x, int y);
    bool FinishMove(int x, int y);

    void SaveRestPosition();
    void GoToRestPosition();

    // Right press: a pending drag and the focus rectangle around the item.
    void StartActDrag();
    void ToggleFocusRect();

    // Dropped on the waste bin: ThrownAway(), the bin gets the return message and the item is destroyed;
    // anywhere else the focus rectangle is erased.
    void EndDrag(TGraphicControl* target, int x, int y) override;
    // Before the item leaves the bench by the waste bin (the beaker takes its pycnometer and rod with it).
    virtual void ThrownAway() {}

    // WM_USER arrives here.
    virtual void ReturnMessage() {}
    std::intptr_t WndProc(unsigned msg, std::intptr_t wParam, std::intptr_t lParam) override;

private:
    bool FMoving = false;
    TPoint FGrab;
};
