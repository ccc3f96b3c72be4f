// The catalogues of a language, loaded from the program's resources and Qt's translations folder.
#include "LabLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QResource>

namespace {

// An embedded catalogue, read from its bytes: loading it by name would try a row of file names first.
bool LoadEmbedded(QTranslator& translator, QByteArray& bytes, const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return false;
    bytes = resource.uncompressedData();
    return translator.load(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()));
}

} // namespace

TLabLanguage::TLabLanguage(const QString& lang) : FCode(lang) {
    if (lang == QLatin1String("el")) {
        (void)LoadEmbedded(FQt, FQtBytes, QStringLiteral(":/i18n/qt_el.qm"));
        return;
    }
    FKnown = LoadEmbedded(FLabs, FLabsBytes, QStringLiteral(":/i18n/labs_%1.qm").arg(lang));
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
