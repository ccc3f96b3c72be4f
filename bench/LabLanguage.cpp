// The catalogues of a language, loaded from the program's resources and Qt's translations folder.
#include "LabLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TLabLanguage::TLabLanguage(const QString& lang) {
    if (lang == QLatin1String("el")) {
        (void)FQt.load(QStringLiteral(":/i18n/qt_el.qm"));
        return;
    }
    FKnown = FLabs.load(QStringLiteral(":/i18n/labs_%1.qm").arg(lang));
    (void)FQt.load(QStringLiteral("qtbase_%1").arg(lang), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void TLabLanguage::Install() {
    QCoreApplication::installTranslator(&FLabs);
    QCoreApplication::installTranslator(&FQt);
}

QString TLabLanguage::Translate(const char* context, const char* text) const {
    const QString translated = FLabs.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}
