// TChalcBox: the box of crushed chalk, a dissolving lab reagent.
#pragma once

#include "ReagentBox.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Sets up a reagent box for chalk: it hands the base class two picture names, the label and the
// text for an image that fails to load, and reports its own kind.
class TChalcBox : public TReagentBox {
public:
    explicit TChalcBox(TBench* owner)
        : TReagentBox(owner, {ItemPictureName(QStringLiteral("ChalcBox_Up")),
                              ItemPictureName(QStringLiteral("ChalcBox_Down")),
                              QStringLiteral(LAB_TEXT("Lab", "Κιμωλία (θρυμματισμένη)")),
                              QStringLiteral("Chalc box image not loaded")}) {}

    TItemKind Kind() const override { return TItemKind::ChalcBox; }
};
