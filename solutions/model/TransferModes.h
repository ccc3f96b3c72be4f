// The beaker's transfer modes, the mode a receiving beaker gives a source beaker, and which pour step a
// tick runs for a mode and a partner.
#pragma once

#include "SourceKind.h"

#include <cstdint>

class TBeakerContents;

namespace BeakerMode {
constexpr std::uint8_t Idle = 0;
constexpr std::uint8_t SolidIn = 1;    // dry solid is coming in
constexpr std::uint8_t LiquidIn = 2;   // liquid is coming in, no solid involved
constexpr std::uint8_t SolidOut = 4;   // this beaker pours out dry solid
constexpr std::uint8_t LiquidOut = 5;  // this beaker pours out liquid
constexpr std::uint8_t Mixing = 7;     // liquid and solid meet; dissolving runs every tick
constexpr std::uint8_t MixtureOut = 8; // this beaker pours out liquid holding undissolved solid
} // namespace BeakerMode

// The mode a cylinder gets when a beaker pours from it.
constexpr std::uint8_t CylinderPouringOut = 5;

// The mode a source beaker gets at the drop, by its code and the target's code before the drop (0 for
// an empty target); 0 for a pair that is never accepted.
std::uint8_t SourceBeakerMode(std::uint8_t sourceCode, std::uint8_t targetCodeBefore);

enum class TPourVariant { None, Bottle, Box, LiquidFromBeaker, SolidFromBeaker, LiquidFromCylinder };

// The pour step one tick runs. A source beaker pours its liquid first and its undissolved solid once the
// liquid is gone, so the choice reads its volumes; partnerBeaker is only looked at for a beaker partner.
TPourVariant ChoosePourVariant(std::uint8_t mode, TSourceKind partner, const TBeakerContents* partnerBeaker);
