// TLabOptions: what the command line of either lab asks for, read before there is a window or a display;
// and the declarations of the labs' options, which the parser, --help and the manual pages are made of.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One of the labs' own options. The texts are in Greek, the source language, and translated where shown
// (context "LabOptions"); in a description, %1 and %2 stand for the least and the greatest zoom.
struct TLabOptionDeclaration {
    const char* Name;        // the long name, without dashes: --Name, -Name, --Name=value
    const char* Aliases;     // other names for it, space-separated, shown as -x; "" when none
    const char* ValueName;   // what the value is called in the help; nullptr for an option without one
    const char* Description; // one line
};

// The labs' options in the order --help lists them.
inline constexpr TLabOptionDeclaration LabOptionTable[] = {
    {"zoom", "", "N",
     QT_TRANSLATE_NOOP("LabOptions", "το παράθυρο N φορές μεγαλύτερο (%1 έως %2), για τον προβολέα")},
    {"lang", "", QT_TRANSLATE_NOOP("LabOptions", "ΓΛΩΣΣΑ"),
     QT_TRANSLATE_NOOP("LabOptions",
                       "η γλώσσα αυτής της εκκίνησης: el ελληνικά ή en αγγλικά (χωρίς την επιλογή: όποια "
                       "διαλέχτηκε στη Βοήθεια, στην αρχή ελληνικά)")},
    {"help", "h ?", nullptr, QT_TRANSLATE_NOOP("LabOptions", "αυτή η βοήθεια")},
    {"version", "v", nullptr, QT_TRANSLATE_NOOP("LabOptions", "η έκδοση του προγράμματος")},
};

// What the one word besides the options is called in the help: a bench file to open.
inline constexpr const char* LabFileName = QT_TRANSLATE_NOOP("LabOptions", "ΑΡΧΕΙΟ");

// What --help says before the options, and after them.
inline constexpr const char* LabSummary =
    QT_TRANSLATE_NOOP("LabOptions", "Εικονικός εργαστηριακός πάγκος για το μάθημα της χημείας.");
inline constexpr const char* LabWindowKeys = QT_TRANSLATE_NOOP(
    "LabOptions", "Στο παράθυρο: Ctrl+συν μεγεθύνει, Ctrl+πλην σμικρύνει, Ctrl+0 επαναφέρει.");

constexpr int MinZoom = 1;
constexpr int MaxZoom = 4;

struct TLabOptions {
    enum class TAction { Run, Help, Version, Usage };
    TAction Action = TAction::Run;
    int Zoom = 1;    // whole steps, MinZoom to MaxZoom
    QString File;    // the bench file to open; empty for none
    QString Problem; // for Usage: the argument that was refused and why, in the language installed
};

// The arguments after the program's name. Our own options are read in order, and the first --help,
// --version or wrong value among them decides; Qt's own options (-platform, -style, ...) are let through
// for the application object; one word besides is the file to open; anything else, an unknown option or
// a second word, is refused.
TLabOptions ParseLabOptions(const QStringList& arguments);

// The language asked for (the last --lang), otherwise when none: known before the rest is read, so that
// the answers to the rest can be in it.
QString RequestedLanguage(const QStringList& arguments, const QString& otherwise = QStringLiteral("el"));

// An option's description in the language installed, the zoom's bounds written in.
QString LabOptionDescription(const TLabOptionDeclaration& option);

// The short usage printed with a refusal, and the whole help, in the language installed.
QString LabUsage(const QString& program);
QString LabHelp(const QString& program);
