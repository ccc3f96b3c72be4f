// The programs' state folder on each system.
#include "StateFolder.h"

#include <QDir>
#include <QStandardPaths>

QString StateFolder(const QString& program) {
#if defined(Q_OS_LINUX)
    // Qt of this version names no state location; the XDG base directories say where it is.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/chemistrylabs/") + program;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/chemistrylabs/") + program;
#endif
}
