// The lab this program is, and its picture names.
#include "LabNaming.h"

#include "platform/Pictures.h"

namespace {
TLab currentLab = TLab::Solutions;
QString pictureLanguage = QStringLiteral("el");
} // namespace

void SetCurrentLab(TLab lab) {
    currentLab = lab;
}

TLab CurrentLab() {
    return currentLab;
}

void SetPictureLanguage(const QString& lang) {
    pictureLanguage = lang;
}

QString ItemPictureName(const QString& baseName) {
    const QString name = currentLab == TLab::Solutions ? baseName + QLatin1Char('7') : baseName;
    if (pictureLanguage == QLatin1String("el")) return name;
    // Pictures without words are drawn once, for every language.
    const QString translated = name + QLatin1Char('_') + pictureLanguage;
    return Pictures::Exists(translated) ? translated : name;
}

QString ProgramName(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral("Solution") : QStringLiteral("Miscibil");
}
