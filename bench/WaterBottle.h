// TWaterBottle: the stock bottle of water, with a blue cap.
#pragma once

#include "ReagentBottle.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// Passes water's two picture names, translatable text and missing-image message to TReagentBottle,
// which supplies the rest.
class TWaterBottle : public TReagentBottle {
public:
    explicit TWaterBottle(TBench* owner)
        : TReagentBottle(owner, {ItemPictureName(QStringLiteral("WaterBottle_Up")),
                                 ItemPictureName(QStringLiteral("WaterBottle_Down")),
                                 QStringLiteral(LAB_TEXT("Lab", "Νερό")),
                                 QStringLiteral("Water bottle image not loaded")}) {}

    // The waste bin looks up its rule by this value and refuses a kind its table lacks.
    TItemKind Kind() const override { return TItemKind::WaterBottle; }
};
