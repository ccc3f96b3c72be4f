// TTube: the test tube of the dissolving lab: it takes liquid from the bottles and the 10 ml cylinder and
// solid from the boxes, lets the solid dissolve as far as the liquid can take it, holds the stirring rod,
// and draws its contents.
#pragma once

#include "model/TubeContents.h"

#include "bench/ReceivingVessel.h"

class TTube : public TReceivingVessel {
public:
    explicit TTube(TBench* owner);

    TItemKind Kind() const override { return TItemKind::Tube; }
    bool Inspect(TItemReport& report) const override;
    // Its contents and the rod standing in it; a tube read dissolving dissolves on.
    void Save(TItemState& state) const override;
    const char* Restore(const TItemState& state) override;
    const char* RestoreLinks(const TItemState& state, const std::vector<TBenchItem*>& items) override;
    void ResumeAfterOpen() override;

    TTubeContents& Contents() { return FContents; }
    const TTubeContents& Contents() const { return FContents; }
    TTransferMode TransferMode() const { return FContents.TransferMode(); }

protected:
    // A source pouring in or the rod standing in it is its partner, which keeps the tube on its place,
    // out of the bin and closed to other drops.
    bool AcceptsPouringFrom(TPourSource& source) const override;
    bool KeepsPouring(TPourSource& source) const override;
    bool AcceptsItem(const TBenchItem& item) const override;
    void TakeItem(TBenchItem& item) override;
    bool Receive(TPourSource& source) override;
    void Tick() override;
    // Dissolving goes on after the transfer that started it, until nothing is left that the liquid can take.
    bool WorkLeft() const override { return FContents.CanDissolve(); }

    // What went in is noted; so is what the pupil sees once nothing more dissolves.
    void TransferEnded(TBenchItem& source, TPourSource& poured) override;

    void Paint() override;
    void ReturnMessage() override;

private:
    void PlayPouringSound();
    // The notebook's observation of a tube with a solid and a liquid in it that has come to rest: whether
    // the solid dissolved fully, partly or not at all, and the colour of the liquid as the tube draws it.
    void Observe();

    TTubeContents FContents;
};
