// TIodineBox: the box of iodine, a dissolving lab reagent.
#pragma once

#include "ReagentBox.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Hands TReagentBox the iodine's picture names, Greek name and failure text, and adds only its
// kind.
class TIodineBox : public TReagentBox {
public:
    explicit TIodineBox(TBench* owner)
        : TReagentBox(owner, {ItemPictureName(QStringLiteral("IodineBox_Up")),
                              ItemPictureName(QStringLiteral("IodineBox_Down")),
                              QStringLiteral(LAB_TEXT("Lab", "Ιώδιο")),
                              QStringLiteral("Iodine box image not loaded")}) {}

    // Equals ReagentKind(TMatterCode::Iodine), so SubstanceOfKind leads from it back to the
    // substance.
    TItemKind Kind() const override { return TItemKind::IodineBox; }
};
