// The language in force, and the one remembered in the user's settings.
#include "LanguageChoice.h"

#include "LabNaming.h"
#include "LabOptions.h"
#include "LabSettings.h"

namespace LanguageChoice {
namespace {

// The same key is read by AtStart and written by Switch, so a renamed key would lose the
// remembered choice.
const QString LanguageKey = QStringLiteral("language");

std::unique_ptr<TLabLanguage>& Current() {
    static std::unique_ptr<TLabLanguage> current;
    return current;
}

} // namespace

const QStringList& Offered() {
    static const QStringList offered = {QStringLiteral("el"), QStringLiteral("en")};
    return offered;
}

QString NativeName(const QString& lang) {
    return lang == QLatin1String("en") ? QStringLiteral("English") : QStringLiteral("Ελληνικά");
}

// An empty fallback tells a missing --lang from a given one. The language asked for is returned
// lowercased but not checked against Offered, so "--lang FR" gives "fr"; a remembered one that is
// not offered gives Greek.
QString AtStart(const QStringList& arguments) {
    const QString asked = RequestedLanguage(arguments, QString());
    if (!asked.isEmpty()) return asked;
    const QString remembered = LabSettings().value(LanguageKey).toString();
    return Offered().contains(remembered) ? remembered : QStringLiteral("el");
}

// The language must not be null, as it is used at once.
void Use(std::unique_ptr<TLabLanguage> language) {
    // The catalogues before leave the application as their translators are destroyed.
    Current() = std::move(language);
    Current()->Install();
    SetPictureLanguage(Current()->Code());
}

QString InUse() {
    return Current() ? Current()->Code() : QStringLiteral("el");
}

// The setting is written last, so a refused language leaves both the one in force and the
// remembered one as they were.
bool Switch(const QString& lang) {
    auto language = std::make_unique<TLabLanguage>(lang);
    if (!Offered().contains(lang) || !language->Known()) return false;
    Use(std::move(language));
    LabSettings().setValue(LanguageKey, lang);
    return true;
}

} // namespace LanguageChoice
