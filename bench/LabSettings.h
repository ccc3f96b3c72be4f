// The settings both programs share: a teacher's choice made in one is found in the other.
#pragma once

#include <QSettings>

inline QSettings LabSettings() {
    return QSettings(QStringLiteral("chemistrylabs"), QStringLiteral("labs"));
}
