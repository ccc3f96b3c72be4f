// Reading the labs' command line with Qt's parser: our options from their table, Qt's own let through,
// everything else refused; and the usage and the help, made of the same table.
#include "LabOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

// Qt's own options, which the application object takes off the command line for itself: those of
// QCoreApplication, QGuiApplication (with its X11 aliases), QApplication and the X11 platform plugin.
// Qt lists them only once an application object is open on a display (--help-all), too late for a
// command line answered without one; lab_options_test holds this list against Qt's.
struct TQtOption {
    const char* Name;
    bool TakesValue;
};

constexpr TQtOption QtOptions[] = {
    // QCoreApplication's
    {"qmljsdebugger", true},
    // QGuiApplication's
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    // QGuiApplication's X11 aliases and the X11 plugin's
    {"geometry", true},
    {"icon", true},
    {"title", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    // QApplication's
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
};

QString Translated(const char* text) {
    return QCoreApplication::translate("LabOptions", text);
}

QStringList NamesOf(const TLabOptionDeclaration& option) {
    return QStringList{QLatin1String(option.Name)} +
           QString::fromLatin1(option.Aliases).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Our option by any of its names, nullptr for one of Qt's.
const TLabOptionDeclaration* Ours(const QString& name) {
    for (const TLabOptionDeclaration& option : LabOptionTable)
        if (NamesOf(option).contains(name)) return &option;
    return nullptr;
}

// One of Qt's options by its name, nullptr for any other.
const TQtOption* QtsOwn(const QString& name) {
    for (const TQtOption& option : QtOptions)
        if (name == QLatin1String(option.Name)) return &option;
    return nullptr;
}

bool TakesValue(const QString& name) {
    if (const TLabOptionDeclaration* option = Ours(name)) return option->ValueName != nullptr;
    const TQtOption* option = QtsOwn(name);
    return option && option->TakesValue;
}

// An argument's option name: without its dashes and any "=value".
QString NameIn(const QString& argument) {
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
}

// Our options and Qt's in one parser; a long option may be written with one dash, as Qt's are.
void Declare(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TLabOptionDeclaration& option : LabOptionTable) {
        QCommandLineOption declared(NamesOf(option));
        if (option.ValueName) declared.setValueName(QString::fromUtf8(option.ValueName));
        parser.addOption(declared);
    }
    for (const TQtOption& option : QtOptions) {
        QCommandLineOption declared(QLatin1String(option.Name));
        if (option.TakesValue) declared.setValueName(QStringLiteral("value"));
        declared.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(declared);
    }
}

// The parser's lists name an option without its dashes; a refusal quotes the argument as written.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1Char('-')) && NameIn(argument) == name) return argument;
    return name;
}

TLabOptions Refused(const QString& problem) {
    TLabOptions options;
    options.Action = TLabOptions::TAction::Usage;
    options.Problem = problem;
    return options;
}

// What went wrong on a line our options left undecided, the parser having found fault with it: an option
// without the value it needs (only the last argument can be one), one with a value it does not take,
// an option unknown, a stray word.
TLabOptions Fault(const QCommandLineParser& parser, const QStringList& arguments) {
    QHash<QString, int> given;
    for (const QString& name : parser.optionNames())
        if (TakesValue(name) && ++given[name] > parser.values(name).size())
            return Refused(Translated(QT_TRANSLATE_NOOP("LabOptions", "η επιλογή «%1» θέλει τιμή"))
                               .arg(arguments.constLast()));
    for (const QString& argument : arguments) {
        const QString name = NameIn(argument);
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('=')) &&
            (Ours(name) || QtsOwn(name)) && !TakesValue(name))
            return Refused(
                Translated(QT_TRANSLATE_NOOP("LabOptions", "η επιλογή «%1» δεν παίρνει τιμή")).arg(argument));
    }
    if (!parser.unknownOptionNames().isEmpty())
        return Refused(Translated(QT_TRANSLATE_NOOP("LabOptions", "άγνωστη επιλογή «%1»"))
                           .arg(AsWritten(arguments, parser.unknownOptionNames().constFirst())));
    if (parser.positionalArguments().size() > 1)
        return Refused(Translated(QT_TRANSLATE_NOOP("LabOptions", "περιττό όρισμα «%1»"))
                           .arg(parser.positionalArguments().at(1)));
    return Refused(parser.errorText()); // none of the above: nothing known reaches here
}

} // namespace

