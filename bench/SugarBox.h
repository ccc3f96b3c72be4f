// TSugarBox: the box of sugar.
#pragma once

#include "ReagentBox.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Supplies what sets sugar apart, two picture names, a translatable text and the message for an
// image that did not load, and leaves all other behaviour to TReagentBox.
class TSugarBox : public TReagentBox {
public:
    explicit TSugarBox(TBench* owner)
        : TReagentBox(owner, {ItemPictureName(QStringLiteral("SugarBox_Up")),
                              ItemPictureName(QStringLiteral("SugarBox_Down")),
                              QStringLiteral(LAB_TEXT("Lab", "Ζάχαρη")),
                              QStringLiteral("Sugar box image not loaded")}) {}

    TItemKind Kind() const override { return TItemKind::SugarBox; }
};
