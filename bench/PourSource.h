// TPourSource: an item a vessel can pour from, as the vessel sees it. Bottles, boxes, beakers and both
// cylinders offer it (TBenchItem::AsPourSource), so that a vessel asks once what a dragged item is and
// then reads it by kind, without knowing the item's class.
#pragma once

#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

class TAmountSource;
class TBenchItem;
class TVesselSource;

class TPourSource {
public:
    virtual ~TPourSource() = default;

    virtual TSourceKind PourKind() const = 0;
    // The substance or composition it would pour.
    virtual TMatterCode PouredCode() const = 0;
    // Its whole record, for a vessel that takes the record over rather than only the code; by default a
    // record holding only the code.
    virtual TMatterial PouredMaterial() const {
        TMatterial material;
        material.Code = PouredCode();
        return material;
    }
    // Not at either end of another transfer; a vessel also holds no pycnometer.
    virtual bool FreeToPour() const = 0;
    // Anything left to give.
    virtual bool HasContents() const = 0;

    // What it holds, for the receiving vessel's model: an amount (bottles, boxes, the 10 ml cylinder) or
    // a vessel's contents (beaker, 100 ml cylinder). Exactly one of the two is offered.
    virtual TAmountSource* AmountSource() { return nullptr; }
    virtual TVesselSource* VesselSource() { return nullptr; }

    // At the drop: the target gives a source vessel the mode it draws itself pouring in, tilts the
    // source into its working picture (the target then places it by the new size) and, last, makes it
    // busy with the target. The target ends it with the return message (Perform(WM_USER)).
    virtual void SetPouringMode(TTransferMode) {}
    virtual void TiltToWork() = 0;
    virtual void BecomeBusyWith(TBenchItem* target) = 0;
};