TLabOptions ParseLabOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    Declare(parser);
    // The parser takes the first argument for the program's name.
    const bool clean = parser.parse(QStringList{QString()} + arguments);
    TLabOptions options;
    // Ours in order: asked for help or the version, the rest of the line does not matter, unless a
    // wrong value of ours came first.
    int zooms = 0;
    for (const QString& name : parser.optionNames()) {
        const TLabOptionDeclaration* option = Ours(name);
        if (!option) continue;
        const QLatin1String which(option->Name);
        if (which == QLatin1String("help") || which == QLatin1String("version")) {
            options.Action =
                which == QLatin1String("help") ? TLabOptions::TAction::Help : TLabOptions::TAction::Version;
            return options;
        }
        // --lang was read by RequestedLanguage before the rest.
        if (which != QLatin1String("zoom")) continue;
        const QStringList values = parser.values(name);
        if (zooms >= values.size()) break; // the last argument, its value missing: a fault below
        const QString& value = values[zooms++];
        bool number = false;
        const int zoom = value.toInt(&number);
        if (!number || zoom < MinZoom || zoom > MaxZoom)
            return Refused(Translated(QT_TRANSLATE_NOOP("LabOptions",
                                                        "η μεγέθυνση «%1» δεν είναι ακέραιος από %2 έως %3"))
                               .arg(value)
                               .arg(MinZoom)
                               .arg(MaxZoom));
        options.Zoom = zoom;
    }
    const QStringList files = parser.positionalArguments();
    if (!clean || files.size() > 1) return Fault(parser, arguments);
    if (!files.isEmpty()) options.File = files.constFirst();
    return options;
}

QString RequestedLanguage(const QStringList& arguments, const QString& otherwise) {
    QCommandLineParser parser;
    Declare(parser);
    (void)parser.parse(QStringList{QString()} + arguments);
    const QStringList langs = parser.values(QStringLiteral("lang"));
    return langs.isEmpty() ? otherwise : langs.constLast().toLower();
}

QString LabOptionDescription(const TLabOptionDeclaration& option) {
    const QString text = Translated(option.Description);
    return text.contains(QLatin1String("%1")) ? text.arg(MinZoom).arg(MaxZoom) : text;
}

QString LabUsage(const QString& program) {
    QString line = program;
    for (const TLabOptionDeclaration& option : LabOptionTable) {
        line += QStringLiteral(" [--%1").arg(QLatin1String(option.Name));
        if (option.ValueName) line += QLatin1Char(' ') + Translated(option.ValueName);
        line += QLatin1Char(']');
    }
    line += QStringLiteral(" [%1]").arg(Translated(LabFileName));
    return Translated(QT_TRANSLATE_NOOP("LabOptions", "Χρήση: %1")).arg(line) + QLatin1Char('\n');
}

QString LabHelp(const QString& program) {
    QStringList written;
    int width = 0;
    for (const TLabOptionDeclaration& option : LabOptionTable) {
        QString names;
        for (const QString& alias :
             QString::fromLatin1(option.Aliases).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            names += QStringLiteral("-%1, ").arg(alias);
        names += QStringLiteral("--%1").arg(QLatin1String(option.Name));
        if (option.ValueName) names += QLatin1Char(' ') + Translated(option.ValueName);
        width = std::max(width, int(names.size()));
        written << names;
    }
    QString help = LabUsage(program) + Translated(LabSummary) + QStringLiteral("\n\n");
    for (int i = 0; i < written.size(); ++i)
        help += QStringLiteral("  %1   %2\n")
                    .arg(written[i].leftJustified(width), LabOptionDescription(LabOptionTable[i]));
    return help + QLatin1Char('\n') + Translated(LabWindowKeys) + QLatin1Char('\n');
}
