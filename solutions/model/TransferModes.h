// The mode a receiving beaker gives a source beaker, and which pour step a tick runs for a mode and a
// partner.
#pragma once

#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

// The mode a source beaker gets at the drop, by its code and the target's code before the drop (empty
// for an empty target); Idle for a pair that is never accepted.
TTransferMode SourceBeakerMode(TMatterCode sourceCode, TMatterCode targetCodeBefore);

enum class TPourVariant { None, Bottle, Box, LiquidFromVessel, SolidFromBeaker };

// The pour step one tick runs. A source beaker pours its liquid first and its undissolved solid once the
// liquid is gone, so the choice reads the partner's two volumes (both 0 for a bottle or a box).
TPourVariant ChoosePourVariant(TTransferMode mode, TSourceKind partner, long double partnerLiquid,
                               long double partnerUndissolved);
