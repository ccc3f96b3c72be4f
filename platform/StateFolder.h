// Where a program keeps what lets it carry on after a restart (its autosave), apart from the user's files.
#pragma once

#include <QString>

// The folder of one program's state, not made yet: on Linux $XDG_STATE_HOME/chemistrylabs/PROGRAM
// (~/.local/state/... by default; the user's state, which is neither a setting nor a document, belongs
// there), elsewhere the user's local application data (%LOCALAPPDATA% on Windows) with chemistrylabs/PROGRAM
// under it.
QString StateFolder(const QString& program);
