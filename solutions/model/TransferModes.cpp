// The transfer-mode decisions of a beaker that receives material.
#include "TransferModes.h"

#include "Composition.h"

// Read from the components, since the codes of mixtures are this lab's own numbers.
TTransferMode SourceBeakerMode(TMatterCode sourceCode, TMatterCode targetCodeBefore) {
    const unsigned parts = ComponentsOf(sourceCode);
    const unsigned solid = parts & Component::Solids;
    if (parts == 0) return TTransferMode::Idle;
    if (solid == 0) return TTransferMode::LiquidOut;
    if ((parts & Component::Liquids) == 0) return TTransferMode::SolidOut;
    if (parts & Component::Water) return TTransferMode::MixtureOut;
    // Ethanol over undissolved solid. Onto a target that already holds the same solid, the source is
    // drawn pouring liquid only.
    const unsigned before = ComponentsOf(targetCodeBefore);
    if (before == 0 || before == Component::Ethanol) return TTransferMode::MixtureOut;
    if (before == solid || before == parts) return TTransferMode::LiquidOut;
    return TTransferMode::Idle;
}

TPourVariant ChoosePourVariant(TTransferMode mode, TSourceKind partner, long double partnerLiquid,
                               long double partnerUndissolved) {
    if (mode == TTransferMode::SolidIn) {
        if (partner == TSourceKind::Box) return TPourVariant::Box;
        if (partner == TSourceKind::Beaker) return TPourVariant::SolidFromBeaker;
        return TPourVariant::None;
    }
    if (mode != TTransferMode::LiquidIn && mode != TTransferMode::Mixing) return TPourVariant::None;
    switch (partner) {
    case TSourceKind::Bottle:
        return TPourVariant::Bottle;
    case TSourceKind::Box:
        return mode == TTransferMode::Mixing ? TPourVariant::Box : TPourVariant::None;
    case TSourceKind::Cylinder:
        return TPourVariant::LiquidFromVessel;
    case TSourceKind::Beaker:
        if (mode == TTransferMode::LiquidIn || partnerLiquid > 0) return TPourVariant::LiquidFromVessel;
        if (partnerUndissolved > 0) return TPourVariant::SolidFromBeaker;
        return TPourVariant::None;
    case TSourceKind::SmallCylinder:
        return TPourVariant::None;
    }
    return TPourVariant::None;
}
