// TEthanolBottle: the stock bottle of ethanol, with a red cap.
#pragma once

#include "ReagentBottle.h"
#include "core/Translatable.h"

#include "LabNaming.h"

// A thin variant of TReagentBottle that adds no state: its constructor passes up the ethanol
// pictures and texts, and Kind() tells it from other items.
class TEthanolBottle : public TReagentBottle {
public:
    // Only the two picture names go through ItemPictureName; the label and the missing-image
    // message are passed as they stand.
    explicit TEthanolBottle(TBench* owner)
        : TReagentBottle(owner, {ItemPictureName(QStringLiteral("EthanolBottle_Up")),
                                 ItemPictureName(QStringLiteral("EthanolBottle_Down")),
                                 QStringLiteral(LAB_TEXT("Lab", "Αιθανόλη (οινόπνευμα)")),
                                 QStringLiteral("Ethanol bottle image not loaded")}) {}

    TItemKind Kind() const override { return TItemKind::EthanolBottle; }
};
