// The transfer-mode decisions of a beaker that receives material.
#include "TransferModes.h"

#include "BeakerContents.h"
#include "Composition.h"

std::uint8_t SourceBeakerMode(std::uint8_t sourceCode, std::uint8_t targetCodeBefore) {
    using namespace BeakerCode;
    switch (sourceCode) {
    case Water:
    case Ethanol:
    case WaterEthanol:
        return BeakerMode::LiquidOut;
    case Salt:
    case Sugar:
        return BeakerMode::SolidOut;
    case WaterSalt:
    case WaterSugar:
        return BeakerMode::MixtureOut;
    case EthanolSalt:
    case EthanolSugar: {
        // Onto a target that already holds the same solid, the source is drawn pouring liquid only.
        const std::uint8_t dry = sourceCode == EthanolSalt ? Salt : Sugar;
        if (targetCodeBefore == Empty || targetCodeBefore == Ethanol) return BeakerMode::MixtureOut;
        if (targetCodeBefore == dry || targetCodeBefore == sourceCode) return BeakerMode::LiquidOut;
        return BeakerMode::Idle;
    }
    default:
        return BeakerMode::Idle;
    }
}

TPourVariant ChoosePourVariant(std::uint8_t mode, TSourceKind partner, const TBeakerContents* partnerBeaker) {
    if (mode == BeakerMode::SolidIn) {
        if (partner == TSourceKind::Box) return TPourVariant::Box;
        if (partner == TSourceKind::Beaker) return TPourVariant::SolidFromBeaker;
        return TPourVariant::None;
    }
    if (mode != BeakerMode::LiquidIn && mode != BeakerMode::Mixing) return TPourVariant::None;
    switch (partner) {
    case TSourceKind::Bottle:
        return TPourVariant::Bottle;
    case TSourceKind::Box:
        return mode == BeakerMode::Mixing ? TPourVariant::Box : TPourVariant::None;
    case TSourceKind::Cylinder:
        return TPourVariant::LiquidFromCylinder;
    case TSourceKind::Beaker:
        if (mode == BeakerMode::LiquidIn || (partnerBeaker && partnerBeaker->Liquid() > 0))
            return TPourVariant::LiquidFromBeaker;
        if (partnerBeaker && partnerBeaker->Undissolved() > 0) return TPourVariant::SolidFromBeaker;
        return TPourVariant::None;
    }
    return TPourVariant::None;
}
