// TCuSO4Box: the box of copper sulfate, a dissolving lab reagent.
#pragma once

#include "ReagentBox.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Supplies TReagentBox with this reagent's pictures and texts and answers Kind() with its own tag;
// it keeps no state itself.
class TCuSO4Box : public TReagentBox {
public:
    // The braces fill the base's argument by position, so the four strings must keep this order.
    explicit TCuSO4Box(TBench* owner)
        : TReagentBox(owner, {ItemPictureName(QStringLiteral("CuSO4Box_Up")),
                              ItemPictureName(QStringLiteral("CuSO4Box_Down")),
                              QStringLiteral(LAB_TEXT("Lab", "Θειικός χαλκός (γαλαζόπετρα)")),
                              QStringLiteral("Copper Sulfate box image not loaded")}) {}

    TItemKind Kind() const override { return TItemKind::CuSO4Box; }
};
