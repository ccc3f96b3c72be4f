// The lab this program is, and its picture names.
#include "LabNaming.h"

namespace {
TLab currentLab = TLab::Solutions;
}

void SetCurrentLab(TLab lab) {
    currentLab = lab;
}

TLab CurrentLab() {
    return currentLab;
}

QString ItemPictureName(const QString& baseName) {
    return currentLab == TLab::Solutions ? baseName + QLatin1Char('7') : baseName;
}

QString ProgramName(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral("Solution") : QStringLiteral("Miscibil");
}
