// The core's typed names as QtTest data, so that a table's columns of codes, states, modes and kinds of
// source read as the names the models use, and compare with them.
#pragma once

#include "core/Matterial.h"
#include "core/SourceKind.h"
#include "core/TransferMode.h"

#include <QMetaType>

Q_DECLARE_METATYPE(TMatterCode)
Q_DECLARE_METATYPE(TMatterState)
Q_DECLARE_METATYPE(TTransferMode)
Q_DECLARE_METATYPE(TSourceKind)
