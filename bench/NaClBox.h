// TNaClBox: the box of sodium chloride (table salt).
#pragma once

#include "ReagentBox.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Gives TReagentBox the up and down pictures, the substance's name and an image error text;
// picture names are resolved at construction, so lab and picture language must be set before.
class TNaClBox : public TReagentBox {
public:
    explicit TNaClBox(TBench* owner)
        : TReagentBox(owner, {ItemPictureName(QStringLiteral("NaClBox_Up")),
                              ItemPictureName(QStringLiteral("NaClBox_Down")),
                              QStringLiteral(LAB_TEXT("Lab", "Χλωριούχο νάτριο (αλάτι)")),
                              QStringLiteral("NaCl box image not loaded")}) {}

    TItemKind Kind() const override { return TItemKind::NaClBox; }
};
