// Reading the labs' command line: our few options, Qt's own let through, everything else refused.
#include "LabOptions.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Qt's application options that take a value, and those that take none, without their dashes.
const QSet<QString>& QtOptionsWithValue() {
    static const QSet<QString> options{"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "qwindowicon",
                                       "qwindowtitle",    "display",
                                       "geometry",        "name",
                                       "title",           "style",
                                       "stylesheet",      "session",
                                       "qmljsdebugger"};
    return options;
}

const QSet<QString>& QtFlags() {
    static const QSet<QString> options{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    return options;
}

TLabOptions Refused(const QString& problem) {
    TLabOptions options;
    options.Action = TLabOptions::TAction::Usage;
    options.Problem = problem;
    return options;
}

} // namespace

TLabOptions ParseLabOptions(const QStringList& arguments) {
    TLabOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return Refused(QCoreApplication::translate("LabOptions", "περιττό όρισμα «%1»").arg(argument));
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        QString value;
        const bool inlineValue = name.contains(QLatin1Char('='));
        if (inlineValue) {
            value = name.section(QLatin1Char('='), 1);
            name = name.section(QLatin1Char('='), 0, 0);
        }
        // Asked for help or the version, the rest of the line does not matter.
        if (name == QLatin1String("help") || name == QLatin1String("h") || name == QLatin1String("?")) {
            options.Action = TLabOptions::TAction::Help;
            return options;
        }
        if (name == QLatin1String("version") || name == QLatin1String("v")) {
            options.Action = TLabOptions::TAction::Version;
            return options;
        }
        const bool ours = name == QLatin1String("zoom") || name == QLatin1String("lang");
        const bool takesValue = ours || QtOptionsWithValue().contains(name);
        if (!takesValue) {
            if (QtFlags().contains(name) && !inlineValue) continue;
            return Refused(QCoreApplication::translate("LabOptions", "άγνωστη επιλογή «%1»").arg(argument));
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return Refused(
                    QCoreApplication::translate("LabOptions", "η επιλογή «%1» θέλει τιμή").arg(argument));
            value = arguments[++i];
        }
        // --lang was read by RequestedLanguage before the rest; here it only takes its value along.
        if (name != QLatin1String("zoom")) continue;
        bool number = false;
        const int zoom = value.toInt(&number);
        if (!number || zoom < MinZoom || zoom > MaxZoom)
            return Refused(
                QCoreApplication::translate("LabOptions", "η μεγέθυνση «%1» δεν είναι ακέραιος από %2 έως %3")
                    .arg(value)
                    .arg(MinZoom)
                    .arg(MaxZoom));
        options.Zoom = zoom;
    }
    return options;
}

QString RequestedLanguage(const QStringList& arguments) {
    QString lang = QStringLiteral("el");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a == QLatin1String("--lang") || a == QLatin1String("-lang")) && i + 1 < arguments.size())
            lang = arguments[++i].toLower();
        else if (a.startsWith(QLatin1String("--lang=")) || a.startsWith(QLatin1String("-lang=")))
            lang = a.section(QLatin1Char('='), 1).toLower();
    }
    return lang;
}

QString LabUsage(const QString& program) {
    return QCoreApplication::translate("LabOptions",
                                       "Χρήση: %1 [--zoom N] [--lang ΓΛΩΣΣΑ] [--help] [--version]\n")
        .arg(program);
}

QString LabHelp(const QString& program) {
    return LabUsage(program) +
           QCoreApplication::translate(
               "LabOptions", "Εικονικός εργαστηριακός πάγκος για το μάθημα της χημείας.\n"
                             "\n"
                             "  --zoom N     το παράθυρο N φορές μεγαλύτερο (%1 έως %2), για τον προβολέα\n"
                             "  --lang en    στα αγγλικά (χωρίς αυτό: στα ελληνικά)\n"
                             "  --help       αυτή η βοήθεια\n"
                             "  --version    η έκδοση του προγράμματος\n"
                             "\n"
                             "Στο παράθυρο: Ctrl+συν μεγεθύνει, Ctrl+πλην σμικρύνει, Ctrl+0 επαναφέρει.\n")
               .arg(MinZoom)
               .arg(MaxZoom);
}
